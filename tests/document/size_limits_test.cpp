// The document's size limit at each of its doors -- loading a file, setting
// the whole text, ReplaceRows and the line edits over it -- with the limit
// lowered for the test, so that each boundary is a few bytes: a text that
// fits exactly is taken, one byte more is refused with ETextTooLarge and the
// document (rows, end kinds, undo history) is exactly as it was. The size
// counted is the text as Text reads it: a CR, an LF and a CR LF each count
// two bytes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "editor/model/file_loader.h"
#include "editor/model/text_limits.h"
#include "tests/document/fake_editor.h"

namespace tarn::test {
namespace {

std::string TempFile(const std::string& Bytes) {
  static int counter = 0;
  const std::string path = testing::TempDir() + "tarn-size-limits-" + std::to_string(getpid()) +
                           "-" + std::to_string(++counter) + ".txt";
  std::ofstream(path, std::ios::binary)
      .write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
  return path;
}

// Everything a refused change must leave as it was.
struct TSnapshot {
  std::string Text;
  std::vector<int> EndKinds;
  size_t UndoSteps;
  bool operator==(const TSnapshot&) const = default;
};

TSnapshot Snap(TFakeEditor& Editor) {
  TEditorScreenStrings& rows = *Editor.Rows();
  TSnapshot s{Editor.Lines().Text(), {}, rows.UndoObj().UndoList().size()};
  for (int i = 0; i < rows.Count(); ++i) s.EndKinds.push_back(rows.EndKind(i));
  return s;
}

class SizeLimits : public testing::TestWithParam<bool> {
 protected:
  // A document of "abc" CR LF "de" (7 bytes), wrapped at 20 or not, with
  // one edit in its history.
  void SetUp() override {
    editor_.Rows()->SetWordWrap(GetParam());
    editor_.Lines().SetTextStr("abc\r\nde");
    editor_.Rows()->ReplaceRows(1, 1, "de\r\n");
    ASSERT_EQ(editor_.Lines().Text(), "abc\r\nde\r\n");
    ASSERT_EQ(DocumentTextBytes(*editor_.Rows()), 9);
  }

