// A control with and without its window: creation, destruction, parents.
#include "headless_fixture.h"
#include "platform/portable/exceptions.h"

namespace tarn::testing {
namespace {

using Lifecycle = HeadlessTest;

TEST_F(Lifecycle, WithoutAWindowEveryWindowOperationIsANoOp) {
  TRecordingControl control;
  // No parent is set, so nothing here creates a window. The stored bounds still answer the size
  // queries: 185 by 89 comes back as the client size.
  control.SetBounds(3, 4, 185, 89);
  EXPECT_FALSE(control.HandleAllocated());
  EXPECT_EQ(control.WindowHandle(), nullptr);
  EXPECT_FALSE(control.Showing());
  EXPECT_EQ(control.ClientWidth(), 185) << "the outer size stands in for the client size";
  EXPECT_EQ(control.ClientHeight(), 89);
  EXPECT_FALSE(control.CreateSystemCaret(2, 16));
  EXPECT_FALSE(control.ShowSystemCaret());
  EXPECT_EQ(control.SystemCaretPos(), (TPoint{0, 0}));
  TScrollInfo info;
  // The scroll info is filled in properly, so the results 0 and false come from the lack of a
  // window and not from an empty request.
  info.fMask = SIF_ALL;
  info.nMax = 10;
  EXPECT_EQ(control.SetScrollInfo(SB_VERT, info), 0);
  EXPECT_FALSE(control.GetScrollInfo(SB_VERT, info));
  EXPECT_EQ(control.ScrollWindowEx(0, 10, nullptr, nullptr, SW_INVALIDATE), TRect{});
  EXPECT_FALSE(control.Focused());
  control.SetFocus();
  control.Invalidate();
  control.Update();
  control.ImmSetOpenStatus(true);
  EXPECT_FALSE(control.ImmGetOpenStatus());
  EXPECT_EQ(control.ImmGetCompositionStringA(GCS_RESULTSTR), "");
  EXPECT_FALSE(control.Canvas().HandleAllocated());
  control.Canvas().FillRect(Rect(0, 0, 10, 10));  // nothing to draw on
  EXPECT_EQ(control.Canvas().TextMetrics(), TTextMetric{});
  // The fixture's constructor creates the form's window, which is the one counted here; none of
  // the calls above may have created another as a side effect.
  EXPECT_TRUE(Headless.Windows().size() == 1u) << "only the form has a window";
  EXPECT_TRUE(Headless.CaretCalls().empty());
}

TEST_F(Lifecycle, AChildControlNeedsAParentWindow) {
  TRecordingControl control;
  // Creating directly and creating on demand both refuse with the same exception, and the control
  // stays without a handle after the first failure.
  EXPECT_THROW(control.CreateHandle(), EInvalidOperation);
  EXPECT_FALSE(control.HandleAllocated());
  EXPECT_THROW(control.HandleNeeded(), EInvalidOperation);
}

TEST_F(Lifecycle, ParentingToAFormWithAWindowCreatesTheWindowWithTheCreationParams) {
  // The control gets a class name of its own because the first window of a class fixes the class
  // style. Under a shared name the redraw bits removed below could still be present.
  TRecordingControl control("TNoRedraw");
  control.ExtraStyle = WS_BORDER | WS_VSCROLL;
  control.ExtraExStyle = WS_EX_CLIENTEDGE;
  control.RemovedClassStyle = CS_HREDRAW | CS_VREDRAW;
  control.SetTabStop(true);
  control.SetBounds(7, 8, 185, 89);
  // The form already has its window, so this call creates the control's window at once. All
  // settings that should reach the creation params have to be made before it.
  control.SetParent(&Form);
  ASSERT_TRUE(control.HandleAllocated());
  THeadlessWindow& w = Window(control);
  EXPECT_EQ(w.ParentWindow(), HeadlessWindowOf(Form));
  EXPECT_EQ(w.Params().WinClassName, "TNoRedraw");
  // With both redraw bits removed, CS_DBLCLKS is what remains of the control's class style. The
  // next line checks that the registered class agrees with the params.
  EXPECT_EQ(w.Params().ClassStyle, static_cast<uint32_t>(CS_DBLCLKS));
  EXPECT_EQ(w.ClassStyle(), static_cast<uint32_t>(CS_DBLCLKS));
  // WS_TABSTOP comes from SetTabStop, WS_BORDER and WS_VSCROLL from ExtraStyle, and the remaining
  // bits from the control's own defaults.
  EXPECT_EQ(w.Style(),
            WS_CHILD | WS_CLIPSIBLINGS | WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_VSCROLL);
  EXPECT_EQ(w.ExStyle(), WS_EX_CLIENTEDGE);
  EXPECT_EQ(w.BoundsRect(), Bounds(7, 8, 185, 89));
  EXPECT_TRUE(w.ScrollBarVisible(SB_VERT));
  EXPECT_FALSE(w.ScrollBarVisible(SB_HORZ));
  EXPECT_TRUE(control.Showing());
}

TEST_F(Lifecycle, AHiddenControlGetsItsWindowWhenShown) {
  TRecordingControl control;
  // Hiding has to come before SetParent: a visible control would get its window there, since the
  // form already has one.
  control.Hide();
  control.SetBounds(0, 0, 50, 50);
  control.SetParent(&Form);
  EXPECT_FALSE(control.HandleAllocated());
  control.Show();
  EXPECT_TRUE(control.HandleAllocated());
  control.Hide();
  EXPECT_TRUE(control.HandleAllocated()) << "hiding keeps the window";
  EXPECT_FALSE(control.Showing());
  EXPECT_FALSE(Window(control).Visible());
}

TEST_F(Lifecycle, AFormCreatesTheWindowsOfItsVisibleChildren) {
  // Unlike the fixture's form, this one has no window yet, so SetParent records the relation
  // without creating anything.
  TForm form;
  TRecordingControl shown, hidden;
  hidden.Hide();
  shown.SetParent(&form);
  hidden.SetParent(&form);
  EXPECT_FALSE(shown.HandleAllocated());
  // The request goes up to the form and then down again to its visible children. The hidden child
  // is passed over on the way down.
  shown.HandleNeeded();  // creates the form first
  EXPECT_TRUE(form.HandleAllocated());
  EXPECT_TRUE(shown.HandleAllocated());
  EXPECT_FALSE(hidden.HandleAllocated());
  EXPECT_FALSE(shown.Showing()) << "the form itself is hidden";
}

TEST_F(Lifecycle, DestroyingTheParentWindowDestroysTheChildWindowsFirstToLast) {
  TForm form;
  form.HandleNeeded();
  TRecordingControl parent, child;
  parent.SetParent(&form);
  child.SetParent(&parent);
  ASSERT_TRUE(child.HandleAllocated());
  // The handlers below write into this vector by reference, and it is declared after the controls,
  // so it is destroyed before them.
  std::vector<std::string> order;
  parent.OnMessage = [&](const TMessage& m) {
    if (m.Msg == WM_DESTROY) order.push_back("parent destroy");
    if (m.Msg == WM_NCDESTROY) order.push_back("parent ncdestroy");
  };
  child.OnMessage = [&](const TMessage& m) {
    if (m.Msg == WM_DESTROY) order.push_back("child destroy");
    if (m.Msg == WM_NCDESTROY) order.push_back("child ncdestroy");
  };
  // The messages nest: the parent hears WM_DESTROY first, then the child goes through both of its
  // messages, and the parent's WM_NCDESTROY closes the sequence. A parent may thus still rely on
  // its child windows while it handles WM_DESTROY.
  parent.DestroyHandle();
  EXPECT_EQ(order, (std::vector<std::string>{"parent destroy", "child destroy", "child ncdestroy",
                                             "parent ncdestroy"}));
  EXPECT_FALSE(parent.HandleAllocated());
  EXPECT_FALSE(child.HandleAllocated());
  EXPECT_EQ(child.Parent(), &parent) << "the child object keeps its parent";
  // The handlers must go before the test ends. The windows created again below are destroyed with
  // the controls, after the vector is gone, and a handler still set would write into it.
  parent.OnMessage = child.OnMessage = nullptr;

  // Recreating the parent brings the child's window back.
  parent.HandleNeeded();
  // Nothing asked the child for a window; it returns because the child object kept its parent and
  // is visible.
  EXPECT_TRUE(child.HandleAllocated());
  EXPECT_EQ(Window(child).ParentWindow(), HeadlessWindowOf(parent));
}

TEST_F(Lifecycle, DestroyingAControlObjectDetachesItFromItsParentAndChildren) {
  // The parent lives on the heap so that it can be destroyed while its child object still exists.
  auto parent = std::make_unique<TRecordingControl>();
  TRecordingControl child;
  parent->SetParent(&Form);
  child.SetParent(parent.get());
  ASSERT_EQ(Form.ControlCount(), 1);
  parent.reset();
  EXPECT_EQ(Form.ControlCount(), 0);
  // A parent pointer left in place would dangle, so the child ends up without a parent and, as its
  // window went too, without a handle.
  EXPECT_EQ(child.Parent(), nullptr);
  EXPECT_FALSE(child.HandleAllocated());
  EXPECT_EQ(Headless.Windows().size(), 1u);
}

TEST_F(Lifecycle, RecreateWndMakesANewWindowWithTheCurrentParams) {
  TRecordingControl control;
  Place(control, 0, 0, 100, 50);
  // The id is copied out because RecreateWnd destroys the window; a reference taken from Window
  // would not outlast the call.
  const uintptr_t first = Window(control).Id();
  control.ExtraStyle = WS_HSCROLL;
  control.RecreateWnd();
  ASSERT_TRUE(control.HandleAllocated());
  EXPECT_NE(Window(control).Id(), first);
  EXPECT_TRUE(Window(control).Style() & WS_HSCROLL);
  // Place caused the first creation and RecreateWnd the second, while the single WM_NCDESTROY
  // belongs to the first window.
  EXPECT_EQ(control.CreateWndCount, 2);
  EXPECT_EQ(control.Count(WM_NCDESTROY), 1);
}

TEST_F(Lifecycle, AControlCannotBecomeItsOwnAncestor) {
  TRecordingControl a, b;
  b.SetParent(&a);
  // With b already under a, putting a under b would close a loop. The shorter loop, a control
  // under itself, is refused as well, and both refusals leave the parent of a unset.
  EXPECT_THROW(a.SetParent(&b), EInvalidOperation);
  EXPECT_THROW(a.SetParent(&a), EInvalidOperation);
  EXPECT_EQ(a.Parent(), nullptr);
}

TEST_F(Lifecycle, AFailedCreateMessageLeavesNoWindow) {
  TRecordingControl control;
  // Answering WM_CREATE with -1 refuses the window, as in Win32. The window already exists by
  // then, which is why the control still receives one WM_NCDESTROY.
  control.Answers[WM_CREATE] = -1;
  control.SetBounds(0, 0, 50, 50);
  EXPECT_THROW(control.SetParent(&Form), Exception);
  EXPECT_FALSE(control.HandleAllocated());
  EXPECT_EQ(control.Count(WM_NCDESTROY), 1);
  control.Answers.clear();
  // No second SetParent is needed: the parent stays assigned although the call threw. Without a
  // parent this line would throw EInvalidOperation.
  control.HandleNeeded();
  EXPECT_TRUE(control.HandleAllocated());
}

TEST_F(Lifecycle, WindowPositionChangesUpdateTheStoredBounds) {
  TRecordingControl control;
  Place(control, 0, 0, 100, 50);
  // A change made by the system (not through SetBounds) still reaches the properties.
  Window(control).SetBounds(Bounds(4, 5, 60, 30));
  EXPECT_EQ(control.BoundsRect(), Bounds(4, 5, 60, 30));
  // The size given is that of the client area, so the outer bounds have to follow from it and both
  // client getters must return it exactly.
  control.SetClientSize(80, 40);
  EXPECT_EQ(control.ClientWidth(), 80);
  EXPECT_EQ(control.ClientHeight(), 40);
}

}  // namespace
}  // namespace tarn::testing
