// A new editor's defaults, its properties' setter rules and its window's
// creation parameters.
#include "editor/control/view/editor_screen.h"
#include "editor_fixture.h"

namespace tarn::test {
namespace {

using EditorLifecycle = EditorTest;

TEST_F(EditorLifecycle, ANewControlHasTheConstructionDefaults) {
  // Built directly and never placed, so the values read below are those of an editor without a
  // window.
  TEditor editor;
  EXPECT_EQ(editor.Width(), 185);
  EXPECT_EQ(editor.Height(), 89);
  EXPECT_EQ(editor.BorderStyle(), bsSingle);
  EXPECT_TRUE(editor.WantTabs);
  EXPECT_TRUE(editor.WantReturns);
  EXPECT_EQ(editor.ScrollBars(), ssNone);
  EXPECT_EQ(editor.Font().Name(), "FixedSys");
  EXPECT_EQ(editor.Font().Color(), clWindowText);
  EXPECT_FALSE(editor.ParentFont());
  EXPECT_EQ(editor.Color(), clWindow);
  EXPECT_FALSE(editor.ParentColor());
  EXPECT_EQ(editor.Cursor(), crIBeam);
  EXPECT_TRUE(editor.TabStop());
  EXPECT_FALSE(editor.ReadOnly());
  EXPECT_FALSE(editor.WordWrap());
  EXPECT_FALSE(editor.Modified());
  EXPECT_EQ(editor.RowCount(), 0);
  EXPECT_EQ(editor.Lines().Count(), 0);
  // The default is also the lowest limit the setter accepts.
  EXPECT_EQ(editor.UndoListMax(), 64);
  EXPECT_EQ(editor.View().Owner(), &editor);
  // The two settings work together: a sorted list with dupIgnore drops a word that is added a
  // second time.
  EXPECT_TRUE(editor.ReserveWordList().Sorted());
  EXPECT_EQ(editor.ReserveWordList().Duplicates(), dupIgnore);
  EXPECT_EQ(editor.Rows()->OwnerEditor(), &editor);
  EXPECT_NE(editor.Rows()->ParserClass(), nullptr);
  // Without a window every geometry field is 0.
  EXPECT_FALSE(editor.HandleAllocated());
  for (int value :
       {editor.FontHeight(), editor.ColWidth(), editor.VisibleRows(), editor.VisibleCols(),
        editor.LeftbarWidth(), editor.RulerHeight(), editor.MaxTopRow(), editor.HorzOffset()})
    EXPECT_EQ(value, 0);
  // The settings objects keep their own defaults.
  EXPECT_TRUE(editor.Caret().FreeCaret);
  EXPECT_EQ(editor.Margin().Left(), 19);
  EXPECT_EQ(editor.Margin().UnderlineHeight, 0);
}

TEST_F(EditorLifecycle, UndoListMaxKeepsAtLeast64) {
  // Values below 64, negative ones included, are raised to 64 and not rejected. The cases 63, 64
  // and 65 pin the boundary.
  const std::vector<std::pair<int, int>> cases = {{10, 64}, {-5, 64}, {63, 64},
                                                  {64, 64}, {65, 65}, {200, 200}};
  for (auto [value, stored] : cases) {
    // A fresh editor for each value, so that no case starts from the limit the previous one
    // stored.
    TEditor editor;
    editor.SetUndoListMax(value);
    EXPECT_EQ(editor.UndoListMax(), stored) << value;
    // The limit is visible in two places, the editor and the undo object of its rows, and both
    // must give the clamped value.
    EXPECT_EQ(editor.Rows()->UndoObj().UndoListMax(), stored) << "kept by the undo engine";
  }
}

TEST_F(EditorLifecycle, ReadOnlyIsRefusedWhileTheSelectionIsDragged) {
  auto owned = TEditor::Create<TTestEditor>();
  TTestEditor& editor = *owned;
  editor.FSelection.Select();
  // The drag state is built in steps: select, press, start the drag. The asserts stop the test if
  // a step is refused, since the checks below would then look at the wrong state.
  ASSERT_TRUE(editor.FSelection.Press());
  ASSERT_TRUE(editor.FSelection.StartDrag());
  // The refusal is silent. The setter returns nothing, so a caller learns of it only by reading
  // ReadOnly back.
  editor.SetReadOnly(true);
  EXPECT_FALSE(editor.ReadOnly());
  // Pressed inside the selection without dragging yet.
  editor.FSelection.Release();
  // A press alone does not block the change; the drag does.
  editor.FSelection.Press();
  editor.SetReadOnly(true);
  EXPECT_TRUE(editor.ReadOnly());
  editor.FSelection.StartDrag();
  // The refusal works in both directions: during a drag ReadOnly can be turned off no more than
  // on, so it stays true.
  editor.SetReadOnly(false);
  EXPECT_TRUE(editor.ReadOnly());
}

TEST_F(EditorLifecycle, ReadOnlyWithASelectionShowsTheDefaultCursor) {
  auto owned = TEditor::Create<TTestEditor>();
  TTestEditor& editor = *owned;
  Place(editor);
  // Neither this arrow nor the I-beam of a new editor equals the hand set below, so the final
  // check cannot pass on a cursor left over from before.
  editor.SetCursor(crArrow);
  editor.FSelection.Select();
  editor.Caret().Cursors().DefaultCursor = crHandPoint;
  editor.SetReadOnly(true);
  EXPECT_EQ(editor.Cursor(), crHandPoint);
}

TEST_F(EditorLifecycle, TheWindowStyleFollowsBorderAndScrollBars) {
  struct TCase {
    TBorderStyle Border;
    bool Ctl3D;
    TScrollStyle Bars;
    uint32_t Style;    // of WS_BORDER | WS_HSCROLL | WS_VSCROLL
    uint32_t ExStyle;  // of WS_EX_CLIENTEDGE
  };
  // With a border Ctl3D picks its kind, either the client edge in the extended style or WS_BORDER
  // in the style, and not both. With bsNone it has no effect. The scroll bar bits do not depend on
  // either.
  const std::vector<TCase> cases = {
      {bsSingle, true, ssNone, 0, WS_EX_CLIENTEDGE},
      {bsSingle, false, ssNone, WS_BORDER, 0},
      {bsNone, true, ssNone, 0, 0},
      {bsNone, false, ssHorizontal, WS_HSCROLL, 0},
      {bsNone, true, ssVertical, WS_VSCROLL, 0},
      {bsSingle, true, ssBoth, WS_HSCROLL | WS_VSCROLL, WS_EX_CLIENTEDGE},
  };
  for (const TCase& c : cases) {
    // The case number comes from the address of c inside the vector, so c has to stay a reference;
    // a copy would give a meaningless difference.
    SCOPED_TRACE(static_cast<int>(&c - cases.data()));
    TEditor editor;
    editor.SetBorderStyle(c.Border);
    editor.SetCtl3D(c.Ctl3D);
    editor.SetScrollBars(c.Bars);
    EXPECT_FALSE(editor.HandleAllocated()) << "the setters only store the values";
    // Placing the editor creates its window, and the stored values turn into style bits at that
    // point.
    Place(editor);
    const THeadlessWindow& w = Window(editor);
    // The mask leaves out style bits that this test says nothing about.
    EXPECT_EQ(w.Style() & (WS_BORDER | WS_HSCROLL | WS_VSCROLL), c.Style);
    EXPECT_EQ(w.ExStyle() & WS_EX_CLIENTEDGE, c.ExStyle);
    EXPECT_EQ(w.Params().WinClassName, "TEditor");
    EXPECT_EQ(w.ClassStyle() & (CS_HREDRAW | CS_VREDRAW), 0u) << "a resize does not repaint all";
  }
}

TEST_F(EditorLifecycle, ChangingTheFrameRecreatesTheWindow) {
  TEditor editor;
  Place(editor);
  // A recreated window gets another Id, so comparing Ids tells a real recreation from a change
  // that was merely stored.
  const uintptr_t first = Window(editor).Id();
  editor.SetBorderStyle(bsSingle);
  EXPECT_EQ(Window(editor).Id(), first) << "unchanged: nothing happens";
  editor.SetBorderStyle(bsNone);
  // The window is looked up anew after each change, since a reference taken earlier would belong
  // to the window that was replaced.
  EXPECT_NE(Window(editor).Id(), first);
  EXPECT_EQ(Window(editor).ExStyle() & WS_EX_CLIENTEDGE, 0u);
  const uintptr_t second = Window(editor).Id();
  // The value is stored although the window stays. It shows when the border comes back below, as
  // WS_BORDER and not as the client edge.
  editor.SetCtl3D(false);
  EXPECT_EQ(Window(editor).Id(), second) << "without a border Ctl3D changes nothing";
  editor.SetBorderStyle(bsSingle);
  EXPECT_EQ(Window(editor).Style() & WS_BORDER, static_cast<uint32_t>(WS_BORDER));
  const uintptr_t third = Window(editor).Id();
  editor.SetCtl3D(true);
  EXPECT_NE(Window(editor).Id(), third);
  EXPECT_EQ(Window(editor).ExStyle() & WS_EX_CLIENTEDGE, static_cast<uint32_t>(WS_EX_CLIENTEDGE));
  EXPECT_EQ(Window(editor).Style() & WS_BORDER, 0u);
}

TEST_F(EditorLifecycle, ScrollBarsShowAndHideOnceTheWindowExists) {
  TEditor editor;
  Place(editor);
  const int rowsWithout = editor.VisibleRows();
  const int colsWithout = editor.VisibleCols();
  editor.SetScrollBars(ssBoth);
  // This reference is used across the next SetScrollBars call, which shows and hides bars on the
  // existing window. The frame setters would replace the window instead.
  THeadlessWindow& w = Window(editor);
  EXPECT_TRUE(w.ScrollBarVisible(SB_HORZ));
  EXPECT_TRUE(w.ScrollBarVisible(SB_VERT));
  // The metrics make room for them (16 pixels each on the headless platform).
  EXPECT_EQ(editor.VisibleRows(), (300 - editor.TextTop() - 5 - 16) / editor.RowHeight());
  EXPECT_EQ(editor.VisibleCols(), (400 - editor.TextLeft() - 4 - 16) / 8);
  EXPECT_LT(editor.VisibleCols(), colsWithout);
  editor.SetScrollBars(ssVertical);
  EXPECT_FALSE(w.ScrollBarVisible(SB_HORZ));
  EXPECT_TRUE(w.ScrollBarVisible(SB_VERT));
  // The vertical bar takes width and no height, so with the horizontal bar gone the row count is
  // back at its first value.
  EXPECT_EQ(editor.VisibleRows(), rowsWithout);
}

TEST_F(EditorLifecycle, LoadedRewrapsAndClearsModified) {
  TEditor editor;
  editor.BeginLoading();
  editor.WrapOption().SetWrapByte(20);
  editor.SetWordWrap(true);
  // Put in while loading. Outside of loading a text change would leave Modified set, and Loaded
  // has to clear it.
  SetText(editor, std::string(50, 'a') + "\r\n");
  EXPECT_TRUE(editor.LoadingFromStream());
  editor.Loaded();
  EXPECT_FALSE(editor.LoadingFromStream());
  EXPECT_FALSE(editor.Modified());
  // The 50 letters become rows of 20, 20 and 10, while the text still counts as a single line.
  EXPECT_EQ(editor.RowCount(), 3) << "wrapped at 20 once loaded";
  EXPECT_EQ(editor.Lines().Count(), 1);
}

TEST_F(EditorLifecycle, DestroyingTheFocusedEditorTakesItsCaret) {
  {
    TEditor editor;
    PlaceFocused(editor);
    // Checked inside the block, because the editor's destructor runs at its end. Without a caret
    // here the check after it would prove nothing.
    ASSERT_NE(Headless.Caret(), nullptr);
  }
  EXPECT_EQ(Headless.Caret(), nullptr);
}

// A descendant whose factories must take part in its construction, made
// with TEditor::Create.
class TFactoryEditor : public TEditor {
 public:
  // The rows and the screen it makes.
  class TOwnRows : public TEditorScreenStrings {};
  class TCountingScreen : public TEditorScreen {
   public:
    using TEditorScreen::TEditorScreen;
    // Counts and does not call the base class, so this screen does none of its usual work on an
    // update.
    void Update() override { ++Updates; }
    int Updates = 0;
  };

