// TSelectionArea: the selection in display terms, as it is painted: rows
// TopRow ... BottomRow and, on them, columns LeftCol ... RightCol - 1 (in a
// normal selection LeftCol is on the first row and RightCol on the last).
#pragma once

namespace tarn {

struct TSelectionArea {
  int TopRow = 0;
  int BottomRow = 0;
  int LeftCol = 0;
  int RightCol = 0;
};

}  // namespace tarn
