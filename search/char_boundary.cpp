#include "search/char_boundary.h"

#include "search/byte_classes.h"

namespace tarn::vsearch {

bool TCharBoundary::IsTrail(std::size_t q) {
  if (q == 0 || q >= length_) return false;
  if (run_start_ <= q && q <= run_end_) return (q - run_start_) & 1;
  std::size_t j = q;
  while (j > 0) {
    if (j == run_end_) {  // reached the remembered run: it continues up to q
      j = run_start_;
      break;
    }
    if (!IsLead(text_[j - 1])) break;
    --j;
  }
  run_start_ = j;
  run_end_ = q;
  return (q - j) & 1;
}

}  // namespace tarn::vsearch
