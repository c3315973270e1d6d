// How a display row ends. The row list stores it in each row's attribute
// word; the row-cells view counts it into the row's length in character
// offsets.
#pragma once

#include <cstdint>

namespace tarn {

enum TEndKind : uint8_t {
  ekLineBreak = 0,  // a line break (CR LF) follows the row
  ekWrapped = 1,    // the logical line continues on the next row
  ekEndOfText = 2,  // the last row, no line break after it
  ekNone = 3,       // no row: only in results of range queries and in undo steps
};

}  // namespace tarn
