#include "editor/model/cell_map.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "editor/model/lead_bytes.h"

namespace tarn {
namespace {

// Cells a tab takes, given the output length before it. Guarded against
// widths below 1 so that a bad setting cannot divide by zero.
int TabCells(int Before, const TCellLayout& Layout) {
  int tab = std::max(1, Layout.TabSpaceCount);
  int cells = tab - Before % tab;
  if (Layout.WordWrap) {
    int wrap = std::max(1, Layout.WrapByte);
    cells = std::min(cells, wrap - Before % wrap);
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
      int cells = TabCells(static_cast<int>(out - begin), Layout);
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

void BuildCellMap(std::string_view Text, const TCharSet& Delimiters, const TCellLayout& Layout,
                  std::string& Map) {
  TCellMapper(Delimiters).Build(Text, Layout, Map);
}

std::string CellMap(std::string_view Text, const TCharSet& Delimiters, const TCellLayout& Layout) {
  std::string map;
  BuildCellMap(Text, Delimiters, Layout, map);
  return map;
}

int DisplayWidth(std::string_view Text, const TCellLayout& Layout) {
  const auto& lead = TLeadBytes::Table();
  int width = 0;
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
      out.append(static_cast<size_t>(TabCells(static_cast<int>(out.size()), Layout)), ' ');
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace tarn
