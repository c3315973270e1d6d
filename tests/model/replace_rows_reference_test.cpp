// ReplaceRows stops re-wrapping where the new rows meet old ones. Checked
// against a reference row list that re-wraps every edit to the end of its
// (joined) logical line and keeps whole snapshots for undo: random edits on
// random Shift_JIS text with long lines, wrap widths and rules, and after
// every edit, undo and redo the rows, their end kinds and the change
// record must agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "editor/model/screen_strings.h"
#include "editor/model/wrap.h"
#include "editor/text/dbcs_text.h"

namespace tarn {
namespace {

struct TRow {
  std::string Text;
  TEndKind Kind;
  bool operator==(const TRow&) const = default;
};
using TRows = std::vector<TRow>;

void PrintTo(const TRow& R, std::ostream* Os) {
  *Os << '"' << R.Text << "\" " << static_cast<int>(R.Kind);
}

// The document's rows with the change record it had when its outermost
// update bracket closed.
class TRecordedRows : public TEditorScreenStrings {
 public:
  struct TRecord {
    bool Changed = false;
    int First = 0;
    int OldRows = 0;
    int NewRows = 0;
  };
  TRecord Last;

 protected:
  void SetUpdateState(bool Updating) override {
    if (!Updating) Last = {Changed(), ChangeFirstRow(), ChangeOldRows(), ChangeNewRows()};
    TEditorScreenStrings::SetUpdateState(Updating);
  }
};

TRows RowsOf(const TEditorScreenStrings& Doc) {
  TRows rows;
  for (int i = 0; i < Doc.Count(); ++i)
    rows.push_back({std::string(Doc.RowText(i)), Doc.EndKind(i)});
  return rows;
}

// The edit as a whole re-wrap of the touched logical lines, with undo and
// redo by snapshots.
class TReferenceRows {
 public:
  TReferenceRows(TRows Rows, const TWrapSettings& Settings)
      : FRows(std::move(Rows)), FWrapper(Settings) {}

  const TRows& Rows() const { return FRows; }

  void Replace(int First, int Count, const std::string& Text) {
    const int n = static_cast<int>(FRows.size());
    if (First < 0 || Count < 0 || First + Count > n || (Count == 0 && Text.empty())) return;
    if (First == n && Count == 0 && First > 0 && FRows[First - 1].Kind == ekEndOfText) {
      Replace(First - 1, 1, FRows[First - 1].Text + Text);
      return;
    }
    FUndo.push_back(FRows);
    FRedo.clear();
    const int start = std::max(FirstRowOfLine(First), First - 1);
    const int last = First + Count - 1;
    int stop = LastRowOfLine(last);
    if (start == First && stop == last && Text.empty() && Count > 0) {
      FRows.erase(FRows.begin() + First, FRows.begin() + last + 1);
      return;
    }
    if (last >= stop && stop < n - 1) stop = LastRowOfLine(stop + 1);
    const bool reachesEnd = stop >= n - 1;
    const std::string text = TextOf(start, First) + Text + TextOf(last + 1, stop + 1);
    TEndKind kind = reachesEnd ? (!text.empty() && text.back() == '\n' ? ekLineBreak : ekEndOfText)
                               : FRows[stop].Kind;
    TRows made;
    if (!text.empty()) {
      TEditorStringList list;
      FWrapper.WrapText(text, list);
      for (int i = 0; i < list.Count(); ++i)
        made.push_back({std::string(list.RowText(i)), list.EndKind(i)});
      made.back().Kind = kind;
    }
    FRows.erase(FRows.begin() + start, FRows.begin() + std::max(start, stop + 1));
    FRows.insert(FRows.begin() + start, made.begin(), made.end());
  }
  void Undo() { Step(FUndo, FRedo); }
  void Redo() { Step(FRedo, FUndo); }

 private:
  void Step(std::vector<TRows>& From, std::vector<TRows>& To) {
    if (From.empty()) return;
    To.push_back(FRows);
    FRows = From.back();
    From.pop_back();
  }
  int FirstRowOfLine(int Row) const {
    while (Row > 0 && FRows[Row - 1].Kind == ekWrapped) --Row;
    return Row;
  }
  int LastRowOfLine(int Row) const {
    if (Row < 0) return Row;
    while (Row < static_cast<int>(FRows.size()) - 1 && FRows[Row].Kind == ekWrapped) ++Row;
    return Row;
  }
  std::string TextOf(int From, int To) const {
    std::string text;
    for (int i = From; i < To; ++i) {
      text += FRows[i].Text;
      if (FRows[i].Kind == ekLineBreak) text += "\r\n";
    }
    return text;
  }

