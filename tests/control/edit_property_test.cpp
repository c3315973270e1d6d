// Random edits on random Shift_JIS text against a std::string model: each
// step is addressed by character offsets (as search and the edit messages
// address the text), the text and the caret must match the model after it,
// undoing everything gives the loaded text back and redoing everything the
// final one, with wrapping off and at random widths.
#include <random>

#include "edit_fixture.h"
#include "tests/support/random_sjis_text.h"

namespace tarn::test {
namespace {

class EditProperty : public EditTest, public ::testing::WithParamInterface<int> {};

TEST_P(EditProperty, MatchesAStringModel) {
  std::mt19937 random(static_cast<unsigned>(GetParam()));
  const std::string pieces[] = {"a", "b", "c", " ", "\t", kA, kI, "\r\n"};
  auto piece = [&] { return RandomPiece(random, pieces); };
  const int wrap = GetParam() % 3 == 0 ? 0 : 20 + static_cast<int>(random() % 30);
  if (wrap > 0)
    Apply({.FreeCaret = false, .WrapByte = wrap});
  else
    Apply({.FreeCaret = false});
  std::string model = RandomPieces(random, pieces, 200);
  Load(model);
  Editor->SetUndoListMax(1000);
  const std::string loaded = model;
  std::string clip;
  int steps = 0;
  for (int step = 0; step < 150; ++step) {
    const std::vector<int> at = Boundaries(model);
    const int p = at[random() % at.size()];
    Editor->SetSelStart(p);
    ASSERT_EQ(Editor->SelStart(), p);
    const int op = static_cast<int>(random() % 8);
    SCOPED_TRACE(testing::Message() << "step " << step << " op " << op << " at " << p);
    int caret = p;
    const std::string before = model;
    if (op <= 3) {
      // A selection of some characters, then an edit of it.
      size_t k = 0;
      while (k < at.size() && at[k] < p) ++k;
      const size_t e = std::min(at.size() - 1, k + 1 + random() % 12);
      Editor->SetSelLength(at[e] - p);
      ASSERT_EQ(Editor->SelText(),
                model.substr(static_cast<size_t>(p), static_cast<size_t>(at[e] - p)));
      const size_t n = static_cast<size_t>(at[e] - p);
      if (op == 0) {
        Editor->DeleteSelection();
        model.erase(static_cast<size_t>(p), n);
      } else if (op == 1) {
        const std::string s = piece() + piece();
        Editor->ReplaceSelection(s);
        model.replace(static_cast<size_t>(p), n, s);
        caret = p + static_cast<int>(s.size());
      } else if (op == 2) {
        Editor->CutToClipboard();
        clip = model.substr(static_cast<size_t>(p), n);
        model.erase(static_cast<size_t>(p), n);
      } else {
        Editor->CopyToClipboard();
        clip = model.substr(static_cast<size_t>(p), n);
        Editor->CancelSelection();
        caret = at[e];  // the caret stays where the selection ended
      }
    } else if (op == 4) {
      std::string s = piece();
      if (s == "\r\n") s = "x";
      Editor->InsertTypedText(s);
      model.insert(static_cast<size_t>(p), s);
      caret = p + static_cast<int>(s.size());
    } else if (op == 5) {
      Editor->BackspaceEdit();
      size_t k = 0;
      while (at[k] < p) ++k;
      if (k > 0) {
        model.erase(static_cast<size_t>(at[k - 1]), static_cast<size_t>(p - at[k - 1]));
        caret = at[k - 1];
      }
    } else if (op == 6) {
      Editor->DeleteEdit();
      size_t k = 0;
      while (at[k] < p) ++k;
      if (k + 1 < at.size())
        model.erase(static_cast<size_t>(p), static_cast<size_t>(at[k + 1] - p));
    } else if (!clip.empty()) {
      Editor->PasteFromClipboard();
      model.insert(static_cast<size_t>(p), clip);
      caret = p + static_cast<int>(clip.size());
    } else {
      Editor->EnterEdit();
      model.insert(static_cast<size_t>(p), "\r\n");
      caret = p + 2;
    }
    ASSERT_EQ(Text(), model);
    ASSERT_FALSE(Editor->Selected());
    ASSERT_EQ(Editor->SelStart(), caret);
    if (model != before) ++steps;
  }
  ExpectUndoRoundTrip(steps, loaded, model);
}

INSTANTIATE_TEST_SUITE_P(Seeds, EditProperty, ::testing::Range(1, 13));

}  // namespace
}  // namespace tarn::test
