// The File commands over headless editors: the save question and its
// answers, Close and Close All order and Cancel, Save As and the name taken
// only on success, and a save failing at each of its steps, which leaves
// the file's bytes, the document's change mark and no temporary file.
#include "app/core/document_commands.h"

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "app/core/document_file.h"
#include "app/core/parser_choice.h"
#include "app/core/save_file_system.h"
#include "app_fixture.h"
#include "editor/control/editor.h"
#include "editor/model/editor_strings.h"
#include "editor/settings/carrier/editor_prop.h"
#include "editor/settings/carrier/editor_prop_template.h"
#include "platform/portable/exceptions.h"

namespace tarn::testing {
namespace {

// Message box answers, numbered as the Win32 results IDYES, IDNO and IDCANCEL.
constexpr int kYes = 6, kNo = 7, kCancel = 2;

// The POSIX file system, failing at one chosen step (or writing short).
class TFailingFileSystem : public TSaveFileSystem {
 public:
  enum TStep { None, AtReadOnly, AtTemporary, AtWrite, AtShortWrite, AtFlush, AtClose, AtReplace };
  explicit TFailingFileSystem(TSaveFileSystem& Real) : FReal(Real) {}
  TStep FailAt = None;

  bool IsReadOnly(const std::string& Name) override {
    return FailAt == AtReadOnly || FReal.IsReadOnly(Name);
  }
  std::string CreateTemporary(const std::string& Target) override {
    // An empty name stands for a temporary file that could not be made; the real system is not
    // called, so nothing appears in the folder.
    return FailAt == AtTemporary ? std::string() : FReal.CreateTemporary(Target);
  }
  std::size_t Write(std::string_view Bytes) override {
    if (FailAt == AtWrite) return 0;
    // Half of the piece really is passed on (5 bytes of 10), so the caller gets a count below what
    // it asked for and leaves a partly written file to clear away.
    if (FailAt == AtShortWrite) return FReal.Write(Bytes.substr(0, Bytes.size() / 2));
    return FReal.Write(Bytes);
  }
  bool Flush() override { return FailAt != AtFlush && FReal.Flush(); }
  // The real close runs first: with the operands swapped, AtClose would skip it and leave the file
  // open while the caller goes on to remove it. Flush and Replace, in contrast, skip the real call
  // when they are to fail.
  bool Close() override { return FReal.Close() && FailAt != AtClose; }
  bool Replace(const std::string& T, const std::string& Target) override {
    return FailAt != AtReplace && FReal.Replace(T, Target);
  }
  // Removing has no failing step, so a leftover temporary file in a test comes from the code that
  // saves, not from this class.
  void Remove(const std::string& Name) override { FReal.Remove(Name); }

 private:
  // Not owned; it must outlive this object.
  TSaveFileSystem& FReal;
};

// Runs the commands without a user: tests queue replies in Answers and Chosen, the hooks hand them
// out front to back, and Asked and Proposed record what was shown. Each test starts with a.txt,
// b.txt and c.txt unchanged on disk and no failing step.
class DocumentCommands : public AppTest {
 protected:
  DocumentCommands() : FOldDir(std::filesystem::current_path()) {
    // The tests open files by bare names, which must resolve inside the scratch folder.
    std::filesystem::current_path(Dir);
    WriteFile("a.txt", "alpha\r\n");
    WriteFile("b.txt", "beta\r\n");
    WriteFile("c.txt", "gamma\r\n");
    Headless.OnMessageBox = [this](const std::string& Text, const std::string&, uint32_t) {
      Asked.push_back(Text);
      // With no reply queued a question is cancelled, so one that a test did not expect neither
      // saves nor discards anything.
      if (Answers.empty()) return kCancel;
      const int answer = Answers.front();
      Answers.pop_front();
      return answer;
    };
    Commands.OnSaveAsDialog = [this](const std::string& FileName, const std::string& Folder) {
      // The bar keeps an empty folder visible: "|a.txt" is no folder and the name a.txt.
      Proposed.push_back(Folder + "|" + FileName);
      // Left empty when nothing is queued, which the command takes as the dialog being cancelled.
      std::optional<std::string> chosen;
      if (!Chosen.empty()) {
        chosen = Chosen.front();
        Chosen.pop_front();
      }
      return chosen;
    };
    Commands.OnRefresh = [this] { ++Refreshes; };
    Previous = SetSaveFileSystem(&Failing);
  }
  ~DocumentCommands() override {
    // Must come before the members go: Failing is destroyed after this body, and the global
    // pointer would otherwise dangle.
    SetSaveFileSystem(Previous);
    // Leaves the scratch folder before the base class's destructor deletes it.
    std::filesystem::current_path(FOldDir);
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int i = 0; i < Tabs.Count(); ++i) names.push_back(Tabs.Tab(i).Name());
    return names;
  }
  void Edit(TDocumentTab& Tab, const std::string& Text) {
    Tab.Editor().Lines().SetText(Text);
    // Set after the text, so that the document counts as changed whatever SetText did to the flag.
    Tab.Editor().SetModified(true);
    Tab.MarkChanged();
  }
  // The files in the scratch folder, by name.
  std::vector<std::string> Files() const {
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(Dir))
      files.push_back(e.path().filename().string());
    // The directory iterator gives no particular order, and the tests compare whole lists.
    std::sort(files.begin(), files.end());
    return files;
  }

