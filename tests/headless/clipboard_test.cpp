// The clipboard object's open/empty rules, on the headless clipboard.
#include <string>

#include "headless_fixture.h"

namespace tarn::testing {
namespace {

using Clipboard = HeadlessTest;

// Checks what survives on the clipboard after puts inside and outside an Open and Close pair, and
// how text and format names are treated. A put replaces the contents unless the clipboard is held
// open, so formats that belong together must be put before the outermost Close.
TEST_F(Clipboard, FormatsPutBetweenOneOpenAndCloseStayTogether) {
  THeadlessClipboard& c = Headless.HeadlessClipboard();
  const uint32_t box = c.RegisterFormat("TEditor Box Type");
  c.SetAsText("old");
  c.Open();
  c.Open();
  c.SetAsText("a\r\nb\r\n");
  // The explicit length of 7 keeps the final zero, which a plain literal would lose.
  c.SetBuffer(box, std::string("a\r\nb\r\n\0", 7));
  c.Close();
  EXPECT_TRUE(c.IsOpen()) << "Open and Close nest";
  c.Close();
  EXPECT_FALSE(c.IsOpen());
  // The earlier "old" text is gone, and CF_TEXT is listed once.
  EXPECT_EQ(c.Formats(), (std::vector<uint32_t>{CF_TEXT, box}));
  EXPECT_EQ(c.AsText(), "a\r\nb\r\n");
  EXPECT_EQ(c.GetBuffer(CF_TEXT), std::string("a\r\nb\r\n\0", 7)) << "text is stored with its zero";
  EXPECT_EQ(c.GetBuffer(box), std::string("a\r\nb\r\n\0", 7));
  c.SetAsText("new");
  EXPECT_FALSE(c.HasFormat(box)) << "a put outside an open pair replaces everything";
  EXPECT_EQ(c.AsText(), "new");
}

TEST_F(Clipboard, TextEndsAtItsFirstZeroAndMissingFormatsAreEmpty) {
  TClipboard& c = Headless.Clipboard();
  c.SetAsText(std::string("ab\0cd", 5));
  EXPECT_EQ(c.AsText(), "ab");
  c.Clear();
  EXPECT_EQ(c.AsText(), "");
  EXPECT_FALSE(c.HasFormat(CF_TEXT));
  EXPECT_EQ(c.GetBuffer(0xC123), "");
}

TEST_F(Clipboard, RegisteredNamesShareANumberWithoutRegardToCase) {
  TClipboard& c = Headless.Clipboard();
  const uint32_t box = c.RegisterFormat("TEditor Box Type");
  EXPECT_GE(box, 0xC000u);
  EXPECT_EQ(c.RegisterFormat("teditor box type"), box);
  EXPECT_NE(c.RegisterFormat("Other"), box);
  // An empty name is refused with 0.
  EXPECT_EQ(c.RegisterFormat(""), 0u);
}

}  // namespace
}  // namespace tarn::testing
