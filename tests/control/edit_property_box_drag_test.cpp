// Random box copies, cuts and pastes and drag moves and copies of the
// selection on random Shift_JIS text, against a model of lines and display
// columns of its own (a tab to the next stop, a double-byte character two
// columns); undoing everything gives the loaded text back, redoing it the
// final text; the same steps with and without wrapping (boxes only
// without, since a box is made of display rows) end in the same text.
#include <random>

#include "edit_fixture.h"
#include "editor/text/dbcs_text.h"
#include "tests/support/random_sjis_text.h"

namespace tarn::test {
namespace {

constexpr int kTab = 4;

std::vector<std::string> SplitLines(const std::string& Text) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t at; (at = Text.find("\r\n", from)) != std::string::npos; from = at + 2)
    lines.push_back(Text.substr(from, at - from));
  lines.push_back(Text.substr(from));
  return lines;
}

std::string JoinLines(const std::vector<std::string>& Lines) {
  std::string text;
  for (size_t i = 0; i < Lines.size(); ++i) text += (i ? "\r\n" : "") + Lines[i];
  return text;
}

// A line's characters with the display column each begins at.
struct TCell {
  size_t Index, Length;
  int Col;
};
std::vector<TCell> Cells(const std::string& Line) {
  std::vector<TCell> cells;
  int col = 0;
  for (size_t i = 0; i < Line.size();) {
    const size_t n = static_cast<size_t>(CharLengthAt(Line, i));
    cells.push_back({i, n, col});
    col += Line[i] == '\t' ? kTab - col % kTab : static_cast<int>(n);
    i += n;
  }
  return cells;
}
int Width(const std::string& Line) {
  int col = 0;
  for (const TCell& c : Cells(Line))
    col = c.Col + (Line[c.Index] == '\t' ? kTab - c.Col % kTab : static_cast<int>(c.Length));
  return col;
}

// The characters of a line that begin in columns [Left, Right), and the line without them.
std::string BoxPiece(const std::string& Line, int Left, int Right, std::string* Rest) {
  std::string piece, rest;
  for (const TCell& c : Cells(Line))
    (c.Col >= Left && c.Col < Right ? piece : rest) += Line.substr(c.Index, c.Length);
  if (Rest) *Rest = rest;
  return piece;
}

// Lines inserted as a rectangle at (Row, Col): each into the next line at
// the first character beginning at or right of Col, a short line filled
// with blanks, new lines of blanks past the end.
void InsertRectangle(std::vector<std::string>& Lines, int Row, int Col,
                     const std::vector<std::string>& Box) {
  for (size_t i = 0; i < Box.size(); ++i) {
    const size_t r = static_cast<size_t>(Row) + i;
    if (r >= Lines.size()) {
      Lines.push_back(std::string(static_cast<size_t>(Col), ' ') + Box[i]);
      continue;
    }
    std::string& line = Lines[r];
    const int width = Width(line);
    if (width < Col) {
      line += std::string(static_cast<size_t>(Col - width), ' ') + Box[i];
      continue;
    }
    size_t at = line.size();
    for (const TCell& c : Cells(line))
      if (c.Col >= Col) {
        at = c.Index;
        break;
      }
    line.insert(at, Box[i]);
  }
}

class EditPropertyBoxDrag : public EditTest, public ::testing::WithParamInterface<int> {
 protected:
  // The row and column of an offset, as SelStart puts the caret there.
  std::pair<int, int> Place(int Offset) {
    Editor->SetSelStart(Offset);
    return {Editor->Row(), Editor->Col()};
  }
  // Runs the seed's steps with the given wrap width; the final text.
  std::string Run(int Wrap, bool Boxes);
};

