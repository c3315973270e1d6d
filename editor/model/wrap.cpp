#include "editor/model/wrap.h"

#include <algorithm>

namespace tarn {

TWrapSettings TWrapSettings::From(const TEditorWrapOption& Option, bool WordWrap, int TabSpaceCount,
                                  const TCharSet& Delimiters) {
  TWrapSettings s;
  s.WordWrap = WordWrap;
  s.WrapByte = Option.WrapByte();
  s.FollowRetMark = Option.FollowRetMark();
  s.FollowPunctuation = Option.FollowPunctuation();
  s.Leading = Option.Leading();
  s.WordBreak = Option.WordBreak();
  s.FollowChars = TRuleChars(Option.FollowStr());
  s.LeadChars = TRuleChars(Option.LeadStr());
  s.PunctuationChars = TRuleChars(Option.PunctuationStr());
  s.TabSpaceCount = TabSpaceCount;
  s.Delimiters = Delimiters;
  return s;
}

void TLineWrapper::WrapText(const std::string& Text, TPointerStringList& List) {
  TStringsUpdateGuard guard(List);
  List.Clear();
  if (Text.empty()) {
    List.AddRow({}, ekLineBreak);
    return;
  }
  ForEachTextLine(Text, [&](std::string_view line) {
    if (!FSettings.WordWrap) {
      List.AddRow(line, ekLineBreak);
      return;
    }
    for (const TRowCut& cut : CutLine(line))
      List.AddRow(line.substr(cut.FirstByte, cut.ByteCount), cut.EndKind);
  });
}

int TLineWrapper::CountRows(std::string_view Line) {
  if (!FSettings.WordWrap) return 1;
  FCells.Reset(Line, FMapper, FSettings.Layout());
  if (FCells.CellCount() < FSettings.WrapByte) return 1;
  return static_cast<int>(Cut(Line, false));
}

const std::vector<TRowCut>& TLineWrapper::CutLine(std::string_view Line) {
  FCuts.clear();
  const TCellIndex length = static_cast<TCellIndex>(Line.size());
  if (!FSettings.WordWrap) {
    FCuts.push_back({0, length, 0, LineCellCount(Line, FSettings.Layout()), ekLineBreak});
    return FCuts;
  }
  FCells.Reset(Line, FMapper, FSettings.Layout());
  if (FCells.CellCount() < FSettings.WrapByte) {
    FCuts.push_back({0, length, 0, FCells.CellCount(), ekLineBreak});
    return FCuts;
  }
  Cut(Line, true);
  return FCuts;
}

// The cut loop over the line's cell map. The cursor stands on the last cell
// a row keeps; the row is the line's bytes up to and including Pos. Cells
// and positions are 64-bit, so the last row of a line near 2^31 bytes is cut
// as exactly as the first.
TCellIndex TLineWrapper::Cut(std::string_view Line, bool Keep) {
  const TWrapSettings& s = FSettings;
  const TCellIndex length = static_cast<TCellIndex>(Line.size());
  const TCellIndex w = std::max(1, s.WrapByte);
  const TCellIndex wordLimit = w / 3;
  const TCellIndex leadLimit = (w / 5) * 4;
  TLineCells& c = FCells;  // reset over Line, on cell 1

  TCellIndex d = 1;     // first cell of the current row
  TCellIndex from = 1;  // first byte of the current row
  TCellIndex rows = 0;
  auto rowLength = [&] { return c.Cell() - d + 1; };
  // By whole characters: a step that lands on a left half takes the rest.
  // False when the cursor is already on cell 1 and cannot move.
  auto stepBack = [&] {
    TCellIndex before = c.Cell();
    c.Prior();
    if (c.Code() == ccLeftHalf) c.Prior();
    return c.Cell() < before;
  };
  auto stepForward = [&] {
    c.Next();
    if (c.Code() == ccLeftHalf) c.Next();
  };
  auto emit = [&](TCellIndex lastByte, TCellIndex lastCell, TEndKind kind) {
    ++rows;
    if (!Keep) return;
    TCellIndex first = std::min(from - 1, length);
    TCellIndex count = std::max<TCellIndex>(0, std::min(lastByte, length) - first);
    FCuts.push_back({first, count, d - 1, std::max<TCellIndex>(0, lastCell - d + 1), kind});
  };

  c.MoveTo(d + w - 1);
  while (c.Code() != ccEnd) {
    if (c.Code() == ccLeftHalf) {
      // A double-byte character across the edge goes down whole.
      c.Prior();
    } else if (s.WordBreak && c.CellCount() - d + 1 > w) {
      while (c.Code() != ccDelimiter && c.Code() != ccTabFill && c.Code() != ccRightHalf &&
             wordLimit < rowLength() && stepBack()) {
      }
    }
    if (s.FollowPunctuation) {
      while (rowLength() < w + 2) {
        if (!s.PunctuationChars.Contains(c.NextChar())) break;
        stepForward();
      }
    }
    if (s.Leading && c.CellCount() > c.Cell()) {
      while (leadLimit < rowLength()) {
        if (!s.LeadChars.Contains(c.CurChar()) || !stepBack()) break;
      }
      if (c.CellCount() > c.Cell() + 1) {
        std::string_view next = c.NextChar();
        std::string_view cur = c.CurChar();
        if (s.FollowChars.Contains(next)) {
          while (leadLimit < rowLength() &&
                 (s.LeadChars.Contains(cur) || s.FollowChars.Contains(next)) && stepBack()) {
            next = cur;
            cur = c.CurChar();
          }
        }
      }
    }
    // Only a wrap width far below the setter's range could back a row up to
    // nothing; keep at least one character so the cutting always advances.
    if (c.Cell() < d) {
      c.MoveTo(d);
      if (c.Code() == ccLeftHalf) c.Next();
    }
    emit(c.Pos(), c.Cell(), ekWrapped);
    c.Next();
    while (c.Code() == ccTabFill) c.Next();
    from = c.Pos();
    d = c.Cell();
    c.RowStartsHere();
    c.MoveTo(d + w - 1);
  }
  if (d < c.Cell()) {
    emit(length, c.Cell() - 1, ekLineBreak);
  } else if (s.FollowRetMark) {
    if (Keep) FCuts.back().EndKind = ekLineBreak;
  } else {
    // The line ended exactly at a cut: an empty row carries its line break.
    ++rows;
    if (Keep) FCuts.push_back({length, 0, c.CellCount(), 0, ekLineBreak});
  }
  return rows;
}

void WrapText(const std::string& Text, TPointerStringList& List, const TWrapSettings& Settings) {
  TLineWrapper wrapper(Settings);
  wrapper.WrapText(Text, List);
}

int CountRows(std::string_view Line, const TWrapSettings& Settings) {
  TLineWrapper wrapper(Settings);
  return wrapper.CountRows(Line);
}

}  // namespace tarn
