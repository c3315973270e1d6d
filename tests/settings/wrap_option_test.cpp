// The wrap options: defaults, setter rules, notification and Assign.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/settings/wrap_option.h"
#include "editor/text/dbcs_text.h"
#include "platform/portable/exceptions.h"

namespace tarn {
namespace {

// Steps from character to character by the length CharLengthAt gives, so a double-byte character
// counts once. The default LeadStr has five double-byte and four single-byte characters: 9 counted
// over 14 bytes.
int CharacterCount(const std::string& s) {
  int n = 0;
  for (size_t i = 0; i < s.size(); i += CharLengthAt(s, i)) ++n;
  return n;
}

// The sources are compiled with Shift_JIS as the execution character set, so
// the readable literals below become the bytes the defaults must hold.
TEST(WrapOption, DefaultRuleStringsHoldTheirShiftJisBytes) {
  struct TCase {
    const char* name;
    std::string value;
    std::string readable;
    int characters;
    size_t bytes;
  };
  const TEditorWrapOption option;
  const std::vector<TCase> cases = {
      {"FollowStr", option.FollowStr(), "、。，．・？！゛゜ヽヾゝゞ々ー）］｝」』!),.:;?]}｡｣､･ｰﾞﾟ",
       36, 56},
      {"LeadStr", option.LeadStr(), "（［｛「『([{｢", 9, 14},
      {"PunctuationStr", option.PunctuationStr(), "、。，．,.｡､", 8, 12},
  };
  // Characters and bytes are checked apart because the strings mix widths: FollowStr has 20
  // double-byte and 16 single-byte characters, so 36 characters take 56 bytes.
  for (const TCase& c : cases) {
    EXPECT_EQ(c.value, c.readable) << c.name;
    EXPECT_EQ(CharacterCount(c.value), c.characters) << c.name;
    EXPECT_EQ(c.value.size(), c.bytes) << c.name;
  }
  // Numeric escapes do not depend on the execution character set. The comparison with the readable
  // literals could still hold if both sides were compiled in another encoding; these bytes would
  // then differ.
  EXPECT_EQ(option.FollowStr().substr(0, 4), "\x81\x41\x81\x42");
  EXPECT_EQ(option.LeadStr().back(), '\xa2');
}

TEST(WrapOption, OtherDefaults) {
  const TEditorWrapOption option;
  EXPECT_FALSE(option.FollowRetMark());
  EXPECT_FALSE(option.FollowPunctuation());
  EXPECT_FALSE(option.Leading());
  EXPECT_FALSE(option.WordBreak());
  EXPECT_EQ(option.WrapByte(), 80);
}

TEST(WrapOption, WrapByteIsClampedBySetter) {
  struct TCase {
    int value, stored;
  };
  // The stored range is 20 to 250 inclusive. The cases take each bound, its neighbour just
  // outside, values further out on both sides and one in the middle, which must stay as given.
  const std::vector<TCase> cases = {{5, 20},  {300, 250}, {20, 20}, {250, 250},
                                    {19, 20}, {251, 250}, {-1, 20}, {100, 100}};
  for (const TCase& c : cases) {
    TEditorWrapOption option;
    option.SetWrapByte(c.value);
    EXPECT_EQ(option.WrapByte(), c.stored) << c.value;
  }
}

// Every setter notifies when the value changes, and not when it is the same.
TEST(WrapOption, SettersNotifyOnlyOnRealChanges) {
  struct TCase {
    const char* name;
    std::function<void(TEditorWrapOption&)> change;
  };
  // Each change must leave a value other than the default, or the first call would have nothing to
  // notify.
  const std::vector<TCase> cases = {
      {"FollowRetMark", [](TEditorWrapOption& o) { o.SetFollowRetMark(true); }},
      {"FollowPunctuation", [](TEditorWrapOption& o) { o.SetFollowPunctuation(true); }},
      {"FollowStr", [](TEditorWrapOption& o) { o.SetFollowStr("x"); }},
      {"Leading", [](TEditorWrapOption& o) { o.SetLeading(true); }},
      {"LeadStr", [](TEditorWrapOption& o) { o.SetLeadStr("("); }},
      {"PunctuationStr", [](TEditorWrapOption& o) { o.SetPunctuationStr(""); }},
      {"WordBreak", [](TEditorWrapOption& o) { o.SetWordBreak(true); }},
      {"WrapByte", [](TEditorWrapOption& o) { o.SetWrapByte(40); }},
      {"WrapByteClampedToCurrent",
       [](TEditorWrapOption& o) {
         // 300 is stored as 250 and notifies; 251 is then clamped to the 250 already held and must
         // stay silent. This holds only if the setter compares after clamping.
         o.SetWrapByte(300);
         o.SetWrapByte(251);
       }},
  };
  for (const TCase& c : cases) {
    TEditorWrapOption option;
    int notified = 0;
    option.OnChange = [&](TObject* sender) {
      EXPECT_EQ(sender, &option);
      ++notified;
    };
    c.change(option);
    EXPECT_EQ(notified, 1) << c.name;
    // The same change on the same object now finds its value in place, so the count stays at 1.
    c.change(option);
    EXPECT_EQ(notified, 1) << c.name << " again";
  }
  TEditorWrapOption option;
  int notified = 0;
  option.OnChange = [&](TObject*) { ++notified; };
  option.SetFollowStr(option.FollowStr());
  // 80 is the default, so this writes back the value already held.
  option.SetWrapByte(80);
  EXPECT_EQ(notified, 0);
}

TEST(WrapOption, UpdateBracketFoldsChangesIntoOne) {
  TEditorWrapOption option;
  int notified = 0;
  option.OnChange = [&](TObject*) { ++notified; };
  {
    // The inner block matters: the held-back notification arrives when the guard is destroyed at
    // its end, so the count is 0 inside and 1 after it.
    TUpdateGuard guard(option);
    option.SetLeading(true);
    option.SetWrapByte(30);
    EXPECT_EQ(notified, 0);
  }
  EXPECT_EQ(notified, 1);
}

TEST(WrapOption, AssignCopiesAllEightValuesWithOneNotification) {
  TEditorWrapOption source;
  // All the values set here differ from the defaults, so one that Assign skipped would show in the
  // target. 33 lies within the clamping range and arrives unchanged.
  source.SetFollowRetMark(true);
  source.SetFollowPunctuation(true);
  source.SetFollowStr("f");
  source.SetLeading(true);
  source.SetLeadStr("l");
  source.SetPunctuationStr("p");
  source.SetWordBreak(true);
  source.SetWrapByte(33);
  TEditorWrapOption target;
  int notified = 0;
  target.OnChange = [&](TObject*) { ++notified; };
  target.Assign(&source);
  EXPECT_EQ(notified, 1);
  EXPECT_TRUE(target.FollowRetMark());
  EXPECT_TRUE(target.FollowPunctuation());
  EXPECT_EQ(target.FollowStr(), "f");
  EXPECT_TRUE(target.Leading());
  EXPECT_EQ(target.LeadStr(), "l");
  EXPECT_EQ(target.PunctuationStr(), "p");
  EXPECT_TRUE(target.WordBreak());
  EXPECT_EQ(target.WrapByte(), 33);
}

TEST(WrapOption, AssignFromAnotherClassFails) {
  TEditorWrapOption option;
  TNotifyPersistent other;
  try {
    option.Assign(&other);
    // Reached only when Assign does not throw; without it the test would pass with no exception at
    // all.
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    // The message names the source's class first, then the target's.
    EXPECT_EQ(e.Message(), "Cannot assign a TNotifyPersistent to a TEditorWrapOption");
  }
}

}  // namespace
}  // namespace tarn
