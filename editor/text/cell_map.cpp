#include "editor/text/cell_map.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstring>

#include "editor/text/lead_bytes.h"

namespace tarn {
namespace {

// Cells a tab takes, given the output length before it. Guarded against
// widths below 1 so that a bad setting cannot divide by zero.
// Before is 64-bit: a long line of tabs is wider than an int.
int TabCells(TCellIndex Before, const TCellLayout& Layout) {
  const int tab = std::max(1, Layout.TabSpaceCount);
  int cells = tab - static_cast<int>(Before % tab);
  if (Layout.WordWrap) {
    const int wrap = std::max(1, Layout.WrapByte);
    cells = std::min(cells, wrap - static_cast<int>(Before % wrap));
  }
  return cells;
}

}  // namespace

int ClampTabSpaceCount(int Value) {
  Value = std::clamp(Value, 2, 8);
  return Value - Value % 2;
}

TCellMapper::TCellMapper(const TCharSet& Delimiters) {
  const auto& lead = TLeadBytes::Table();
  for (int c = 0; c < 256; ++c) {
    auto b = static_cast<unsigned char>(c);
    FLead[b] = lead[b] ? 1 : 0;
    FCode[b] = lead[b] ? ccLeftHalf : Delimiters.Contains(b) ? ccDelimiter : ccOrdinary;
  }
}

void TCellMapper::Build(std::string_view Text, const TCellLayout& Layout, std::string& Map) const {
  const size_t n = Text.size();
  // Each byte gives one cell, except a tab and a lead byte at the very end;
  // size the map once and write through a pointer.
  size_t tabs = 0;
  const char* const end = Text.data() + n;
  for (const char* p = Text.data(); p < end; ++p) {
    p = static_cast<const char*>(std::memchr(p, '\t', static_cast<size_t>(end - p)));
    if (!p) break;
    ++tabs;
  }
  const size_t tabWidth = static_cast<size_t>(std::max(1, Layout.TabSpaceCount));
  Map.resize(n + 1 + tabs * tabWidth);
  char* out = Map.data();
  char* const begin = out;
  // Whether the byte at hand is the trail byte of the character before it:
  // the only state carried from byte to byte, so the loop stays cheap.
  unsigned trail = 0;
  for (size_t i = 0; i < n; ++i) {
    unsigned char b = Text[i];
    if (b == '\t' && !trail) {
      int cells = TabCells(out - begin, Layout);
      *out = FCode[b];
      for (int k = 1; k < cells; ++k) out[k] = ccTabFill;
      out += cells;
      continue;
    }
    // Without branches: mixed text makes the trail state unpredictable.
    const unsigned mask = 0u - trail;
    *out++ = static_cast<char>((static_cast<unsigned>(FCode[b]) & ~mask) | (ccRightHalf & mask));
    trail = (trail ^ 1u) & FLead[b];
  }
  if (trail) *out++ = ccRightHalf;  // a lead byte at the very end
  Map.resize(static_cast<size_t>(out - begin));
}

void TLineCells::Reset(std::string_view Text, const TCellMapper& Mapper,
                       const TCellLayout& Layout) {
  FText = Text;
  FMapper = &Mapper;
  FSegments.clear();
  FSegment = 0;
  FFloor = 0;
  FTrail.Forget();
  const TCellIndex n = static_cast<TCellIndex>(Text.size());
  const char* const data = Text.data();
  // The real tabs (a tab byte can be the second byte of a character) cut
  // the line into runs of one cell per byte.
  TCellIndex start = 0;  // of the current run of bytes; a character starts there
  TCellIndex cell = 0;
  for (TCellIndex from = 0; from < n;) {
    const void* hit = std::memchr(data + from, '\t', static_cast<size_t>(n - from));
    if (!hit) break;
    const TCellIndex t = static_cast<const char*>(hit) - data;
    from = t + 1;
    if (IsTrail(t, start)) continue;
    if (t > start) {
      FSegments.push_back({start, t - start, cell, t - start, false});
      cell += t - start;
    }
    const TCellIndex cells = TabCells(cell, Layout);
    FSegments.push_back({t, 1, cell, cells, true});
    cell += cells;
    start = t + 1;
  }
  const TCellIndex rest = n - start;
  // A lead byte at the very end still takes two cells.
  const TCellIndex lone =
      rest > 0 && Mapper.FLead[static_cast<unsigned char>(data[n - 1])] && !IsTrail(n - 1, start);
  // A line without real tabs needs no runs: its cells are its bytes.
  if (rest > 0 && !FSegments.empty()) FSegments.push_back({start, rest, cell, rest + lone, false});
  cell += rest + lone;
  FCellCount = cell;
  FEndPos = n + lone + 1;
  Stand(1);
}

void TLineCells::Look(TCellIndex C, char& Code, TCellIndex& Pos) {
  if (C > FCellCount) {
    Code = ccEnd;
    Pos = FEndPos;
    return;
  }
  const TCellIndex cc = C - 1;
  TCellIndex i = cc;     // the byte owning the cell
  TCellIndex first = 0;  // where the run of bytes holding it starts
  if (!FSegments.empty()) {
    size_t s = FSegment;
    while (cc < FSegments[s].FirstCell) --s;
    while (cc >= FSegments[s].FirstCell + FSegments[s].Cells) ++s;
    FSegment = s;
    const TSegment& seg = FSegments[s];
    if (seg.Tab) {
      Code = cc == seg.FirstCell ? FMapper->FCode['\t'] : ccTabFill;
      Pos = seg.FirstByte + 1;
      return;
    }
    first = seg.FirstByte;
    i = first + cc - seg.FirstCell;
  }
  Pos = i + 1;
  if (i == static_cast<TCellIndex>(FText.size())) {
    Code = ccRightHalf;  // of the lead byte at the very end
    return;
  }
  const TCellIndex floor = FFloor > first && FFloor <= i ? FFloor : first;
  Code = IsTrail(i, floor) ? ccRightHalf : FMapper->FCode[static_cast<unsigned char>(FText[i])];
}

void TLineCells::Stand(TCellIndex C) {
  FCell = C;
  Look(C, FCode, FPos);
}

std::string_view TLineCells::NextChar() {
  if (FCode == ccEnd) return {};
  char code;
  TCellIndex pos;
  Look(FCell + 1, code, pos);
  return CharAt(code, pos);
}

void TLineCells::RowStartsHere() {
  if (FCode != ccEnd && FCode != ccTabFill && FCode != ccRightHalf) FFloor = FPos - 1;
}

std::string_view TLineCells::CharAt(char Code, TCellIndex Pos) const {
  if (Code == ccEnd) return {};
  // 0-based start of the owning character.
  TCellIndex start = Pos - 1;
  TCellIndex length = 1;
  if (Code == ccRightHalf) {
    start = Pos - 2;
    length = 2;
  } else if (Code == ccLeftHalf) {
    length = 2;
  }
  // A lead byte at the very end has no trail byte behind it.
  const TCellIndex size = static_cast<TCellIndex>(FText.size());
  if (start < 0 || start >= size) return {};
  if (start + length > size) length = size - start;
  return FText.substr(static_cast<size_t>(start), static_cast<size_t>(length));
}

void BuildCellMap(std::string_view Text, const TCharSet& Delimiters, const TCellLayout& Layout,
                  std::string& Map) {
  TCellMapper(Delimiters).Build(Text, Layout, Map);
}

std::string CellMap(std::string_view Text, const TCharSet& Delimiters, const TCellLayout& Layout) {
  std::string map;
  BuildCellMap(Text, Delimiters, Layout, map);
  return map;
}

TCellIndex LineCellCount(std::string_view Text, const TCellLayout& Layout) {
  const auto& lead = TLeadBytes::Table();
  TCellIndex width = 0;
  bool trail = false;
  for (unsigned char b : Text) {
    if (b == '\t' && !trail) {
      width += TabCells(width, Layout);
      continue;
    }
    ++width;
    trail = !trail && lead[b];
  }
  return width + (trail ? 1 : 0);
}

int DisplayWidth(std::string_view Text, const TCellLayout& Layout) {
  return static_cast<int>(std::min<TCellIndex>(LineCellCount(Text, Layout), INT_MAX));
}

std::string ExpandTabs(std::string_view Text, const TCellLayout& Layout) {
  bool tabs = Text.find('\t') != std::string_view::npos;
  bool loneLead = false;
  if (!tabs) {
    for (size_t i = 0; i < Text.size(); ++i)
      if (IsLeadByte(Text[i]) && ++i == Text.size()) loneLead = true;
    if (!loneLead) return std::string(Text);
  }
  std::string out;
  out.reserve(Text.size() + 16);
  const size_t n = Text.size();
  for (size_t i = 0; i < n; ++i) {
    char c = Text[i];
    if (IsLeadByte(c)) {
      out += c;
      out += i + 1 < n ? Text[++i] : ' ';
    } else if (c == '\t') {
      out.append(static_cast<size_t>(TabCells(static_cast<TCellIndex>(out.size()), Layout)), ' ');
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace tarn