  TFakeEditor editor_;
};

TEST_P(SizeLimits, TheLimitCountsTheTextAsTextReadsIt) {
  TEditorScreenStrings& rows = *editor_.Rows();
  rows.ReplaceRows(2, 0, "fgh");  // a last line without a line break
  EXPECT_EQ(DocumentTextBytes(rows), 12);
  EXPECT_EQ(static_cast<int64_t>(editor_.Lines().Text().size()), DocumentTextBytes(rows));
  struct TCase {
    const char* Text;
    int64_t Normalized, SetText;
  };
  for (const TCase& c :
       {TCase{"", 0, 0}, TCase{"a", 1, 3}, TCase{"a\r", 3, 3}, TCase{"a\nb", 4, 6},
        TCase{"\r\n\r\n", 4, 4}, TCase{"\n\r", 4, 4}, TCase{"ab\r\ncd\re", 9, 11}}) {
    EXPECT_EQ(NormalizedTextBytes(c.Text), c.Normalized) << c.Text;
    EXPECT_EQ(SetTextBytes(c.Text), c.SetText) << c.Text;
    editor_.Lines().SetTextStr(c.Text);
    EXPECT_EQ(static_cast<int64_t>(editor_.Lines().Text().size()), c.SetText) << c.Text;
  }
}

TEST_P(SizeLimits, SettingTheText) {
  TTextLimitForTesting limit(12);
  const TSnapshot before = Snap(editor_);
  // Four lines of one byte: 4 x 3 = 12 bytes, whatever breaks they have.
  EXPECT_THROW(editor_.Lines().SetTextStr("a\nb\nc\nd\ne"), ETextTooLarge);
  EXPECT_EQ(Snap(editor_), before);
  EXPECT_THROW(editor_.Lines().SetTextStr("a\rb\rc\rde"), ETextTooLarge);
  EXPECT_EQ(Snap(editor_), before);
  editor_.Lines().SetTextStr("a\nb\rc\r\nd");
  EXPECT_EQ(editor_.Lines().Text(), "a\r\nb\r\nc\r\nd\r\n");
}

TEST_P(SizeLimits, ReplaceRowsAndTheLineEdits) {
  TTextLimitForTesting limit(12);
  TEditorScreenStrings& rows = *editor_.Rows();
  const TSnapshot before = Snap(editor_);
  struct TCase {
    const char* Name;
    int First, Count;
    std::string Text;
  };
  // 9 bytes now; each edit below would make 13.
  const std::vector<TCase> refused = {
      {"AppendLine", 2, 0, "ab\n"},        // + "ab" CR LF (a lone LF counts 2)
      {"InsertBreaks", 0, 0, "\r\r"},      // + 2 lone CRs, 4 bytes
      {"ReplaceRow", 1, 1, "defghi\r\n"},  // "de" CR LF -> "defghi" CR LF
      {"ReplaceAll", 0, 2, "abcdefghijk\r\n"},
  };
  for (const TCase& c : refused) {
    EXPECT_THROW(rows.ReplaceRows(c.First, c.Count, c.Text), ETextTooLarge) << c.Name;
    EXPECT_EQ(Snap(editor_), before) << c.Name;
  }
  EXPECT_THROW(editor_.Lines().Add("abc"), ETextTooLarge);
  EXPECT_THROW(editor_.Lines().Insert(0, "abc"), ETextTooLarge);
  EXPECT_THROW(editor_.Lines().SetStrings(1, "defghi"), ETextTooLarge);
  EXPECT_EQ(Snap(editor_), before);
  EXPECT_EQ(editor_.CaretHides, 0) << "the caret is shown again";

  // Up to the limit exactly, and then nothing more: a byte typed at the
  // end of the last line is refused, one deleted makes room again.
  rows.ReplaceRows(1, 1, "defgh\r\n");
  EXPECT_EQ(editor_.Lines().Text(), "abc\r\ndefgh\r\n");
  EXPECT_THROW(rows.ReplaceRows(2, 0, "x"), ETextTooLarge);
  rows.ReplaceRows(0, 1, "ab\r\n");
  rows.ReplaceRows(2, 0, "x");
  EXPECT_EQ(editor_.Lines().Text(), "ab\r\ndefgh\r\nx");
  // Deleting is always possible.
  editor_.Lines().Delete(0);
  EXPECT_EQ(editor_.Lines().Text(), "defgh\r\nx");
}

TEST_P(SizeLimits, LoadingAFile) {
  TTextLimitForTesting limit(12);
  const TSnapshot before = Snap(editor_);
  struct TCase {
    const char* Name;
    std::string Bytes;
    bool Fits;
  };
  const std::vector<TCase> cases = {
      {"LoneLfsFit", "a\nb\nc\nd\n", true},     // 4 x 3 bytes
      {"LoneLfsPass", "a\nb\nc\nd\ne", false},  // + 1
      {"LoneCrsPass", "a\rb\rc\rde\r", false},  // 13
      {"LastLineFits", "abc\r\nde\r\nfgh", true},
      {"LastLinePasses", "abc\r\nde\r\nfghi", false},
      {"OneLongLine", std::string(20000, 'x'), false},  // across the 8,192-byte blocks
      {"CutAtEndOfFileByte", "abcdefghij\x1a" + std::string(20000, 'x'), true},
  };
  for (const TCase& c : cases) {
    const std::string path = TempFile(c.Bytes);
    if (c.Fits) {
      editor_.Lines().LoadFromFile(path);
      EXPECT_LE(static_cast<int64_t>(editor_.Lines().Text().size()), 12) << c.Name;
      EXPECT_EQ(editor_.Rows()->UndoObj().UndoList().size(), 0u) << c.Name;
      SetUp();
    } else {
      EXPECT_THROW(editor_.Lines().LoadFromFile(path), ETextTooLarge) << c.Name;
      EXPECT_EQ(Snap(editor_), before) << c.Name;
    }
    EXPECT_EQ(editor_.Lines().UpdateCount(), 0) << c.Name;
    std::remove(path.c_str());
  }
}

INSTANTIATE_TEST_SUITE_P(Wrap, SizeLimits, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "WrapOn" : "WrapOff";
                         });

// The row store holds no more than the limit either, whoever fills it, so
// its 32-bit offsets never wrap: a row that would pass it is refused and
// the store keeps its rows.
TEST(SizeLimitsStore, TheRowStoreRefusesPastTheLimit) {
  TTextLimitForTesting limit(10);
  TEditorStringList rows;
  rows.AddRow("abcdefgh", ekLineBreak);
  EXPECT_THROW(rows.AddRow("xyz", ekLineBreak), ETextTooLarge);
  EXPECT_THROW(rows.SetStrings(0, "abcdefghijk"), ETextTooLarge);
  EXPECT_THROW(rows.Insert(0, "xyz"), ETextTooLarge);
  EXPECT_EQ(rows.Count(), 1);
  EXPECT_EQ(rows.RowText(0), "abcdefgh");
  EXPECT_EQ(rows.Store().TotalBytes(), 8u);
  rows.SetStrings(0, "abcdefghij");
  EXPECT_EQ(rows.Store().TotalBytes(), 10u);
}

// The file loader alone: rows read before the refusal stay, as after a read
// error.
TEST(SizeLimitsStore, TheLoaderStopsAtTheLimit) {
  TTextLimitForTesting limit(8);
  const std::string path = TempFile("ab\ncd\nefgh\n");
  TEditorStringList rows;
  try {
    LoadRowsFromFile(path, rows);
    ADD_FAILURE() << "no ETextTooLarge";
  } catch (const ETextTooLarge& e) {
    EXPECT_GT(e.Bytes(), 8);
    EXPECT_NE(e.Message().find("more than the 8"), std::string::npos) << e.Message();
  }
  ASSERT_EQ(rows.Count(), 2);
  EXPECT_EQ(rows.RowText(1), "cd");
  std::remove(path.c_str());
}

TEST(SizeLimitsStore, TheProgramsMessageIsShiftJis) {
  // "テキストが大きすぎます。" and the limit in figures.
  const std::string message = kTextTooLargeMessage;
  EXPECT_EQ(message.rfind("\x83\x65\x83\x4c\x83\x58\x83\x67\x82\xaa\x91\xe5\x82\xab", 0), 0u);
  EXPECT_NE(message.find("2,147,483,647"), std::string::npos);
  EXPECT_EQ(kMaxTextBytes, 2147483647);
  EXPECT_EQ(MaxTextBytes(), kMaxTextBytes);
}

}  // namespace
}  // namespace tarn::test
