// The document tabs: untitled numbering, the reuse of an untouched untitled
// document by the first file, reopening a file that is already open, and
// which tab is active after one goes.
#include "app/core/document_tabs.h"

#include <memory>
#include <vector>

#include "app_fixture.h"
#include "editor/control/editor.h"
#include "editor/model/editor_strings.h"
#include "platform/window/popup_menu.h"

namespace tarn::testing {
namespace {

// Documents named relative to the scratch folder, the current folder here
// (names are Windows paths; a relative one has no folder part to cut).
class DocumentTabs : public AppTest {
 protected:
  // The old folder is saved in the initializer list, before the body changes the current one. The
  // three files differ in their breaks: LF, CR+LF and none at all.
  DocumentTabs() : FOldDir(std::filesystem::current_path()) {
    std::filesystem::current_path(Dir);
    WriteFile(A, "alpha\n");
    WriteFile(B, "beta\r\n");
    WriteFile(C, "gamma");
  }
  // The current folder belongs to the whole process, so it is put back before the base class is
  // torn down and later tests start where this one did.
  ~DocumentTabs() override { std::filesystem::current_path(FOldDir); }

  // The names come in tab order, so one comparison checks the number of tabs, their names and
  // their positions.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int i = 0; i < Tabs.Count(); ++i) names.push_back(Tabs.Tab(i).Name());
    return names;
  }

  // Counts the factory's calls, which shows whether a tab was really added or an existing one
  // reused. It is declared before Tabs because the factory writes to it.
  int EditorsMade = 0;
  TDocumentTabs Tabs{[this] {
    ++EditorsMade;
    return std::make_unique<TEditor>();
  }};
  const std::string A = "a.txt", B = "b.txt", C = "c.html";

 private:
  std::filesystem::path FOldDir;
};

TEST_F(DocumentTabs, UntitledDocumentsAreNumbered) {
  EXPECT_EQ(Tabs.ActiveIndex(), -1);
  // kUntitledName is a request for a new document, not the name it gets: the tab receives a
  // numbered name of its own.
  TDocumentTab* first = Tabs.OpenDocument(kUntitledName);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Name(), "無題 1");
  EXPECT_EQ(first->Caption(), "無題 1");
  EXPECT_EQ(first->FormatCode, TFormatCode());
  // An unchanged untitled document is no reason to reuse it for New.
  TDocumentTab* second = Tabs.OpenDocument(kUntitledName);
  EXPECT_EQ(second->Name(), "無題 2");
  EXPECT_EQ(Tabs.Count(), 2);
  EXPECT_EQ(Tabs.ActiveIndex(), 1);
  EXPECT_EQ(&Tabs.Active(), second);
  EXPECT_EQ(Tabs.UntitledCount(), 2);
  EXPECT_EQ(EditorsMade, 2);
}

TEST_F(DocumentTabs, TheFirstFileTakesOverTheUntouchedUntitledDocument) {
  Tabs.OpenDocument(kUntitledName);
  // The address is taken before the file is opened, so that it can be compared with the editor of
  // the tab afterwards.
  TEditor* untitledEditor = &Tabs.Active().Editor();
  TDocumentTab* a = Tabs.OpenDocument(A);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(Tabs.Count(), 1);
  EXPECT_EQ(&a->Editor(), untitledEditor) << "the same tab and editor";
  EXPECT_EQ(a->Name(), A);
  EXPECT_EQ(a->Caption(), "a.txt");
  EXPECT_EQ(a->Editor().Lines().Text(), "alpha\r\n");
  EXPECT_EQ(a->FormatCode, TFormatCode(fcSjis, lbLf));
  // Taking the file's name removes the tab from the untitled count. That is why the next new
  // document, opened further down, is number 1 again.
  EXPECT_EQ(Tabs.UntitledCount(), 0);

  // The tab of a.txt is unmodified too, but it has a file's name and so is not taken over: each
  // further file gets its own tab.
  Tabs.OpenDocument(B);
  Tabs.OpenDocument(C);
  EXPECT_EQ(Names(), (std::vector<std::string>{A, B, C})) << "three files, three tabs";
  EXPECT_EQ(Tabs.ActiveIndex(), 2);
  EXPECT_EQ(Tabs.OpenDocument(kUntitledName)->Name(), "無題 1") << "numbering starts again";
}

