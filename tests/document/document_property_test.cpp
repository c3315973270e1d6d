// Random sequences of edits, line edits, undo, redo and wrap switches on
// random Shift_JIS text, checked after every step against a plain string
// holding what the text must be, and against the row list's invariants.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "editor/text/cell_map.h"
#include "tests/document/fake_editor.h"

namespace tarn::test {
namespace {

// Pieces of Shift_JIS text: words, blanks, a tab, punctuation the line-break
// rules care about, hiragana, kanji, half-width kana.
const char* const kPieces[] = {
    "a",        "Zq",       "42",       " ",        "\t",       ",",        ".",
    "(",        ")",        "\x81\x75", "\x81\x76", "\x81\x42", "\x81\x41", "\x82\xa0",
    "\x82\xa2", "\x8a\xbf", "\x8e\x9a", "\xb1",     "\xb2",     "\x81\x5b", "word ",
};

// Most lines are short, but one in four may take up to 60 pieces, which is long enough to wrap
// into several rows at the widths of 20 to 40 used here. Zero pieces is also drawn, giving an
// empty line.
std::string RandomLine(std::mt19937& Rng) {
  std::uniform_int_distribution<int> pieces(
      0, std::uniform_int_distribution<int>(0, 3)(Rng) == 0 ? 60 : 12);
  std::uniform_int_distribution<size_t> piece(0, std::size(kPieces) - 1);
  std::string line;
  for (int n = pieces(Rng); n > 0; --n) line += kPieces[piece(Rng)];
  return line;
}

// Up to four lines with CR LF between them, sometimes one after the last.
std::string RandomText(std::mt19937& Rng) {
  std::string text;
  const int lines = std::uniform_int_distribution<int>(0, 4)(Rng);
  for (int i = 0; i < lines; ++i) {
    if (i) text += "\r\n";
    text += RandomLine(Rng);
  }
  // The coin is tossed even when no line was drawn, so both the empty text and a lone CR LF (one
  // empty line) come up.
  if (std::uniform_int_distribution<int>(0, 1)(Rng)) text += "\r\n";
  return text;
}

// The text as lines, for the line edits of the model.
struct TLines {
  std::vector<std::string> Lines;
  // True when CR LF follows the last line. It is kept apart from Lines because "a" and "a\r\n"
  // both hold the one line "a".
  bool FinalBreak = false;

  // Splits at CR LF: "a\r\nb" gives a and b with FinalBreak false, "a\r\n" gives a with FinalBreak
  // true, and "" gives no lines at all.
  explicit TLines(const std::string& Text) {
    size_t p = 0;
    while (p < Text.size()) {
      size_t q = Text.find("\r\n", p);
      if (q == std::string::npos) {
        Lines.push_back(Text.substr(p));
        return;
      }
      Lines.push_back(Text.substr(p, q - p));
      p = q + 2;
      if (p == Text.size()) FinalBreak = true;
    }
  }
  // The reverse of the constructor. FinalBreak counts only while there are lines, so deleting the
  // only line yields "" and not a lone CR LF.
  std::string Text() const {
    std::string t;
    for (size_t i = 0; i < Lines.size(); ++i) {
      if (i) t += "\r\n";
      t += Lines[i];
    }
    if (FinalBreak && !Lines.empty()) t += "\r\n";
    return t;
  }
};

// Runs each operation on a real document and on a list of whole texts, FHistory, in which FAt
// marks the current one. An edit appends a text, undo and redo only move FAt, and Check then
// compares the document with the text at FAt.
class TDocumentModel {
 public:
  explicit TDocumentModel(uint32_t Seed) : FRng(Seed) {
    // The model keeps every text since the last reset, so the undo list must not drop old steps:
    // Run finally undoes all the way back to the first text.
    Doc().UndoObj().SetUndoListMax(1 << 30);
    Doc().WrapOption().SetWrapByte(Pick(20, 40));
  }

  TEditorScreenStrings& Doc() { return FEditor.Doc(); }
  TEditorStrings& Lines() { return FEditor.Lines(); }
  int Pick(int Lo, int Hi) { return std::uniform_int_distribution<int>(Lo, Hi)(FRng); }

  void Run(int Steps) {
    Reset(RandomText(FRng) + RandomText(FRng));
    for (int step = 0; step < Steps; ++step) {
      SCOPED_TRACE("step " + std::to_string(step) + " " + FLastOp);
      Step();
      Check();
      // A failed ASSERT only returns from the helper it stands in, so Run has to ask for the
      // failure itself or it would go on with a model that no longer matches.
      if (testing::Test::HasFatalFailure()) return;
    }
    // Back to the start of the history, and forward to its end.
    while (FAt > 0) {
      Doc().Undo();
      --FAt;
    }
    ASSERT_EQ(Doc().DocumentText(), FHistory.front());
    ASSERT_FALSE(Doc().UndoObj().CanUndo());
    while (FAt + 1 < FHistory.size()) {
      Doc().Redo();
      ++FAt;
    }
    ASSERT_EQ(Doc().DocumentText(), FHistory.back());
    ASSERT_FALSE(Doc().UndoObj().CanRedo());
    Check();
  }

