// What the single-instance hand-over relies on without a window: the command
// line split safely for Shift_JIS, the record a second start sends and how
// the running one reads it, and opens kept while a command runs.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/core/command_line.h"
#include "app/core/deferred_opens.h"
#include "app/core/forwarded_open.h"

namespace tarn::testing {
namespace {

using TArgs = std::vector<std::string>;

TEST(CommandLine, SplitsLikeTheRuntimeButKeepsDoubleByteCharactersWhole) {
  struct TCase {
    const char* Line;
    TArgs Args;
  };
  const TCase cases[] = {
      {"tarn.exe", {}},
      {"\"C:\\Program Files\\tarn.exe\"", {}},
      {"\"C:\\Program Files\\tarn.exe\" a.txt", {"a.txt"}},
      {"tarn.exe   a.txt\tb.txt  ", {"a.txt", "b.txt"}},
      {"tarn.exe \"C:\\My Documents\\a.txt\"", {"C:\\My Documents\\a.txt"}},
      {"tarn.exe C:\\dir\\a.txt", {"C:\\dir\\a.txt"}},
      // Backslashes before a quote: 2n give n and the quote groups, 2n+1 a literal quote.
      {"tarn.exe a\\\\\"b c\"", {"a\\b c"}},
      {"tarn.exe a\\\"b", {"a\"b"}},
      {"tarn.exe \"a\"\"b\"", {"a\"b"}},
      {"tarn.exe \"\"", {""}},
      // 表 (95 5C) and ソ (83 5C) before the closing quote: their trail byte is no backslash.
      {"tarn.exe \"C:\\data\\表\"", {"C:\\data\\表"}},
      {"tarn.exe \"C:\\ソ\" \"b.txt\"", {"C:\\ソ", "b.txt"}},
      {"\"C:\\表\\tarn.exe\" 予定表.txt", {"予定表.txt"}},
      {"tarn.exe 日本語.txt 漢字", {"日本語.txt", "漢字"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Line);
    EXPECT_EQ(SplitCommandLine(c.Line), c.Args);
  }
}

TEST(ForwardedOpen, TheRecordCarriesTheCountAndTheFirstArgumentWithItsNul) {
  const TForwardedOpen none = MakeForwardedOpen({});
  EXPECT_EQ(none.Count, 0u);
  EXPECT_EQ(none.Payload, std::string(1, '\0'));
  const TForwardedOpen two = MakeForwardedOpen({"C:\\a.txt", "C:\\b.txt"});
  EXPECT_EQ(two.Count, 2u);
  EXPECT_EQ(two.Payload, std::string("C:\\a.txt") + '\0');
}

TEST(ForwardedOpen, TheReceiverReadsAtMostTheSizeGivenAndOpensOnlyOneNamedFile) {
  const std::string name = "C:\\表.txt";
  const std::string withNul = name + '\0';
  struct TCase {
    const char* What;
    uint32_t Count;
    const char* Data;
    std::size_t Size;
    std::optional<std::string> Expected;
  };
  const char unterminated[] = {'a', 'b', 'c', 'X', 'Y'};  // no NUL within the first 3
  const TCase cases[] = {
      {"one argument", 1, withNul.data(), withNul.size(), name},
      {"no NUL: the size ends it", 1, unterminated, 3, "abc"},
      {"NUL before the end", 1, "ab\0cd", 5, "ab"},
      {"no argument", 0, "\0", 1, std::nullopt},
      {"two arguments", 2, withNul.data(), withNul.size(), std::nullopt},
      {"null data", 1, nullptr, 10, std::nullopt},
      {"empty data", 1, withNul.data(), 0, std::nullopt},
      {"empty name", 1, "\0", 1, std::nullopt},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    EXPECT_EQ(ForwardedFileName(c.Count, c.Data, c.Size), c.Expected);
  }
}

TEST(DeferredOpens, OpensAtOnceWhenIdleAndAfterTheOutermostCommandOtherwise) {
  std::vector<std::string> opened;
  TDeferredOpens opens([&](const std::string& Name) { opened.push_back(Name); });
  opens.Request("a");
  EXPECT_EQ(opened, TArgs{"a"});
  {
    TDeferredOpens::TCommand closeAll(opens);
    {
      TDeferredOpens::TCommand save(opens);
      opens.Request("b");  // arrives during the save question
      opens.Request("c");
    }
    EXPECT_EQ(opened, TArgs{"a"}) << "nothing opens inside the outer command";
    EXPECT_EQ(opens.Pending(), (TArgs{"b", "c"}));
  }
  EXPECT_EQ(opened, (TArgs{"a", "b", "c"}));
  EXPECT_FALSE(opens.Busy());
}

TEST(DeferredOpens, AnOpenArrivingDuringAnOpenWaitsForItAndACancelKeepsTheRest) {
  std::vector<std::string> opened;
  TDeferredOpens* self = nullptr;
  TDeferredOpens opens([&](const std::string& Name) {
    opened.push_back(Name);
    if (Name == "a") self->Request("nested");
  });
  self = &opens;
  opens.Request("a");
  EXPECT_EQ(opened, (TArgs{"a", "nested"}));

  // A command that ends by an exception leaves the kept names for the next one.
  opened.clear();
  try {
    TDeferredOpens::TCommand command(opens);
    opens.Request("kept");
    throw std::runtime_error("cancelled");
  } catch (const std::runtime_error&) {
  }
  EXPECT_TRUE(opened.empty());
  { TDeferredOpens::TCommand next(opens); }
  EXPECT_EQ(opened, TArgs{"kept"});
}

}  // namespace
}  // namespace tarn::testing