  TDocumentTabs Tabs{[] { return std::make_unique<TEditor>(); }};
  // Declared after Tabs because it is built from them and members are initialised in order of
  // declaration.
  TDocumentCommands Commands{Tabs};
  std::deque<int> Answers;
  std::vector<std::string> Asked;
  std::deque<std::string> Chosen;
  std::vector<std::string> Proposed;
  int Refreshes = 0;
  // Initialised before the constructor's body installs it, so SaveFileSystem() still gives the
  // former system here and Failing does not wrap itself.
  TFailingFileSystem Failing{SaveFileSystem()};
  TSaveFileSystem* Previous = nullptr;

 private:
  std::filesystem::path FOldDir;
};

using TNames = std::vector<std::string>;

TEST_F(DocumentCommands, CloseActivatesTheTabToTheRightElseTheOneBefore) {
  Tabs.OpenDocument("a.txt");
  Tabs.OpenDocument("b.txt");
  Tabs.OpenDocument("c.txt");
  // From a, b, c with b active, closing b lets c take index 1. Closing c leaves nothing to its
  // right, so a becomes active, and closing a leaves only the untitled document.
  Tabs.SetActiveIndex(1);
  Commands.Close();
  EXPECT_EQ(Names(), (TNames{"a.txt", "c.txt"}));
  EXPECT_EQ(Tabs.Active().Name(), "c.txt");
  Commands.Close();
  EXPECT_EQ(Tabs.Active().Name(), "a.txt") << "the last tab went: the one before";
  Commands.Close();
  EXPECT_EQ(Names(), (TNames{"無題 1"})) << "the last document gives an untitled one";
  EXPECT_TRUE(Asked.empty()) << "nothing was changed";
}

TEST_F(DocumentCommands, TheSaveQuestionYesSavesNoDiscardsCancelStops) {
  Tabs.OpenDocument("a.txt");
  Tabs.OpenDocument("b.txt");
  Edit(Tabs.Active(), "beta 2\r\n");
  Answers = {kCancel};
  EXPECT_THROW(Commands.Close(), EAbort);
  EXPECT_EQ(Names(), (TNames{"a.txt", "b.txt"}));
  EXPECT_EQ(Asked, TNames{"b.txt\nへの変更を保存しますか？"});
  EXPECT_EQ(Headless.Beeps(), std::vector<uint32_t>{0x20}) << "the question beep";

  // No new edit is needed: the cancelled Close left the tab open and its change mark set, so the
  // question comes again.
  Answers = {kYes};
  Commands.Close();
  EXPECT_EQ(ReadFile(Path("b.txt")), "beta 2\r\n");
  // The Close above removed the tab, so b.txt is opened afresh, now with the saved text, to try
  // the answer No.
  Tabs.OpenDocument("b.txt");
  Edit(Tabs.Active(), "lost\r\n");
  Answers = {kNo};
  Commands.Close();
  EXPECT_EQ(ReadFile(Path("b.txt")), "beta 2\r\n");
  EXPECT_EQ(Names(), (TNames{"a.txt"}));
}