 private:
  const std::string& Text() const { return FHistory[FAt]; }

  // A new edit of the text: one more undo step.
  void Edited(std::string Text) {
    // A new edit discards what could be redone. With 5 texts and FAt at 2, texts 3 and 4 go, the
    // new one becomes text 3 and FAt follows it.
    FHistory.resize(FAt + 1);
    FHistory.push_back(std::move(Text));
    ++FAt;
  }
  // The history starts over at the current text.
  void Forgotten() {
    // Text() refers to an element of FHistory, which assign overwrites, so a copy is taken first.
    std::string text = Text();
    FHistory.assign(1, text);
    FAt = 0;
  }
  // Setting the whole text starts a new history. The first entry is read back from the document
  // and then checked against the argument with its final break added: "a\r\nb" must read
  // "a\r\nb\r\n", while "" stays empty.
  void Reset(const std::string& Text) {
    Lines().SetText(Text);
    FHistory.assign(1, Doc().DocumentText());
    FAt = 0;
    // Text set that way ends with a line break after its last line.
    TLines lines(Text);
    lines.FinalBreak = true;
    ASSERT_EQ(FHistory[0], lines.Text());
  }

  // Character offset of the start of a row: the rows above with CR LF after
  // each line-break row.
  size_t Offset(int Row) {
    size_t offset = 0;
    for (int r = 0; r < Row; ++r)
      offset += Doc().RowText(r).size() + (Doc().EndKind(r) == ekLineBreak ? 2 : 0);
    return offset;
  }

  // Draws one operation by weight: 35% row edits, 20% line edits, 20% undo, 13% redo, 5% wrap
  // switches, 5% wrap options and 2% whole-text resets. Each branch applies the same change to
  // document and model.
  void Step() {
    TEditorScreenStrings& doc = Doc();
    const int n = doc.Count();
    const int op = Pick(0, 99);
    if (op < 35) {
      // An edit of rows, anywhere, of any text.
      const int first = Pick(0, n);
      // The count is cut to the rows that exist, so first == n gives 0 and the edit becomes an
      // insertion at the end.
      const int count = Pick(0, std::min(n - first, 4));
      std::string text = Pick(0, 3) == 0 ? std::string() : RandomText(FRng);
      FLastOp = "ReplaceRows " + std::to_string(first) + " " + std::to_string(count);
      // Both offsets must be taken before ReplaceRows, because they are summed from the rows as
      // they stand.
      const size_t from = Offset(first);
      const size_t to = first + count <= n ? Offset(first + count) : Text().size();
      std::string expected = Text().substr(0, from) + text + Text().substr(to);
      doc.ReplaceRows(first, count, text);
      // Replacing no rows with no text is not an edit and adds no undo step, so the model adds
      // none either.
      if (count > 0 || !text.empty()) Edited(expected);
    } else if (op < 55) {
      TLines lines(Text());
      const int count = static_cast<int>(lines.Lines.size());
      std::string s = RandomLine(FRng);
      const int kind = Pick(0, 3);
      if (kind == 0 && count > 0) {
        const int i = Pick(0, count - 1);
        FLastOp = "Put " + std::to_string(i);
        Lines().SetStrings(i, s);
        lines.Lines[i] = s;
      } else if (kind == 1) {
        FLastOp = "Add";
        Lines().Add(s);
        // A line added to an empty text gets a break after it. Otherwise the end stays as it was:
        // "x" plus "s" becomes "x\r\ns", without a final break.
        if (count == 0) lines.FinalBreak = true;
        lines.Lines.push_back(s);
      } else if (kind == 2) {
        const int i = Pick(0, count);
        FLastOp = "Insert " + std::to_string(i);
        Lines().Insert(i, s);
        if (i == count && count == 0) lines.FinalBreak = true;
        lines.Lines.insert(lines.Lines.begin() + i, s);
      } else if (count > 0) {
        const int i = Pick(0, count - 1);
        FLastOp = "Delete " + std::to_string(i);
        Lines().Delete(i);
        if (i == count - 1) lines.FinalBreak = true;
        lines.Lines.erase(lines.Lines.begin() + i);
      } else {
        // Put or Delete was drawn for a text without lines, so there is nothing to do and no undo
        // step to record.
        return;
      }
      Edited(lines.Text());
    } else if (op < 75) {
      FLastOp = "Undo";
      // Undo is also called when there is nothing to undo. The text must then stay the same, so
      // FAt moves only if it can.
      ASSERT_EQ(doc.UndoObj().CanUndo(), FAt > 0);
      doc.Undo();
      if (FAt > 0) --FAt;
    } else if (op < 88) {
      FLastOp = "Redo";
      ASSERT_EQ(doc.UndoObj().CanRedo(), FAt + 1 < FHistory.size());
      doc.Redo();
      if (FAt + 1 < FHistory.size()) ++FAt;
    } else if (op < 93) {
      FLastOp = "WordWrap";
      doc.SetWordWrap(!doc.WordWrap());
      Forgotten();
    } else if (op < 98) {
      FLastOp = "WrapOption";
      TEditorWrapOption& o = doc.WrapOption();
      // An option change re-wraps the rows and drops the history only while wrapping is on. With
      // it off, the undo steps must survive.
      const bool changes = doc.WordWrap();
      switch (Pick(0, 4)) {
        case 0: {
          const int w = Pick(20, 40);
          // The other cases flip a switch and so change something each time. Drawing the current
          // width would not, and the model must not forget its history for it.
          if (w == o.WrapByte()) return;
          o.SetWrapByte(w);
          break;
        }
        case 1:
          o.SetWordBreak(!o.WordBreak());
          break;
        case 2:
          o.SetLeading(!o.Leading());
          break;
        case 3:
          o.SetFollowPunctuation(!o.FollowPunctuation());
          break;
        default:
          o.SetFollowRetMark(!o.FollowRetMark());
          break;
      }
      if (changes) Forgotten();
    } else {
      FLastOp = "SetText";
      Reset(Pick(0, 1) ? RandomText(FRng) : std::string());
    }
    // Keep the document small enough to check every row each step.
    if (doc.Count() > 150) {
      FLastOp += ", then shortened";
      Reset(RandomText(FRng));
    }
  }

