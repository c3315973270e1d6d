// The dialogs' filter list: "|" separates only as a character of its own,
// and whatever the configuration holds the system gets a well-formed list.
#include <gtest/gtest.h>

#include <string>

#include "app/core/dialog_filter.h"

namespace tarn::testing {
namespace {

using namespace std::string_literals;

TEST(DialogFilter, PairsEndInNulsAndTheListInOneMore) {
  struct TCase {
    const char* What;
    std::string Value;
    std::string Expected;
  };
  const TCase cases[] = {
      {"two pairs", "テキスト (*.txt)|*.txt|すべて (*.*)|*.*",
       "テキスト (*.txt)\0*.txt\0すべて (*.*)\0*.*\0\0"s},
      {"a trail byte 7C is no separator (－ is 81 7C)", "A－B|*.txt", "A－B\0*.txt\0\0"s},
      {"empty value", "", "\0"s},
      {"a name without a mask is left out", "a|*.a|b", "a\0*.a\0\0"s},
      {"empty pieces would end the list: their pair goes", "a||b|*.b|c|*.c", "b\0*.b\0c\0*.c\0\0"s},
      {"a trailing separator", "a|*.a|", "a\0*.a\0\0"s},
      {"only separators", "|||", "\0"s},
      {"a lead byte at the very end stays a byte", "a|*.\x82", "a\0*.\x82\0\0"s},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    EXPECT_EQ(DialogFilter(c.Value), c.Expected);
  }
}

}  // namespace
}  // namespace tarn::testing