TEST_F(DocumentCommands, CloseAllAsksFromTheLastTabAndACancelKeepsWhatIsLeft) {
  Tabs.OpenDocument("a.txt");
  Tabs.OpenDocument("b.txt");
  Tabs.OpenDocument("c.txt");
  // Only a and b are changed; c is closed first without a question, so two answers are enough.
  Edit(Tabs.Tab(0), "alpha 2\r\n");
  Edit(Tabs.Tab(1), "beta 2\r\n");
  Answers = {kNo, kCancel};  // b: discard; a: cancel
  EXPECT_THROW(Commands.CloseAll(), EAbort);
  EXPECT_EQ(Asked, (TNames{"b.txt\nへの変更を保存しますか？", "a.txt\nへの変更を保存しますか？"}));
  EXPECT_EQ(Names(), (TNames{"a.txt"})) << "the tabs closed before the cancel stay closed";
  EXPECT_EQ(ReadFile(Path("b.txt")), "beta\r\n");

  // The cancelled a.txt still holds its edit, so one more answer saves it, and closing the last
  // tab brings the untitled document.
  Answers = {kYes};
  Commands.CloseAll();
  EXPECT_EQ(ReadFile(Path("a.txt")), "alpha 2\r\n");
  EXPECT_EQ(Names(), (TNames{"無題 1"}));
}

TEST_F(DocumentCommands, AnUntitledDocumentIsSavedThroughSaveAsEvenWhenAFileHasItsName) {
  // A file on disk bears the untitled document's own name. Saving straight to that name would
  // overwrite it, so its bytes are checked again after the save.
  WriteFile("無題 1", "somebody's file\r\n");
  Tabs.OpenDocument(kUntitledName);
  Edit(Tabs.Active(), "new text\r\n");
  Chosen = {"new.html"};
  std::vector<std::string> renamed, saved;
  Commands.OnRenamed = [&](TDocumentTab& Tab) { renamed.push_back(Tab.Name()); };
  Commands.OnSaved = [&](const std::string& Name) {
    saved.push_back(Name);
    // Fails once the file is written. The save must stand all the same: Save does not throw, the
    // tab has its new name, and the error is only shown.
    throw Exception("the recent-files list cannot be written");
  };
  Commands.Save(Tabs.Active());
  EXPECT_EQ(Proposed, TNames{"|無題 1"}) << "no folder for an untitled document";
  EXPECT_EQ(ReadFile(Path("無題 1")), "somebody's file\r\n");
  EXPECT_EQ(ReadFile(Path("new.html")), "new text\r\n");
  EXPECT_EQ(Tabs.Active().Name(), "new.html");
  EXPECT_EQ(Tabs.Active().Caption(), "new.html");
  EXPECT_FALSE(Tabs.Active().Editor().Modified()) << "settled before the hook failed";
  EXPECT_EQ(renamed, TNames{"new.html"});
  EXPECT_EQ(saved, TNames{"new.html"});
  EXPECT_EQ(Headless.ShownErrors(), TNames{"the recent-files list cannot be written"});
}

TEST_F(DocumentCommands, SaveAsCancelledStopsAndAFailedSaveAsAsksAgain) {
  Tabs.OpenDocument("a.txt");
  Edit(Tabs.Active(), "alpha 2\r\n");
  // Chosen is empty here, so the dialog returns no name and the command aborts with the tab's name
  // unchanged.
  EXPECT_THROW(Commands.SaveAs(), EAbort);
  EXPECT_EQ(Proposed, TNames{"|a.txt"}) << "a relative name has no folder part";
  EXPECT_EQ(Tabs.Active().Name(), "a.txt");
  Failing.FailAt = TFailingFileSystem::AtWrite;
  Chosen = {Path("x.txt"), Path("y.txt")};
  int step = 0;
  Commands.OnSaveAsDialog = [&](const std::string&, const std::string&) {
    // The first call returns x.txt while writing still fails; the second lifts the failure before
    // returning y.txt. The change must happen inside the hook because both rounds run within one
    // SaveAs call.
    if (++step == 2) Failing.FailAt = TFailingFileSystem::None;
    std::optional<std::string> c = Chosen.front();
    Chosen.pop_front();
    return c;
  };
  Commands.SaveAs();
  EXPECT_EQ(step, 2) << "the dialog came again after the failure";
  EXPECT_EQ(Tabs.Active().Name(), Path("y.txt"));
  // The failed first try must leave nothing under x.txt, and a.txt keeps its old bytes because the
  // edit went to another name.
  EXPECT_FALSE(std::filesystem::exists(Path("x.txt")));
  EXPECT_EQ(ReadFile(Path("y.txt")), "alpha 2\r\n");
  EXPECT_EQ(ReadFile(Path("a.txt")), "alpha\r\n");
}