  // Compares the text as read through the document and through Lines, then walks all rows,
  // counting lines independently to check the row and line lookups.
  void Check() {
    TEditorScreenStrings& doc = Doc();
    ASSERT_EQ(doc.DocumentText(), Text());
    ASSERT_EQ(Lines().Text(), Text());
    const int n = doc.Count();
    const TCellLayout layout{FEditor.Tab, doc.WordWrap(), doc.WrapOption().WrapByte()};
    int line = 0;
    int lineStart = 0;
    for (int r = 0; r < n; ++r) {
      const TEndKind kind = doc.EndKind(r);
      const std::string_view text = doc.RowText(r);
      // Shift_JIS trail bytes start at 0x40, so this plain byte search cannot mistake half of a
      // character for CR or LF.
      ASSERT_EQ(text.find_first_of("\r\n"), std::string_view::npos) << r;
      if (kind == ekEndOfText) {
        ASSERT_EQ(r, n - 1) << "end of text before the last row";
      }
      if (!doc.WordWrap()) {
        ASSERT_NE(kind, ekWrapped) << r;
      }
      if (doc.WordWrap() && text.find('\t') == std::string_view::npos) {
        ASSERT_LE(DisplayWidth(text, layout), doc.WrapOption().WrapByte() + 3) << r;
      }
      // For rows wrapped, wrapped, line break, line break, line runs 0, 0, 0, 1 and lineStart 0,
      // 0, 0, 3.
      if (doc.WordWrap()) {
        ASSERT_EQ(doc.LineIndexOfRow(r), line) << r;
        ASSERT_EQ(doc.FirstRowOfLine(r), lineStart) << r;
      }
      if (kind != ekWrapped) {
        if (doc.WordWrap()) {
          ASSERT_EQ(doc.LastRowOfLine(lineStart), r);
        }
        ++line;
        lineStart = r + 1;
      }
    }
    if (n > 0) {
      ASSERT_NE(doc.EndKind(n - 1), ekWrapped);
    }
    ASSERT_EQ(doc.LineCount(), line);
    // Tests a sample, since LinearLineToRow walks the rows for each call: 20 lines give a step of
    // 3. The range includes line itself, the position after the last line.
    for (int l = 0; l <= line; l += 1 + line / 8) ASSERT_EQ(doc.LineToRow(l), LinearLineToRow(l));
    const TLines lines(Text());
    ASSERT_EQ(Lines().Count(), static_cast<int>(lines.Lines.size()));
    for (size_t i = 0; i < lines.Lines.size(); i += 1 + lines.Lines.size() / 6)
      ASSERT_EQ(Lines().Strings(static_cast<int>(i)), lines.Lines[i]) << i;
    ASSERT_EQ(doc.UpdateCount(), 0);
    ASSERT_EQ(FEditor.CaretHides, 0);
  }

  int LinearLineToRow(int Line) {
    if (Line == 0) return 0;
    for (int r = 0; r < Doc().Count(); ++r)
      if (Doc().EndKind(r) != ekWrapped && --Line == 0) return r + 1;
    return Doc().Count();
  }

  std::mt19937 FRng;
  TFakeEditor FEditor;
  std::vector<std::string> FHistory;
  // Index of the current text in FHistory, and so also the number of steps that can be undone.
  size_t FAt = 0;
  std::string FLastOp;
};

TEST(DocumentProperty, RandomEditsUndoRedoAndWrapSwitches) {
  for (uint32_t seed = 1; seed <= 100; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    TDocumentModel model(seed * 7919);
    model.Run(500);
    // Stops at the first failing seed, whose number is in the trace.
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace tarn::test
