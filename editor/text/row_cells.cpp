/*
 * Converts between a row's columns and byte indexes: columns go through a cell map built once on
 * demand, byte indexes through the width of the text before them.
 */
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

TByteIndex TRowCells::ToIndex(TColumn Col) const {
  const std::string& map = Map();
  const int cells = std::clamp(Col.Value() + 1, 0, static_cast<int>(map.size()));
  // With a, a tab over columns 1 to 3, then b, column 4 less two fillers is byte 2.
  const auto fillers = std::count(map.begin(), map.begin() + cells, ccTabFill);
  return TByteIndex(Col.Value() - static_cast<int>(fillers));
}

TByteIndex TRowCells::CharIndex(TColumn Col) const {
  // ToIndex keeps growing past the row's end, hence the limit.
  return std::min(Length(), ToIndex(CharStart(Col, false)));
}

TColumn TRowCells::ToColumn(TByteIndex Index) const {
  const size_t n = static_cast<size_t>(std::clamp(Index.Value(), 0, Length().Value()));
  return TColumn(DisplayWidth(FText.substr(0, n), FLayout));
}

}  // namespace tarn