TEST_F(DocumentCommands, ASaveFailingAtAnyStepKeepsTheFileTheMarkAndNoTemporaryFile) {
  const std::string original = "alpha\r\n";
  struct TCase {
    TFailingFileSystem::TStep Step;
    const char* Reason;
  };
  const TCase cases[] = {
      {TFailingFileSystem::AtReadOnly, "読み取り専用"},
      {TFailingFileSystem::AtTemporary, "一時ファイル"},
      {TFailingFileSystem::AtWrite, "書き込めません"},
      {TFailingFileSystem::AtShortWrite, "書き込めません"},
      {TFailingFileSystem::AtFlush, "書き出せません"},
      {TFailingFileSystem::AtClose, "閉じられません"},
      {TFailingFileSystem::AtReplace, "置き換えられません"},
  };
  Tabs.OpenDocument("a.txt");
  TDocumentTab& a = Tabs.Active();
  // 3 << 20 is 3145728 letters; with CR and LF the file has 3145730 bytes, the size checked after
  // the final save.
  Edit(a, std::string(3 << 20, 'x') + "\r\n");  // several pieces
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Reason);
    Failing.FailAt = c.Step;
    // The failure report goes through the same message box hook as the questions, so after
    // clearing, exactly one entry must appear for each step.
    Asked.clear();
    EXPECT_THROW(Commands.Save(a), EAbort) << "the command that asked stops";
    EXPECT_EQ(ReadFile(Path("a.txt")), original);
    EXPECT_EQ(Files(), (TNames{"a.txt", "b.txt", "c.txt"})) << "no temporary file left";
    // The edit is not lost by the failure: flag and caption mark both stay, so the same document
    // can be tried again with the next step.
    EXPECT_TRUE(a.Editor().Modified());
    EXPECT_EQ(a.Caption(), "a.txt *");
    ASSERT_EQ(Asked.size(), 1u);
    // A search with rfind from position 0 can match only there, so this checks that the message
    // begins with the text.
    EXPECT_EQ(Asked[0].rfind("a.txt に保存できませんでした。\n", 0), 0u) << Asked[0];
    EXPECT_NE(Asked[0].find(c.Reason), std::string::npos) << Asked[0];
  }
  // A Close that asked stops too: the tab stays.
  Failing.FailAt = TFailingFileSystem::AtFlush;
  // The first answer accepts the save question, the second closes the box that reports the failed
  // save.
  Answers = {kYes, kYes};
  EXPECT_THROW(Commands.Close(), EAbort);
  EXPECT_EQ(Names(), (TNames{"a.txt"}));
  Failing.FailAt = TFailingFileSystem::None;
  Commands.Save(a);
  EXPECT_EQ(ReadFile(Path("a.txt")).size(), (3u << 20) + 2);
  EXPECT_EQ(a.Caption(), "a.txt");
  EXPECT_EQ(Files(), (TNames{"a.txt", "b.txt", "c.txt"}));
}

TEST_F(DocumentCommands, ReloadAsksForAChangedDocumentAndReloadAllGoesOnPastAFailedFile) {
  Tabs.OpenDocument("a.txt");
  Tabs.OpenDocument("b.txt");
  Edit(Tabs.Active(), "beta 2\r\n");
  // Unlike a cancelled Close, No makes Reload return without throwing, and the edit stays.
  Answers = {kNo};
  Commands.Reload();
  EXPECT_EQ(Tabs.Active().Editor().Lines().Text(), "beta 2\r\n");
  EXPECT_EQ(Asked, TNames{"ファイル b.txt の編集内容は失われます。\n\n読み直しますか？"});

  WriteFile("a.txt", "alpha on disk\r\n");
  // The file must exist while it is opened and be gone when ReloadAll reaches it. Its tab is the
  // active one, at index 2, so the final index 0 shows that ReloadAll moves the active tab.
  Tabs.OpenDocument("c.txt");
  std::filesystem::remove(Path("c.txt"));  // skipped silently
  Asked.clear();
  // A single answer: were b.txt's edit asked about separately, that question would be cancelled
  // and also show up in Asked.
  Answers = {kYes};
  Commands.ReloadAll();
  EXPECT_EQ(Asked, TNames{"すべてのファイルを読み直しますか？"});
  EXPECT_EQ(Tabs.Tab(0).Editor().Lines().Text(), "alpha on disk\r\n");
  EXPECT_EQ(Tabs.Tab(1).Editor().Lines().Text(), "beta\r\n") << "one question covers all";
  EXPECT_EQ(Tabs.ActiveIndex(), 0);
}

