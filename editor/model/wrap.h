// Cutting logical lines into display rows under the Japanese line-break rules.
//
// TWrapSettings gathers everything a cut depends on: the row list's WordWrap
// switch, its TEditorWrapOption, the editor's TabSpaceCount and delimiter
// set. TLineWrapper keeps its working buffers between calls, so a row list
// that holds one wraps a whole document without allocating per line.
//
// A line whose display width is below WrapByte is one row. Otherwise a row is
// cut after the character owning cell d + WrapByte - 1, then adjusted: a
// double-byte character at the edge moves down; word break backs up to a
// delimiter, a tab or a double-byte character (stopping at WrapByte div 3
// cells); hanging punctuation may stretch a row to WrapByte + 3 cells; the
// leading rules back up over opening brackets at the end and over
// characters that may not begin the next row (stopping once a row is down to
// (WrapByte div 5) * 4 cells). Rows never split a double-byte character nor
// start inside a tab.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editor/model/pointer_string_list.h"
#include "editor/model/rule_chars.h"
#include "editor/settings/wrap_option.h"
#include "editor/text/cell_cursor.h"
#include "editor/text/cell_map.h"
#include "editor/text/delimiters.h"

namespace tarn {

// The rule strings and the delimiter table are prepared with the lead-byte
// set in force when the settings (and a wrapper) are made.
struct TWrapSettings {
  bool WordWrap = false;
  int WrapByte = 80;
  bool FollowRetMark = false;
  bool FollowPunctuation = false;
  bool Leading = false;
  bool WordBreak = false;
  TRuleChars FollowChars{DefaultFollowStr};
  TRuleChars LeadChars{DefaultLeadStr};
  TRuleChars PunctuationChars{DefaultPunctuationStr};
  int TabSpaceCount = 8;
  TCharSet Delimiters = DefaultDelimiters();

  static TWrapSettings From(const TEditorWrapOption& Option, bool WordWrap, int TabSpaceCount,
                            const TCharSet& Delimiters);
  TCellLayout Layout() const { return TCellLayout{TabSpaceCount, WordWrap, WrapByte}; }
};

// One row of a cut line: its bytes and its cells within the line (0-based).
// 64-bit: exact for a line of any length a document holds (text_limits.h),
// whose cells may number several times its bytes.
struct TRowCut {
  TCellIndex FirstByte;
  TCellIndex ByteCount;
  TCellIndex FirstCell;
  TCellIndex CellCount;
  TEndKind EndKind;
};

class TLineWrapper {
 public:
  TLineWrapper() = default;
  explicit TLineWrapper(TWrapSettings Settings)
      : FSettings(std::move(Settings)), FMapper(FSettings.Delimiters) {}

  const TWrapSettings& Settings() const { return FSettings; }
  void SetSettings(TWrapSettings Settings) {
    FSettings = std::move(Settings);
    FMapper = TCellMapper(FSettings.Delimiters);
  }

  // Replaces List's rows by the rows of Text (which may hold CR, LF or CR LF
  // line breaks), inside one update bracket. Every row is ekWrapped or
  // ekLineBreak; other attribute fields are 0. An empty text gives one
  // empty row; with WordWrap off every line is one row.
  void WrapText(const std::string& Text, TPointerStringList& List);
  // The number of rows WrapText makes of one logical line (no line breaks),
  // counted without keeping the cuts.
  int CountRows(std::string_view Line);
  // The rows of one logical line as cuts (WordWrap on or off).
  const std::vector<TRowCut>& CutLine(std::string_view Line);

 private:
  // Cuts the line; with Keep the rows go to FCuts, else only counted.
  // Returns the number of rows.
  TCellIndex Cut(std::string_view Line, bool Keep);

  TWrapSettings FSettings;
  TCellMapper FMapper;
  TLineCells FCells;
  std::vector<TRowCut> FCuts;
};

// One-off forms of the above, for callers without a wrapper of their own.
void WrapText(const std::string& Text, TPointerStringList& List, const TWrapSettings& Settings);
int CountRows(std::string_view Line, const TWrapSettings& Settings);

}  // namespace tarn