TEST_F(DocumentTabs, AChangedUntitledDocumentStays) {
  Tabs.OpenDocument(kUntitledName);
  // The flag alone decides. The text is still empty, yet the document no longer counts as
  // untouched.
  Tabs.Active().Editor().SetModified(true);
  Tabs.OpenDocument(A);
  EXPECT_EQ(Names(), (std::vector<std::string>{"無題 1", A}));
  EXPECT_EQ(Tabs.UntitledCount(), 1);
}

TEST_F(DocumentTabs, ANameThatIsNoFileOpensNothing) {
  Tabs.OpenDocument(kUntitledName);
  // A failed open must come back before anything is altered: the untouched untitled tab, which a
  // real file would take over, keeps its name, and no editor is made.
  EXPECT_EQ(Tabs.OpenDocument("missing.txt"), nullptr);
  EXPECT_EQ(Tabs.OpenDocument(".."), nullptr) << "a folder";
  EXPECT_EQ(Tabs.OpenDocument("無題 1"), nullptr) << "an untitled name is no file";
  EXPECT_EQ(Names(), (std::vector<std::string>{"無題 1"}));
  EXPECT_EQ(EditorsMade, 1);
}

TEST_F(DocumentTabs, AnOpenFileIsActivatedAndReadAgain) {
  Tabs.OpenDocument(A);
  Tabs.OpenDocument(B);
  // The new content also changes the break from LF to CR+LF, so the format check below shows that
  // FormatCode is refreshed together with the text.
  WriteFile("a.txt", "changed on disk\r\n");
  TDocumentTab* again = Tabs.OpenDocument(A);
  EXPECT_EQ(Tabs.Count(), 2);
  EXPECT_EQ(Tabs.ActiveIndex(), 0);
  EXPECT_EQ(again, &Tabs.Tab(0));
  EXPECT_EQ(again->Editor().Lines().Text(), "changed on disk\r\n");
  EXPECT_EQ(again->FormatCode, TFormatCode(fcSjis, lbCrLf));

  // The same file under another spelling of its name is another document.
  const std::string otherSpelling = "./a.txt";
  Tabs.OpenDocument(otherSpelling);
  EXPECT_EQ(Names(), (std::vector<std::string>{A, B, otherSpelling}));
}

TEST_F(DocumentTabs, AChangedDocumentIsReadAgainOnlyWhenConfirmed) {
  Tabs.OpenDocument(A);
  // The reference can be held through the whole test because each reopening reads into this same
  // tab and adds none.
  TDocumentTab& a = Tabs.Active();
  a.Editor().Lines().SetText("edited\r\n");
  a.Editor().SetModified(true);
  // The mark is set by this call and not by SetModified, so the flag has to be set first.
  a.MarkChanged();
  EXPECT_EQ(a.Caption(), "a.txt *");

  // With no OnConfirmReload handler a modified document is treated as if the user had declined.
  Tabs.OpenDocument(A);
  EXPECT_EQ(a.Editor().Lines().Text(), "edited\r\n") << "nobody asked: the edit stays";

  std::vector<std::string> asked;
  bool answer = false;
  // The answer is captured by reference, so changing the variable later changes the reply without
  // setting a new handler.
  Tabs.OnConfirmReload = [&](const TDocumentTab& tab) {
    asked.push_back(tab.Name());
    return answer;
  };
  Tabs.OpenDocument(A);
  EXPECT_EQ(a.Editor().Lines().Text(), "edited\r\n") << "declined";
  answer = true;
  Tabs.OpenDocument(A);
  EXPECT_EQ(a.Editor().Lines().Text(), "alpha\r\n");
  EXPECT_FALSE(a.Editor().Modified());
  EXPECT_EQ(a.Caption(), "a.txt") << "reading the file takes the mark away";
  // The handler is asked once for each of the two reopenings made since it was set, whether it
  // declines or agrees.
  EXPECT_EQ(asked, (std::vector<std::string>{A, A}));
}

