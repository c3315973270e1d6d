// The fields of the paint trace's lines (see paint_trace.h): colours as six
// hex digits red-green-blue, a style as the letters of "bius" it has or
// "-", bytes in hex, fields joined by tabs.
#pragma once

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "editor/control/editor.h"

namespace tarn::paint_trace {

inline std::string Colour(TColorRef C) {
  char buf[8];
  std::snprintf(buf, sizeof(buf), "%02X%02X%02X", static_cast<unsigned>(C & 0xFF),
                static_cast<unsigned>((C >> 8) & 0xFF), static_cast<unsigned>((C >> 16) & 0xFF));
  return buf;
}

inline std::string Style(uint8_t Bits) {
  std::string s;
  if (Bits & kFontBold) s += 'b';
  if (Bits & kFontItalic) s += 'i';
  if (Bits & kFontUnderline) s += 'u';
  if (Bits & kFontStrikeOut) s += 's';
  return s.empty() ? "-" : s;
}

inline std::string Hex(const std::string& Bytes) {
  std::string s;
  char buf[4];
  for (unsigned char c : Bytes) {
    std::snprintf(buf, sizeof(buf), "%02X", c);
    s += buf;
  }
  return s;
}

inline std::string Join(std::initializer_list<std::string> Fields) {
  std::string line;
  for (const std::string& f : Fields) {
    if (!line.empty()) line += '\t';
    line += f;
  }
  return line;
}

// The text row a y of Editor's window lies in, as the editor stands now.
inline int RowOf(const TEditor& Editor, int Y) {
  const int h = Editor.RowHeight();
  return h > 0 ? Editor.TopRow() + (Y - Editor.TextTop()) / h : 0;
}

}  // namespace tarn::paint_trace
