// THeadlessWindow: creation and destruction, default handling, geometry.
#include "platform/headless/headless_window.h"

#include <algorithm>

#include "platform/headless/headless_platform.h"
#include "platform/portable/exceptions.h"
#include "platform/portable/messages.h"
#include "platform/window/win_control.h"

namespace tarn {

// The surface starts at 0 by 0 and no window exists yet. Create gives it its size, and until then
// Send and Post do nothing.
THeadlessWindow::THeadlessWindow(THeadlessPlatform& Platform, TWinControl& Control)
    : FPlatform(Platform), FControl(Control), FSurface(Platform, 0, 0, false) {}

THeadlessWindow::~THeadlessWindow() {
  // A window object released without DestroyWindow must not stay registered.
  if (FExists) {
    // From here Send and Post drop everything, so the control gets no WM_DESTROY or WM_NCDESTROY
    // on this path.
    FExists = false;
    if (FParent) {
      auto& siblings = FParent->FChildren;
      siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    // Children are not destroyed here, only cut loose, so that none keeps a pointer to a parent
    // that is gone.
    for (THeadlessWindow* child : FChildren) child->FParent = nullptr;
    FPlatform.WindowDestroyed(*this);
  }
}

THeadlessWindow* HeadlessWindowOf(const TWinControl& Control) {
  return dynamic_cast<THeadlessWindow*>(Control.WindowHandle());
}

// Calls the control's window procedure directly and returns the result it left in the message. A
// window that does not exist answers 0, which Create would read as a refused WM_NCCREATE.
LRESULT THeadlessWindow::Send(uint32_t Msg, WPARAM WParam, LPARAM LParam) {
  if (!FExists) return 0;
  TMessage message{Msg, WParam, LParam, 0};
  FControl.MainWndProc(message);
  return message.Result;
}

void THeadlessWindow::Post(uint32_t Msg, WPARAM WParam, LPARAM LParam) {
  if (FExists) FPlatform.Post(*this, Msg, WParam, LParam);
}

// --- Creation and destruction ---------------------------------------------

void THeadlessWindow::Create(const TCreateParams& Params, TWindowHandle* Parent) {
  if (FExists) return;
  // A parent of another backend becomes null here, so a WS_CHILD window under it is refused below,
  // before any state has changed.
  auto* parent = dynamic_cast<THeadlessWindow*>(Parent);
  if ((Params.Style & WS_CHILD) && !parent)
    throw Exception("Cannot create a child window without a parent window");
  FParams = Params;
  FClassStyle = FPlatform.RegisterClassStyle(Params.WinClassName, Params.ClassStyle);
  FStyle = Params.Style;
  FCaption = Params.Caption;
  FParent = parent;
  FBounds = Bounds(Params.X, Params.Y, (std::max)(Params.Width, 0), (std::max)(Params.Height, 0));
  FHorz = {};
  FVert = {};
  // The bars must be set before ComputeClient runs, since a visible bar takes its width or height
  // off the client area.
  FHorz.Known = FHorz.Visible = (FStyle & WS_HSCROLL) != 0;
  FVert.Known = FVert.Visible = (FStyle & WS_VSCROLL) != 0;
  FId = FPlatform.NextWindowId();
  // Set before the first message and before IsWindowVisible is asked, as both give up on a window
  // that does not exist.
  FExists = true;
  if (FParent) FParent->FChildren.push_back(this);
  FPlatform.Register(*this);
  const TRect client = ComputeClient();
  FSurface.Resize(client.Width(), client.Height());
  FSurface.SetShowing(IsWindowVisible());

  // A 0 from WM_NCCREATE stops WM_CREATE from being sent at all. Destroy may end with the control
  // releasing this object, so only the throw follows it.
  if (Send(WM_NCCREATE) == 0 || Send(WM_CREATE) == -1) {
    Destroy();
    throw Exception("Error creating window");
  }
  // Noted before the two messages go out, so that a position change made by their handlers is
  // compared with these values.
  FReportedWidth = client.Width();
  FReportedHeight = client.Height();
  FReportedPos = FBounds.TopLeft();
  Send(WM_SIZE, SIZE_RESTORED, MakeLParam(client.Width(), client.Height()));
  Send(WM_MOVE, 0, MakeLParam(FBounds.Left, FBounds.Top));
  // A handler above may have destroyed the window, hence the second look at FExists.
  if (FExists && IsWindowVisible()) InvalidateWhole(true);
}

// Works in two passes over the tree. For a parent P with a child C the order is WM_DESTROY to P,
// WM_DESTROY to C, WM_NCDESTROY to C, WM_NCDESTROY to P. FDestroying makes a second call from one
// of the handlers return at once.
void THeadlessWindow::Destroy() {
  if (!FExists || FDestroying) return;
  // DestroyWindow hides the window first, which moves the focus away from it.
  if (Visible()) SetVisible(false);
  SendDestroy();
  FinishDestroy();
}

void THeadlessWindow::SendDestroy() {
  FDestroying = true;
  FPlatform.WindowDestroyed(*this);
  Send(WM_DESTROY);
  // A copy, because a handler may change FChildren during the loop.
  const std::vector<THeadlessWindow*> children = FChildren;
  for (THeadlessWindow* child : children) child->SendDestroy();
}

void THeadlessWindow::FinishDestroy() {
  // Each child takes itself out of FChildren as it finishes, so the loop has to run over a copy.
  const std::vector<THeadlessWindow*> children = FChildren;
  for (THeadlessWindow* child : children) child->FinishDestroy();
  // Must go out while FExists is still true, or Send would drop it.
  Send(WM_NCDESTROY);
  FExists = false;
  FDestroying = false;
  if (FParent) {
    auto& siblings = FParent->FChildren;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  FParent = nullptr;
  FUpdate.clear();
  // Last: the control may release this object now.
  FControl.HandleDestroyed();
}

// --- Default handling -------------------------------------------------------

void THeadlessWindow::DefaultWindowProc(TMessage& Message) {
  Message.Result = 0;
  switch (Message.Msg) {
    case WM_NCCREATE:
      Message.Result = 1;
      return;
    case WM_SETREDRAW: {
      // Stored first, because the walk below asks IsWindowVisible, which reads this switch here
      // and in every parent.
      FRedraw = Message.WParam != 0;
      // Switching redraw off validates the window and its children.
      struct TApply {
        static void Showing(THeadlessWindow& w, bool Validate) {
          if (Validate) {
            w.FUpdate.clear();
            w.FEraseNeeded = false;
          }
          w.FSurface.SetShowing(w.IsWindowVisible());
          for (THeadlessWindow* c : w.FChildren) Showing(*c, Validate);
        }
      };
      // Switching redraw back on only refreshes the surfaces. It invalidates nothing, so a repaint
      // has to be asked for separately.
      TApply::Showing(*this, !FRedraw);
      return;
    }
    case WM_WINDOWPOSCHANGED: {
      const TRect client = ComputeClient();
      // Each value is stored before its message is sent, so a nested change from the handler does
      // not report it twice. A move from (10,10) to (20,10) at the same size sends WM_MOVE alone.
      if (FBounds.TopLeft() != FReportedPos) {
        FReportedPos = FBounds.TopLeft();
        Send(WM_MOVE, 0, MakeLParam(FBounds.Left, FBounds.Top));
      }
      if (client.Width() != FReportedWidth || client.Height() != FReportedHeight) {
        FReportedWidth = client.Width();
        FReportedHeight = client.Height();
        Send(WM_SIZE, SIZE_RESTORED, MakeLParam(client.Width(), client.Height()));
      }
      return;
    }
    // An empty paint still validates the region. Without it the window would go on needing a
    // paint.
    case WM_PAINT: {
      TRect area;
      BeginPaint(area);
      EndPaint();
      return;
    }
    case WM_CLOSE:
      Destroy();
      return;
    case WM_RBUTTONUP: {
      const TPoint screen = ClientToScreen({LoSigned(Message.LParam), HiSigned(Message.LParam)});
      Send(WM_CONTEXTMENU, FId, MakeLParam(screen.X, screen.Y));
      return;
    }
    case WM_SETCURSOR:
      if (LoWord(static_cast<std::uintptr_t>(Message.LParam)) == HTCLIENT) FPlatform.ApplyCursor(0);
      return;
    case WM_NCHITTEST:
      Message.Result = HTCLIENT;
      return;
    case WM_MOUSEWHEEL:
      // A child passes the wheel to its parent, as the system does.
      if ((FStyle & WS_CHILD) && FParent)
        Message.Result = FParent->Send(Message.Msg, Message.WParam, Message.LParam);
      return;
    case WM_MOUSEACTIVATE:
      Message.Result = 1;  // MA_ACTIVATE
      return;
    case WM_IME_COMPOSITION:
      if (Message.LParam & GCS_RESULTSTR) {
        const std::string result = ImmGetCompositionStringA(GCS_RESULTSTR);
        // One WM_IME_CHAR per character; the headless system's code page is 932.
        for (std::size_t i = 0; i < result.size(); ++i) {
          const auto lead = static_cast<unsigned char>(result[i]);
          // A lead byte at the very end of the string has no partner and goes out alone. The bytes
          // 82 A0 41 give two characters, 0x82A0 and 0x41.
          const bool pair = ((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC)) &&
                            i + 1 < result.size();
          const WPARAM ch =
              pair ? (static_cast<WPARAM>(lead) << 8) | static_cast<unsigned char>(result[++i])
                   : lead;
          Post(WM_IME_CHAR, ch, 1);
        }
      }
      return;
    case WM_IME_CHAR:
      // 0x82A0 is posted as 0x82 and then 0xA0, while 0x41 takes only the second post.
      if (Message.WParam > 0xFF) Post(WM_CHAR, (Message.WParam >> 8) & 0xFF, Message.LParam);
      Post(WM_CHAR, Message.WParam & 0xFF, Message.LParam);
      return;
    default:
      return;
  }
}

// --- Geometry -----------------------------------------------------------

int THeadlessWindow::Frame() const {
  int frame = 0;
  // The order matters: a window with a caption and a thick frame has the WS_DLGFRAME and WS_BORDER
  // bits too, and must get the thick frame's width.
  if (FStyle & WS_THICKFRAME)
    frame = FPlatform.GetSystemMetrics(SM_CXFRAME);
  else if (FStyle & WS_DLGFRAME)
    frame = FPlatform.GetSystemMetrics(SM_CXDLGFRAME);
  else if (FStyle & WS_BORDER)
    frame = FPlatform.GetSystemMetrics(SM_CXBORDER);
  if (FParams.ExStyle & WS_EX_CLIENTEDGE) frame += FPlatform.GetSystemMetrics(SM_CXEDGE);
  return frame;
}

int THeadlessWindow::TopInset() const {
  // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so both bits are required. A test for
  // non-zero would give a caption to a window with a plain border.
  return Frame() +
         ((FStyle & WS_CAPTION) == WS_CAPTION ? FPlatform.GetSystemMetrics(SM_CYCAPTION) : 0);
}

TRect THeadlessWindow::ComputeClient() const {
  const int frame = Frame();
  // The frame counts on both sides. With a width of 200, a frame of 4 and a vertical bar of 16,
  // the client is 176 wide.
  int width = FBounds.Width() - 2 * frame;
  int height = FBounds.Height() - TopInset() - frame;
  if (FVert.Visible) width -= FPlatform.GetSystemMetrics(SM_CXVSCROLL);
  if (FHorz.Visible) height -= FPlatform.GetSystemMetrics(SM_CYHSCROLL);
  return Rect(0, 0, (std::max)(width, 0), (std::max)(height, 0));
}

TRect THeadlessWindow::ClientRect() {
  return ComputeClient();
}

TPoint THeadlessWindow::ClientToScreen(TPoint P) {
  // Bounds are relative to the parent's client area, so the origin climbs through the parents up
  // to the screen. With a parent client origin of (100,50) and a frameless child at (10,20), the
  // point (1,2) becomes (111,72).
  TPoint origin{FBounds.Left + Frame(), FBounds.Top + TopInset()};
  if (FParent) origin = FParent->ClientToScreen(origin);
  return {P.X + origin.X, P.Y + origin.Y};
}

TPoint THeadlessWindow::ScreenToClient(TPoint P) {
  const TPoint origin = ClientToScreen({0, 0});
  return {P.X - origin.X, P.Y - origin.Y};
}

void THeadlessWindow::SetBounds(const TRect& Bounds) {
  if (!FExists) return;
  TRect bounds = Bounds;
  // An inverted rectangle collapses to zero size at its left or top edge.
  bounds.Right = (std::max)(bounds.Right, bounds.Left);
  bounds.Bottom = (std::max)(bounds.Bottom, bounds.Top);
  if (bounds == FBounds) return;
  // Has to be taken before FBounds changes, since Reposition compares the old client size with the
  // new one.
  const TRect oldClient = ComputeClient();
  FBounds = bounds;
  Reposition(oldClient);
}

void THeadlessWindow::Reposition(const TRect& OldClient) {
  const TRect client = ComputeClient();
  FSurface.Resize(client.Width(), client.Height());
  if (IsWindowVisible()) {
    const uint32_t cls = FClassStyle;
    const bool wider = client.Width() != OldClient.Width();
    const bool taller = client.Height() != OldClient.Height();
    if ((wider && (cls & CS_HREDRAW)) || (taller && (cls & CS_VREDRAW))) {
      InvalidateWhole(true);
    } else {
      // Growing from 100x50 to 120x60 adds (100,0,120,60) and (0,50,120,60), which share the
      // corner. Shrinking adds nothing.
      if (client.Width() > OldClient.Width())
        AddUpdate(Rect(OldClient.Width(), 0, client.Width(), client.Height()), true);
      if (client.Height() > OldClient.Height())
        AddUpdate(Rect(0, OldClient.Height(), client.Width(), client.Height()), true);
    }
  }
  // Sent even when the client size is unchanged; the default handling decides whether WM_MOVE or
  // WM_SIZE follows.
  Send(WM_WINDOWPOSCHANGED);
}

void THeadlessWindow::SetVisible(bool Visible) {
  if (!FExists || Visible == this->Visible()) return;
  if (Visible)
    FStyle |= WS_VISIBLE;
  else
    FStyle &= ~WS_VISIBLE;
  Send(WM_SHOWWINDOW, Visible ? 1 : 0, 0);
  if (!Visible) {
    // Hiding the focus window (or one holding it) gives the focus to the parent.
    for (THeadlessWindow* w = FPlatform.FocusWindow(); w; w = w->FParent)
      if (w == this) {
        FPlatform.SetFocusWindow(FParent);
        break;
      }
  }
  // Visibility of every descendant's surface follows.
  struct TUpdateShowing {
    static void Apply(THeadlessWindow& w) {
      w.FSurface.SetShowing(w.IsWindowVisible());
      for (THeadlessWindow* c : w.FChildren) Apply(*c);
    }
  };
  TUpdateShowing::Apply(*this);
  // Under a hidden parent nothing is invalidated, although the window's own style now says
  // visible.
  if (Visible && IsWindowVisible()) InvalidateWhole(true);
}

bool THeadlessWindow::IsWindowVisible() const {
  if (!FExists || !Visible() || !FRedraw) return false;
  // One hidden parent, or one with redraw off, makes its whole subtree count as not visible.
  return !FParent || FParent->IsWindowVisible();
}

}  // namespace tarn