// The first New gives 無題 1; the second must not reuse it although it is empty and unchanged, and
// takes the next number.
TEST_F(DocumentCommands, NewOnAnUnchangedUntitledDocumentStillMakesASecond) {
  Commands.New();
  Commands.New();
  EXPECT_EQ(Names(), (TNames{"無題 1", "無題 2"}));
}

TEST(ParserChoice, IsHtmlFileByTheExtensionOfTheFileNamePart) {
  struct TCase {
    const char* Name;
    const char* Extensions;
    bool Html;
  };
  // The extension starts after the last dot of the file name alone: the dot in the folder dir.x
  // does not count, and a.tar.gz has gz. Letter case is ignored. In Shift_JIS the second byte of 表
  // is 5C, the backslash's code, so the path must be split by whole characters.
  const TCase cases[] = {
      {"C:\\dir.x\\readme", kDefaultHtmlExtensions, false},
      {"C:\\dir\\INDEX.HTM", kDefaultHtmlExtensions, true},
      {"a.Html", kDefaultHtmlExtensions, true},
      {"a.txt", kDefaultHtmlExtensions, false},
      {"C:\\表.htm", kDefaultHtmlExtensions, true},
      {"C:\\表.txt", kDefaultHtmlExtensions, false},
      {"a.htm", "txt;;htm", true},
      {"a.", "txt;;htm", true},   // an empty piece matches a lone dot
      {"a.", "txt;htm;", false},  // a trailing ";" adds no empty piece
      {"a.htm", "", false},
      {"a.tar.gz", "gz", true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(IsHtmlFile(c.Name, c.Extensions), c.Html);
  }
}

// The three values differ from one another in both the code and the line-break style, so a mix-up
// in either part shows.
TEST(FormatCodeText, NamesCodeAndStyle) {
  EXPECT_STREQ(FormatCodeText(TFormatCode::FromValue(0)), "Shift JIS [CR+LF]");
  EXPECT_STREQ(FormatCodeText(TFormatCode::FromValue(4)), "JIS [CR]");
  EXPECT_STREQ(FormatCodeText(TFormatCode::FromValue(8)), "EUC [LF]");
}

}  // namespace
}  // namespace tarn::testing

namespace tarn::testing {
namespace {

// Needs the fixture for the headless platform that the editor lives on; the files are not used.
class SelectParserTest : public AppTest {};

TEST_F(SelectParserTest, HtmlGetsTheTagColourPlainTextShowsBracketsAsText) {
  TEditorProp prop;
  ApplyTemplateDefaults(prop);
  // Set after the template defaults, which could otherwise overwrite it; the unusual value makes
  // the font colour easy to tell from the others.
  prop.Font().SetColor(0x123456);
  TEditor editor;
  // Turned off beforehand so that the check below can tell whether SelectParser touches it.
  editor.SetWordWrap(false);
  SelectParser(editor, prop, true);
  // Stops the test here if there are fewer than two items, since Items(1) is read next.
  ASSERT_GE(editor.View().Brackets().Count(), 2);
  EXPECT_EQ(editor.View().Colors().Reserve().Color(),
            editor.View().Brackets().Items(1)->ItemColor().Color());
  EXPECT_FALSE(editor.WordWrap()) << "the wrap mode keeps the editor's wrapping";
  // The same editor is switched over, so the tag colour set by the HTML call must be replaced by
  // the font's colour.
  SelectParser(editor, prop, false);
  EXPECT_EQ(editor.View().Colors().Reserve().Color(), 0x123456);
  // Checks the first four bracket items, or fewer if the view has fewer; the index is printed on
  // failure.
  for (int i = 0; i < 4 && i < editor.View().Brackets().Count(); ++i)
    EXPECT_EQ(editor.View().Brackets().Items(i)->ItemColor().Color(), 0x123456) << i;
}

}  // namespace
}  // namespace tarn::testing
