// The pair arithmetic between JIS X 0208 row/cell bytes and Shift_JIS.
#include "encoding/jconvert.h"
#include "encoding/pair_arith.h"

namespace tarn {

TBytePair JisPairToSjis(uint8_t j1, uint8_t j2) {
  return encoding_detail::JisToSjisPair(j1, j2);
}

TBytePair SjisPairToJis(uint8_t s1, uint8_t s2) {
  return encoding_detail::SjisToJisPair(s1, s2);
}

}  // namespace tarn