  TRows FRows;
  std::vector<TRows> FUndo;
  std::vector<TRows> FRedo;
  TLineWrapper FWrapper;
};

class TTextMaker {
 public:
  explicit TTextMaker(uint32_t Seed) : FRng(Seed) {}
  int Next(int N) { return static_cast<int>(FRng() % static_cast<uint32_t>(N)); }

  // One character: words, blanks, a rare tab, punctuation and brackets the
  // line-break rules care about, hiragana, kanji, half-width kana.
  std::string Character() {
    static const char* const pieces[] = {
        "a",        "Z",        "4",        " ",        ",",        ".",        "(",
        ")",        "\x81\x75", "\x81\x76", "\x81\x42", "\x81\x41", "\x82\xa0", "\x82\xa2",
        "\x8a\xbf", "\x8e\x9a", "\xb1",     "\xa1",     "\x81\x5b", "\x83\x65", "-",
    };
    if (Next(FTabOneIn) == 0) return "\t";
    return pieces[Next(static_cast<int>(std::size(pieces)))];
  }
  std::string Characters(int Count) {
    std::string s;
    for (int i = 0; i < Count; ++i) s += Character();
    return s;
  }
  // Lines of 0 ... Longest bytes or so, CR LF between them, sometimes after
  // the last.
  std::string Text(int Lines, int Longest) {
    std::string text;
    for (int i = 0; i < Lines; ++i) {
      if (i) text += "\r\n";
      text += Characters(Next(Longest / 2 + 1));
    }
    if (Next(2)) text += "\r\n";
    return text;
  }
  void SetTabOneIn(int N) { FTabOneIn = N; }