TEST_F(DocumentTabs, TheChangeMarkNeedsAChange) {
  Tabs.OpenDocument(B);
  TDocumentTab& b = Tabs.Active();
  // On an unmodified document the call does nothing.
  b.MarkChanged();
  EXPECT_EQ(b.Caption(), "b.txt");
  b.Editor().SetModified(true);
  b.MarkChanged();
  b.MarkChanged();
  EXPECT_EQ(b.Caption(), "b.txt *") << "marked once";
  b.Editor().SetModified(false);
  b.MarkChanged();
  EXPECT_EQ(b.Caption(), "b.txt *") << "only a new name takes it away";
  // SetName builds the caption afresh from the file name without its folder, which also drops the
  // mark.
  b.SetName("C:\\docs\\saved.txt");
  EXPECT_EQ(b.Caption(), "saved.txt");
}

TEST_F(DocumentTabs, WithoutCodeConversionTheFormatStays) {
  Tabs.ConvertFileCode = false;
  Tabs.OpenDocument(kUntitledName);
  // EUC with CR is unlike what a.txt would give, Shift_JIS with LF. Setting it does not modify the
  // document, so the tab can still be taken over and pass its format on.
  Tabs.Active().FormatCode = TFormatCode(fcEuc, lbCr);
  Tabs.OpenDocument(A);
  EXPECT_EQ(Tabs.Active().FormatCode, TFormatCode(fcEuc, lbCr)) << "the taken-over tab's";
}

TEST_F(DocumentTabs, DeletingKeepsAnActiveTab) {
  struct TCase {
    const char* Name;
    int Active;
    int Deleted;
    int ActiveAfter;  // index after the deletion
  };
  // Deleting tab 1 of 0, 1, 2 moves the old tab 2 to index 1, so the active index stays while the
  // document changes. Deleting tab 0 with 2 active moves the index to 1 for the same document.
  const TCase cases[] = {
      {"the active middle tab: its right neighbour", 1, 1, 1},
      {"the active last tab: its left neighbour", 2, 2, 1},
      {"a tab before the active one", 2, 0, 1},
      {"a tab after the active one", 0, 2, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case needs three fresh tabs, so it uses a local object and not the fixture's.
    TDocumentTabs tabs([] { return std::make_unique<TEditor>(); });
    for (int i = 0; i < 3; ++i) tabs.OpenDocument(kUntitledName);
    tabs.SetActiveIndex(c.Active);
    const std::string activeName = tabs.Active().Name();
    tabs.Delete(c.Deleted);
    EXPECT_EQ(tabs.Count(), 2);
    EXPECT_EQ(tabs.ActiveIndex(), c.ActiveAfter);
    // When the active tab itself is deleted another document takes its place, so the name is
    // compared only in the other cases.
    if (c.Active != c.Deleted) {
      EXPECT_EQ(tabs.Active().Name(), activeName) << "the same document stays active";
    }
  }
}

TEST_F(DocumentTabs, TheLastTabGoneStartsTheNumbersAgain) {
  Tabs.OpenDocument(kUntitledName);
  Tabs.OpenDocument(kUntitledName);
  // Deleting from the end keeps the remaining index valid.
  Tabs.Delete(1);
  Tabs.Delete(0);
  EXPECT_EQ(Tabs.ActiveIndex(), -1);
  EXPECT_THROW(Tabs.Active(), EListError);
  EXPECT_THROW(Tabs.Delete(0), EListError);
  EXPECT_EQ(Tabs.OpenDocument(kUntitledName)->Name(), "無題 1");
  // One tab is open again, so 1 is the first index past the end.
  EXPECT_THROW(Tabs.SetActiveIndex(1), EListError);
  EXPECT_THROW(Tabs.Tab(-1), EListError);
}

}  // namespace
}  // namespace tarn::testing