std::string EditPropertyBoxDrag::Run(int Wrap, bool Boxes) {
  std::mt19937 random(static_cast<unsigned>(GetParam()));
  const std::string pieces[] = {"a", "b", "c", " ", "\t", kA, kI, "\r\n", "\r\n"};
  auto piece = [&] { return RandomPiece(random, pieces); };
  Apply({.FreeCaret = false, .TabSpaceCount = kTab, .WrapByte = Wrap});
  Editor->Caret().SelMove = true;
  std::string model = RandomPieces(random, pieces, 150);
  Load(model);
  Editor->SetUndoListMax(1000);
  const std::string loaded = model;
  std::string clip;
  bool clipBox = false;
  int steps = 0;
  for (int step = 0; step < 100; ++step) {
    Editor->CancelSelection();
    Editor->SetSelectionMode(smNormal);
    const std::vector<int> at = Boundaries(model);
    const int p = at[random() % at.size()];
    const int q = at[random() % at.size()];
    const int op = static_cast<int>(random() % 6);
    SCOPED_TRACE(testing::Message() << "step " << step << " op " << op << " at " << p << ", " << q
                                    << ", wrap " << Wrap);
    const std::string before = model;
    if (op <= 1 && Boxes) {
      // A box between the places of two offsets; copied or cut.
      const auto [r1, c1] = Place(p);
      const auto [r2, c2] = Place(q);
      const int top = std::min(r1, r2), bottom = std::max(r1, r2);
      const int left = std::min(c1, c2), right = std::max(c1, c2);
      std::vector<std::string> lines = SplitLines(model);
      std::string box;
      for (int r = top; r <= bottom; ++r) {
        std::string rest;
        box += BoxPiece(lines[static_cast<size_t>(r)], left, right, &rest) + "\r\n";
        lines[static_cast<size_t>(r)] = rest;
      }
      Editor->SetSelectionMode(smBox);
      Editor->SetRowCol(r1, c1);
      Editor->StartSelection();
      Editor->SetRowCol(r2, c2);
      Editor->UpdateSelection();
      EXPECT_EQ(Editor->SelText(), box);
      EXPECT_EQ(Editor->SelLength(), static_cast<int>(box.size()));
      if (op == 0) {
        Editor->CopyToClipboard();
        Editor->CancelSelection();
      } else {
        Editor->CutToClipboard();
        model = JoinLines(lines);
      }
      clip = box;
      clipBox = true;
    } else if (op <= 1) {
      // A stream copy, or a cut, of the text between the offsets.
      const int from = std::min(p, q), to = std::max(p, q);
      if (from == to) continue;  // nothing selected, nothing copied
      Editor->SetSelStart(from);
      Editor->SetSelLength(to - from);
      clip = model.substr(static_cast<size_t>(from), static_cast<size_t>(to - from));
      clipBox = false;
      if (op == 0) {
        Editor->CopyToClipboard();
        Editor->CancelSelection();
      } else {
        Editor->CutToClipboard();
        model.erase(static_cast<size_t>(from), static_cast<size_t>(to - from));
      }
    } else if (op == 2 && !clip.empty()) {
      // A paste at p: a rectangle or a stream.
      const auto [r, c] = Place(p);
      Editor->PasteFromClipboard();
      if (clipBox) {
        std::vector<std::string> lines = SplitLines(model);
        std::vector<std::string> box = SplitLines(clip);
        box.pop_back();  // after the last line's break
        InsertRectangle(lines, r, c, box);
        model = JoinLines(lines);
      } else {
        model.insert(static_cast<size_t>(p), clip);
        EXPECT_EQ(Editor->SelStart(), p + static_cast<int>(clip.size()));
      }
    } else if (op <= 4) {
      // The characters from p (up to 8 of them) dragged to q, moved or copied.
      size_t k = 0;
      while (at[k] < p) ++k;
      const size_t e = std::min(at.size() - 1, k + 1 + random() % 8);
      const int n = at[e] - p;
      if (n == 0 || (q >= p && q <= p + n)) continue;
      const auto [dr, dc] = Place(q);
      Editor->SetSelStart(p);
      Editor->SetSelLength(n);
      const std::string s = model.substr(static_cast<size_t>(p), static_cast<size_t>(n));
      EXPECT_EQ(Editor->SelText(), s);
      if (op == 3) {
        Editor->MoveSelectionTo(dr, dc);
        model.erase(static_cast<size_t>(p), static_cast<size_t>(n));
        const int drop = q < p ? q : q - n;
        model.insert(static_cast<size_t>(drop), s);
        EXPECT_EQ(Editor->SelStart(), drop + n);
      } else {
        Editor->CopySelectionTo(dr, dc);
        model.insert(static_cast<size_t>(q), s);
        EXPECT_EQ(Editor->SelStart(), q + n);
      }
    } else {
      const std::string s = piece();
      Editor->SetSelStart(p);
      Editor->InsertTypedText(s == "\r\n" ? "x" : s);
      model.insert(static_cast<size_t>(p), s == "\r\n" ? "x" : s);
    }
    EXPECT_FALSE(Editor->Selected());
    if (Text() != model) {
      ADD_FAILURE() << "the text differs from the model";
      return Text();
    }
    if (model != before) ++steps;
  }
  ExpectUndoRoundTrip(steps, loaded, model);
  return model;
}

TEST_P(EditPropertyBoxDrag, BoxesWithoutWrapping) {
  Run(0, true);
}

TEST_P(EditPropertyBoxDrag, TheFinalTextDoesNotDependOnWrapping) {
  const std::string unwrapped = Run(0, false);
  std::mt19937 widths(static_cast<unsigned>(GetParam()) * 7919u);
  EXPECT_EQ(Run(20 + static_cast<int>(widths() % 30), false), unwrapped);
}

INSTANTIATE_TEST_SUITE_P(Seeds, EditPropertyBoxDrag, ::testing::Range(1, 9));

}  // namespace
}  // namespace tarn::test
