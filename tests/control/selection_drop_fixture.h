// Drops of a dragged selection checked from a table: the text after the
// drop, no selection left, the caret behind the dropped text, and one undo
// step that gives the text back.
#pragma once

#include <span>
#include <string>

#include "edit_fixture.h"

namespace tarn::test {

struct TDropCase {
  const char* Name;
  std::string Before;
  int R1, C1, R2, C2, DropRow, DropCol;
  std::string After;
  int Row, Col;
};

enum class TDrop { Move, Copy };

class SelectionDropTest : public EditTest {
 protected:
  void ExpectDrops(std::span<const TDropCase> Cases, TDrop Drop) {
    for (const TDropCase& c : Cases) {
      SCOPED_TRACE(c.Name);
      Load(c.Before);
      Select(c.R1, c.C1, c.R2, c.C2);
      if (Drop == TDrop::Move) {
        ASSERT_TRUE(Editor->CanMoveSelection());
        Editor->MoveSelectionTo(c.DropRow, c.DropCol);
      } else {
        Editor->CopySelectionTo(c.DropRow, c.DropCol);
      }
      EXPECT_EQ(Text(), c.After);
      EXPECT_FALSE(Editor->Selected());
      EXPECT_EQ(Editor->Row(), c.Row);
      EXPECT_EQ(Editor->Col(), c.Col);
      EXPECT_EQ(UndoAll(), 1);
      EXPECT_EQ(Text(), c.Before);
    }
  }
};

}  // namespace tarn::test
