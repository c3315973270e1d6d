// Typing-key edits checked from a table: a case's settings and text, the
// caret placed, the edit made; then the text and the caret it leaves, and
// one undo step back to the loaded text and the redo forward again.
#pragma once

#include <cctype>
#include <functional>
#include <string>

#include "edit_fixture.h"

namespace tarn::test {

struct TKeyCase {
  const char* Name;
  TEditSettings Settings;
  std::string Before;
  int Row, Col;
  std::function<void(TEditor&)> Edit;
  std::string After;
  int WantRow, WantCol;
};

// A case's name as a test name: its letters and digits, '_' for the rest.
inline std::string KeyCaseName(const ::testing::TestParamInfo<TKeyCase>& Info) {
  std::string name;
  for (const char* p = Info.param.Name; *p; ++p)
    name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
}

class KeyEditTest : public EditTest, public ::testing::WithParamInterface<TKeyCase> {
 protected:
  // The case's settings and text, the caret at its place.
  void LoadCase() {
    Apply(GetParam().Settings);
    Load(GetParam().Before, GetParam().Row, GetParam().Col);
  }
  // The edit, and the text and the caret after it.
  void EditCase() {
    const TKeyCase& c = GetParam();
    c.Edit(*Editor);
    EXPECT_EQ(Text(), c.After);
    EXPECT_EQ(Editor->Row(), c.WantRow);
    EXPECT_EQ(Editor->Col(), c.WantCol);
  }
  // Modified when the text changed; one step back, one forward.
  void ExpectOneUndoStep() {
    const TKeyCase& c = GetParam();
    const bool changed = c.After != c.Before;
    EXPECT_EQ(Editor->Modified(), changed);
    EXPECT_EQ(UndoAll(), changed ? 1 : 0);
    EXPECT_EQ(Text(), c.Before);
    if (changed) {
      Editor->Redo();
      EXPECT_EQ(Text(), c.After);
    }
  }
};

}  // namespace tarn::test
