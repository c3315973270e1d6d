#include "editor/text/row_cells.h"

#include <algorithm>

namespace tarn {

const std::string& TRowCells::Map() const {
  if (!FBuilt) {
    FMapper->Build(FText, FLayout, FMap);
    FBuilt = true;
  }
  return FMap;
}

TColumn TRowCells::Width() const {
  // Without a map the width needs no pass that writes one.
  return TColumn(FBuilt ? static_cast<int>(FMap.size()) : DisplayWidth(FText, FLayout));
}

namespace {

// The code of cell C of Map, or 0 off it.
char CodeIn(const std::string& Map, int C) {
  return C >= 0 && C < static_cast<int>(Map.size()) ? Map[static_cast<size_t>(C)] : 0;
}

}  // namespace

char TRowCells::CodeAt(TColumn Col) const {
  return CodeIn(Map(), Col.Value());
}

TColumn TRowCells::CharStart(TColumn Col, bool InTab) const {
  const std::string& map = Map();
  int c = Col.Value();
  if (CodeIn(map, c) == ccRightHalf) --c;
  if (!InTab)
    while (c > 0 && CodeIn(map, c) == ccTabFill) --c;
  return TColumn(c);
}

TColumn TRowCells::StepOff(TColumn Col, int Direction, bool InTab) const {
  const std::string& map = Map();
  int c = Col.Value();
  if (CodeIn(map, c) == ccRightHalf) c += Direction;
  if (!InTab)
    while (CodeIn(map, c) == ccTabFill) c += Direction;
  return TColumn(c);
}

TByteIndex TRowCells::ToIndex(TColumn Col) const {
  const std::string& map = Map();
  const int cells = std::clamp(Col.Value() + 1, 0, static_cast<int>(map.size()));
  const auto fillers = std::count(map.begin(), map.begin() + cells, ccTabFill);
  return TByteIndex(Col.Value() - static_cast<int>(fillers));
}

TByteIndex TRowCells::CharIndex(TColumn Col) const {
  return std::min(Length(), ToIndex(CharStart(Col, false)));
}

TColumn TRowCells::ToColumn(TByteIndex Index) const {
  const size_t n = static_cast<size_t>(std::clamp(Index.Value(), 0, Length().Value()));
  return TColumn(DisplayWidth(FText.substr(0, n), FLayout));
}

}  // namespace tarn
