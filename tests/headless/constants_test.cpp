// Message arguments pack and unpack as the Windows macros do; the component
// messages are distinct and clear of the system's messages.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/portable/messages.h"
#include "platform/window/message.h"

namespace tarn {
namespace {

// Packs pairs of signed halves into message arguments, takes them apart again as words and as
// signed values, and checks the numbering of the component messages.
TEST(MessageArguments, HalvesRoundTripWithTheirSigns) {
  struct TCase {
    int Low, High;
    uint16_t LowWord, HighWord;
  };
  const std::vector<TCase> cases = {
      {0, 0, 0, 0},
      {34, 35, 34, 35},
      {-1, -3, 0xFFFF, 0xFFFD},
      {32767, -32768, 0x7FFF, 0x8000},
  };
  for (const TCase& c : cases) {
    const LPARAM l = MakeLParam(c.Low, c.High);
    EXPECT_EQ(LoWord(static_cast<uintptr_t>(l)), c.LowWord);
    EXPECT_EQ(HiWord(static_cast<uintptr_t>(l)), c.HighWord);
    EXPECT_EQ(LoSigned(static_cast<uintptr_t>(l)), c.Low);
    EXPECT_EQ(HiSigned(static_cast<uintptr_t>(l)), c.High);
    // A high half of -3 sets bit 31. Sign extension would make the 64-bit value negative here.
    EXPECT_GE(l, 0) << "a packed pair is a zero-extended 32-bit value";
    EXPECT_EQ(MakeWParam(c.Low, c.High), static_cast<WPARAM>(l));
  }
}

TEST(ComponentMessages, AreDistinctAndInTheApplicationRange) {
  const std::vector<uint32_t> cm = {CM_PARENTFONTCHANGED, CM_PARENTCOLORCHANGED, CM_COLORCHANGED,
                                    CM_FONTCHANGED,       CM_CURSORCHANGED,      CM_CTL3DCHANGED};
  // The set drops duplicates, so equal sizes mean that no number is used twice.
  EXPECT_EQ(std::set<uint32_t>(cm.begin(), cm.end()).size(), cm.size());
  for (uint32_t m : cm) {
    EXPECT_GE(m, WM_APP);
    EXPECT_LT(m, 0xC000u) << "registered messages start at 0xC000";
  }
}

}  // namespace
}  // namespace tarn
