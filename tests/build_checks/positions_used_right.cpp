// The same conversions with each position of its own kind compile.
#include "editor/text/row_cells.h"

tarn::TColumn RightKinds(const tarn::TRowCells& Cells) {
  const tarn::TByteIndex index = Cells.ToIndex(tarn::TColumn(3));
  return index < Cells.Length() ? Cells.ToColumn(index) : Cells.Width();
}
