// A column is not a byte index: passing one where the other is meant fails.
#include "editor/text/row_cells.h"

tarn::TColumn WrongKind(const tarn::TRowCells& Cells) {
  return Cells.ToColumn(tarn::TColumn(3));
}