 private:
  std::mt19937 FRng;
  int FTabOneIn = 200;
};

struct TOptions {
  int Wrap;
  bool WordWrap;
  bool Leading;
  bool FollowPunctuation;
  bool FollowRetMark;
  bool WordBreak;
  int TabOneIn;
};

// An edit as the editor makes them: rows First ... Last given back with a
// character typed, deleted or a line broken or joined, or a random text.
void RandomEdit(TTextMaker& M, TRecordedRows& Doc, TReferenceRows& Ref) {
  const int n = Doc.Count();
  const int first = M.Next(n + 1);
  const int count = first == n ? 0 : M.Next(std::min(3, n - first) + 1);
  std::string text;
  if (count > 0 && M.Next(4) != 0) {
    text = Doc.GetRowsText(first, count).Text;
    // A character boundary inside the rows' text.
    std::vector<size_t> bounds{0};
    for (size_t i = 0; i < text.size(); i += CharLengthAt(text, i)) bounds.push_back(i);
    bounds.push_back(text.size());
    const size_t at = bounds[static_cast<size_t>(M.Next(static_cast<int>(bounds.size())))];
    switch (M.Next(4)) {
      case 0:
      case 1:
        text.insert(at, M.Characters(1 + M.Next(2)));
        break;
      case 2:
        if (at < text.size()) text.erase(at, CharLengthAt(text, at));
        break;
      default:
        text.insert(at, "\r\n");
        break;
    }
  } else {
    text = M.Text(M.Next(3), 120);
  }
  Doc.ReplaceRows(first, count, text);
  Ref.Replace(first, count, text);
}

void RunEdits(uint32_t Seed, const TOptions& O, int Steps) {
  TTextMaker m(Seed);
  m.SetTabOneIn(O.TabOneIn);
  TRecordedRows doc;
  doc.WrapOption().SetWrapByte(O.Wrap);
  doc.WrapOption().SetLeading(O.Leading);
  doc.WrapOption().SetFollowPunctuation(O.FollowPunctuation);
  doc.WrapOption().SetFollowRetMark(O.FollowRetMark);
  doc.WrapOption().SetWordBreak(O.WordBreak);
  doc.SetWordWrap(O.WordWrap);
  doc.ReplaceRows(0, 0, m.Text(2 + m.Next(5), 3000));
  doc.UndoObj().Clear();
  const TWrapSettings settings =
      TWrapSettings::From(doc.WrapOption(), O.WordWrap, 8, DefaultDelimiters());
  TReferenceRows ref(RowsOf(doc), settings);

  for (int step = 0; step < Steps; ++step) {
    const TRows before = RowsOf(doc);
    doc.Last = {};
    const int op = m.Next(10);
    const char* what = op < 6 ? "edit" : op < 8 ? "undo" : "redo";
    if (op < 6)
      RandomEdit(m, doc, ref);
    else if (op < 8) {
      doc.Undo();
      ref.Undo();
    } else {
      doc.Redo();
      ref.Redo();
    }
    const TRows after = RowsOf(doc);
    ASSERT_EQ(after, ref.Rows()) << "seed " << Seed << " step " << step << " " << what;
    // The record names the rows that changed: those before and after it
    // are the rows that were there.
    if (!doc.Last.Changed) {
      ASSERT_EQ(after, before) << "seed " << Seed << " step " << step;
      continue;
    }
    const auto& r = doc.Last;
    ASSERT_EQ(static_cast<int>(after.size()) - r.NewRows,
              static_cast<int>(before.size()) - r.OldRows)
        << "seed " << Seed << " step " << step;
    ASSERT_TRUE(std::equal(after.begin(), after.begin() + r.First, before.begin()))
        << "seed " << Seed << " step " << step;
    ASSERT_TRUE(std::equal(after.begin() + r.First + r.NewRows, after.end(),
                           before.begin() + r.First + r.OldRows))
        << "seed " << Seed << " step " << step;
  }
}

TEST(ReplaceRowsMeetsOldRows, AgreesWithAWholeLineRewrapOverRandomEdits) {
  const TOptions table[] = {
      // wrap, word wrap, leading, follow punctuation, follow return mark,
      // word break, a tab one character in
      {80, true, false, false, false, false, 100000}, {80, true, true, true, false, false, 100000},
      {20, true, true, true, true, false, 400},       {33, true, false, true, false, false, 60},
      {47, true, true, false, true, false, 30},       {20, true, true, true, false, true, 200},
      {80, true, true, true, false, true, 100000},    {80, false, false, false, false, false, 50},
  };
  uint32_t seed = 1;
  for (const TOptions& o : table)
    for (int run = 0; run < 6; ++run) RunEdits(seed++, o, 300);
}

// A character typed near the start of a long line of mixed text without
// tabs: the step and the change record hold a few rows, not the line. (The
// rows after the change meet the old ones at the first row the old cut
// ended before a double-byte character.)
TEST(ReplaceRowsMeetsOldRows, TypingIntoALongLineReplacesAFewRows) {
  TRecordedRows doc;
  doc.WrapOption().SetWrapByte(80);
  doc.SetWordWrap(true);
  TTextMaker m(7);
  m.SetTabOneIn(1 << 30);
  const std::string line = m.Characters(150000);
  doc.ReplaceRows(0, 0, line + "\r\nnext\r\n");
  const int rows = doc.Count();
  ASSERT_GT(rows, 2000);
  const std::string row = std::string(doc.RowText(3));
  doc.ReplaceRows(3, 1, "x" + row);
  EXPECT_EQ(doc.Count(), rows);
  const TUndoData& u = doc.UndoObj().UndoList().back();
  EXPECT_EQ(u.Row, 2);
  EXPECT_LE(u.RowCount, 8);
  EXPECT_LT(u.OldText.size(), 8u * 82u);
  EXPECT_EQ(doc.Last.First, 2);
  EXPECT_LE(doc.Last.OldRows, 8);
  EXPECT_EQ(doc.Last.NewRows, doc.Last.OldRows);

  doc.Undo();
  EXPECT_EQ(doc.RowText(3), row);
  EXPECT_EQ(doc.DocumentText(), line + "\r\nnext\r\n");
}

// A tab late in the line: its width depends on where the re-wrap began, so
// the rows up to it are cut again.
TEST(ReplaceRowsMeetsOldRows, ATabAfterTheChangeTakesTheRewrapUpToIt) {
  TRecordedRows doc;
  doc.WrapOption().SetWrapByte(80);
  doc.SetWordWrap(true);
  TTextMaker m(7);
  m.SetTabOneIn(1 << 30);
  const std::string line = m.Characters(10000) + "\tend";
  doc.ReplaceRows(0, 0, line);
  int tabRow = doc.Count() - 1;
  while (doc.RowText(tabRow).find('\t') == std::string_view::npos) --tabRow;
  std::string expected = line;
  expected.insert(doc.GetRowsText(0, 3).Text.size(), "x");
  doc.ReplaceRows(3, 1, "x" + std::string(doc.RowText(3)));
  EXPECT_GE(doc.Last.First + doc.Last.OldRows, tabRow + 1);
  EXPECT_EQ(doc.DocumentText(), expected);
}

}  // namespace
}  // namespace tarn