  // Calls is kept by reference and must outlive the editor. It is bound after the TEditor part is
  // constructed, so the overrides below may run only once the constructors are done; Create calls
  // Initialize at that later point.
  TFactoryEditor(TCreation Key, std::vector<std::string>& Calls) : TEditor(Key), FCalls(Calls) {}
  // The cast holds because CreateScreen below makes exactly this type. It may be used only once
  // Initialize has filled FScreen.
  TCountingScreen& Screen() { return static_cast<TCountingScreen&>(*FScreen); }

 protected:
  // Recorded before the base is called, because the base then runs the three factories and their
  // names have to follow this one.
  void Initialize() override {
    FCalls.push_back("Initialize");
    TEditor::Initialize();
  }
  TCharSet DefaultDelimiters() override {
    FCalls.push_back("DefaultDelimiters");
    // The qualifier is needed: the bare name would find this member and call itself without end.
    TCharSet set = tarn::DefaultDelimiters();
    set.Exclude(' ');
    return set;
  }
  std::shared_ptr<TEditorScreenStrings> CreateRows() override {
    FCalls.push_back("CreateRows");
    return std::make_shared<TOwnRows>();
  }
  std::unique_ptr<TEditorScreen> CreateScreen() override {
    FCalls.push_back("CreateScreen");
    return std::make_unique<TCountingScreen>(*this);
  }