namespace tarn::testing {
namespace {

TEST_F(DocumentTabs, TextAfterTheFirstEofByteIsLeftOutAndTheUserToldUnlessOnlyItWasThere) {
  std::vector<std::string> told;
  // The handler collects the message texts, so the test can count them.
  Headless.OnMessageBox = [&](const std::string& Text, const std::string&, uint32_t) {
    told.push_back(Text);
    return 1;
  };
  struct TCase {
    const char* Name;
    std::string Bytes;
    // Null means that the text is not compared, as for the long file, where only the absence of a
    // message matters.
    const char* Text;
    bool Told;
  };
  const std::string longText(100000, 'x');
  // The literal in after.txt is split because "\x1a" directly followed by "def" would be read as
  // one longer hex escape. In two.txt the second 0x1A counts as content after the first, so the
  // user is told.
  const TCase cases[] = {
      {"final.txt", "abc\r\n\x1a", "abc\r\n", false},
      {"none.txt", "abc\r\n", "abc\r\n", false},
      {"after.txt",
       "abc\r\n\x1a"
       "def\r\n",
       "abc\r\n", true},
      {"two.txt", "abc\x1a\x1a", "abc", true},
      {"lf.txt", "a\nb\nc\n\x1az", "a\r\nb\r\nc\r\n", true},
      {"long.txt", longText + "\x1a", nullptr, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // All cases share the list, so a message from the case before must not be counted again.
    told.clear();
    WriteFile(c.Name, c.Bytes);
    TDocumentTab* tab = Tabs.OpenDocument(c.Name);
    ASSERT_NE(tab, nullptr);
    if (c.Text) {
      EXPECT_EQ(tab->Editor().Lines().Text(), c.Text);
    }
    EXPECT_EQ(told.size(), c.Told ? 1u : 0u);
    // The size check above does not stop the test when it fails, so told[0] needs its own guard.
    if (c.Told && !told.empty()) {
      // Searching backwards from position 0 can match only at the start, so this tests that the
      // message begins with the file's name.
      EXPECT_EQ(told[0].rfind(std::string(c.Name) + " は 0x1A", 0), 0u);
    }
  }
}

}  // namespace
}  // namespace tarn::testing

namespace tarn::testing {
namespace {

// An editor that notes, as it goes, whether it still held a context menu.
class TMenuEditor : public TEditor {
 public:
  // The list is held by reference and written to during destruction, so it has to outlive every
  // editor made with it.
  TMenuEditor(TCreation Key, std::vector<TPopupMenu*>& Held) : TEditor(Key), FHeld(Held) {}
  // This body runs before the destructor of TEditor, so it records the menu still held when
  // destruction begins. Letting go inside the base destructor would be too late to show as null.
  ~TMenuEditor() override { FHeld.push_back(PopupMenu()); }

 private:
  std::vector<TPopupMenu*>& FHeld;
};

// The window's one context menu is given to every editor and outlives them
// all: each editor lets go of it before it goes, however its tab goes.
TEST_F(AppTest, AnEditorGoesWithoutTheSharedContextMenu) {
  // The menu and the list are declared before the tabs, so they are still there if the tabs are
  // destroyed on leaving the test.
  TPopupMenu shared;
  std::vector<TPopupMenu*> held;
  auto tabs = std::make_unique<TDocumentTabs>([&] {
    std::unique_ptr<TEditor> editor = TEditor::Create<TMenuEditor>(held);
    editor->SetPopupMenu(&shared);
    return editor;
  });
  tabs->OpenDocument(kUntitledName);
  tabs->OpenDocument(kUntitledName);
  // This proves that the menu was really set; without it the null checks below could pass for
  // editors that never had one.
  ASSERT_EQ(tabs->Tab(0).Editor().PopupMenu(), &shared);

  tabs->Delete(0);  // closed
  ASSERT_EQ(held.size(), 1u);
  EXPECT_EQ(held[0], nullptr);

  tabs->OpenDocument(kUntitledName);
  tabs.reset();  // the window going: every remaining editor
  // One entry comes from the closed tab and two from the editors still open, the one left over and
  // the one just added.
  ASSERT_EQ(held.size(), 3u);
  for (TPopupMenu* menu : held) EXPECT_EQ(menu, nullptr);
}

}  // namespace
}  // namespace tarn::testing