 private:
  std::vector<std::string>& FCalls;
};

TEST_F(EditorLifecycle, CreateRunsTheDescendantsFactories) {
  std::vector<std::string> calls;
  std::unique_ptr<TFactoryEditor> editor = TEditor::Create<TFactoryEditor>(calls);
  // The whole list is compared, so it checks the order and also that each function ran exactly
  // once.
  EXPECT_EQ(calls, (std::vector<std::string>{"Initialize", "DefaultDelimiters", "CreateRows",
                                             "CreateScreen"}));
  EXPECT_NE(dynamic_cast<TFactoryEditor::TOwnRows*>(editor->Rows()), nullptr);
  EXPECT_EQ(editor->Rows()->OwnerEditor(), editor.get());
  // The parts it made are the ones in use: the screen hears of changes and
  // the cell maps use its delimiters (a space is no delimiter).
  SetText(*editor, "a b\r\n");
  // A lower bound, because how many updates one text change causes is not fixed here.
  EXPECT_GE(editor->Screen().Updates, 1);
  // The plain editor in the next test gives "121" for the same text: the middle cell changes with
  // the space being a delimiter or not.
  EXPECT_EQ(editor->CellMap(0), "111");
  // The rest of the construction ran as for a plain editor.
  EXPECT_EQ(editor->Font().Name(), "FixedSys");
  EXPECT_NE(editor->Rows()->ParserClass(), nullptr);
}

TEST_F(EditorLifecycle, APlainEditorUsesTheDefaultFactories) {
  TEditor editor;
  SetText(editor, "a b\r\n");
  EXPECT_EQ(editor.CellMap(0), "121");
  // Comparing typeid demands the exact class, where a dynamic_cast would accept a descendant as
  // well.
  EXPECT_EQ(typeid(*editor.Rows()), typeid(TEditorScreenStrings));
}

}  // namespace
}  // namespace tarn::test
