// The Windows constants the program uses (message numbers, key codes, system
// colour and metric indexes, cursor ids, style bits, drawing and input-method
// flags), written with their documented values so that portable code and the
// headless tests can use them without <windows.h>. The class library's own
// component messages (CM_*) are defined here as well.
//
// Each group is one list; the Windows build checks every entry against
// <windows.h> (platform/win32/constants_check.cpp). When <windows.h> is already
// included in a translation unit, its macros stand in for the groups it
// defines, with the same values. So: always write these names unqualified
// (WM_SIZE, never tarn::WM_SIZE), since a macro of the same name may be in scope.
#pragma once

#include <cstdint>

/* Window messages, edit-control messages and their argument values (winuser.h). */
#define TARN_WINUSER_MESSAGES(X)                                        \
  X(WM_NULL, 0x0000)                                                    \
  X(WM_CREATE, 0x0001)                                                  \
  X(WM_DESTROY, 0x0002)                                                 \
  X(WM_MOVE, 0x0003)                                                    \
  X(WM_SIZE, 0x0005)                                                    \
  X(WM_ACTIVATE, 0x0006)                                                \
  X(WM_SETFOCUS, 0x0007)                                                \
  X(WM_KILLFOCUS, 0x0008)                                               \
  X(WM_ENABLE, 0x000A)                                                  \
  X(WM_SETREDRAW, 0x000B)                                               \
  X(WM_SETTEXT, 0x000C)                                                 \
  X(WM_GETTEXT, 0x000D)                                                 \
  X(WM_GETTEXTLENGTH, 0x000E)                                           \
  X(WM_PAINT, 0x000F)                                                   \
  X(WM_CLOSE, 0x0010)                                                   \
  X(WM_QUIT, 0x0012)                                                    \
  X(WM_ERASEBKGND, 0x0014)                                              \
  X(WM_SHOWWINDOW, 0x0018)                                              \
  X(WM_CANCELMODE, 0x001F)                                              \
  X(WM_SETCURSOR, 0x0020)                                               \
  X(WM_MOUSEACTIVATE, 0x0021)                                           \
  X(WM_GETMINMAXINFO, 0x0024)                                           \
  X(WM_SETFONT, 0x0030)                                                 \
  X(WM_GETFONT, 0x0031)                                                 \
  X(WM_WINDOWPOSCHANGING, 0x0046)                                       \
  X(WM_WINDOWPOSCHANGED, 0x0047)                                        \
  X(WM_COPYDATA, 0x004A)                                                \
  X(WM_CONTEXTMENU, 0x007B)                                             \
  X(WM_NCCREATE, 0x0081)                                                \
  X(WM_NCDESTROY, 0x0082)                                               \
  X(WM_NCCALCSIZE, 0x0083)                                              \
  X(WM_NCHITTEST, 0x0084)                                               \
  X(WM_GETDLGCODE, 0x0087)                                              \
  X(WM_NCLBUTTONDOWN, 0x00A1)                                           \
  X(WM_NCRBUTTONDOWN, 0x00A4)                                           \
  X(WM_NCMBUTTONDOWN, 0x00A7)                                           \
  X(WM_KEYFIRST, 0x0100)                                                \
  X(WM_KEYDOWN, 0x0100)                                                 \
  X(WM_KEYUP, 0x0101)                                                   \
  X(WM_CHAR, 0x0102)                                                    \
  X(WM_DEADCHAR, 0x0103)                                                \
  X(WM_SYSKEYDOWN, 0x0104)                                              \
  X(WM_SYSKEYUP, 0x0105)                                                \
  X(WM_SYSCHAR, 0x0106)                                                 \
  X(WM_SYSDEADCHAR, 0x0107)                                             \
  X(WM_IME_STARTCOMPOSITION, 0x010D)                                    \
  X(WM_IME_ENDCOMPOSITION, 0x010E)                                      \
  X(WM_IME_COMPOSITION, 0x010F)                                         \
  X(WM_IME_KEYLAST, 0x010F)                                             \
  X(WM_COMMAND, 0x0111)                                                 \
  X(WM_SYSCOMMAND, 0x0112)                                              \
  X(WM_TIMER, 0x0113)                                                   \
  X(WM_HSCROLL, 0x0114)                                                 \
  X(WM_VSCROLL, 0x0115)                                                 \
  X(WM_INITMENUPOPUP, 0x0117)                                           \
  X(WM_MOUSEFIRST, 0x0200)                                              \
  X(WM_MOUSEMOVE, 0x0200)                                               \
  X(WM_LBUTTONDOWN, 0x0201)                                             \
  X(WM_LBUTTONUP, 0x0202)                                               \
  X(WM_LBUTTONDBLCLK, 0x0203)                                           \
  X(WM_RBUTTONDOWN, 0x0204)                                             \
  X(WM_RBUTTONUP, 0x0205)                                               \
  X(WM_RBUTTONDBLCLK, 0x0206)                                           \
  X(WM_MBUTTONDOWN, 0x0207)                                             \
  X(WM_MBUTTONUP, 0x0208)                                               \
  X(WM_MBUTTONDBLCLK, 0x0209)                                           \
  X(WM_MOUSEWHEEL, 0x020A)                                              \
  X(WM_CAPTURECHANGED, 0x0215)                                          \
  X(WM_DROPFILES, 0x0233)                                               \
  X(WM_IME_SETCONTEXT, 0x0281)                                          \
  X(WM_IME_NOTIFY, 0x0282)                                              \
  X(WM_IME_CONTROL, 0x0283)                                             \
  X(WM_IME_COMPOSITIONFULL, 0x0284)                                     \
  X(WM_IME_SELECT, 0x0285)                                              \
  X(WM_IME_CHAR, 0x0286)                                                \
  X(WM_IME_KEYDOWN, 0x0290)                                             \
  X(WM_IME_KEYUP, 0x0291)                                               \
  X(WM_CUT, 0x0300)                                                     \
  X(WM_COPY, 0x0301)                                                    \
  X(WM_PASTE, 0x0302)                                                   \
  X(WM_CLEAR, 0x0303)                                                   \
  X(WM_UNDO, 0x0304)                                                    \
  X(WM_USER, 0x0400)                                                    \
  X(WM_APP, 0x8000)                                                     \
  /* Edit-control messages. */                                          \
  X(EM_GETSEL, 0x00B0)                                                  \
  X(EM_SETSEL, 0x00B1)                                                  \
  X(EM_SCROLL, 0x00B5)                                                  \
  X(EM_LINESCROLL, 0x00B6)                                              \
  X(EM_SCROLLCARET, 0x00B7)                                             \
  X(EM_GETMODIFY, 0x00B8)                                               \
  X(EM_SETMODIFY, 0x00B9)                                               \
  X(EM_GETLINECOUNT, 0x00BA)                                            \
  X(EM_LINEINDEX, 0x00BB)                                               \
  X(EM_LINELENGTH, 0x00C1)                                              \
  X(EM_REPLACESEL, 0x00C2)                                              \
  X(EM_GETLINE, 0x00C4)                                                 \
  X(EM_LIMITTEXT, 0x00C5)                                               \
  X(EM_CANUNDO, 0x00C6)                                                 \
  X(EM_UNDO, 0x00C7)                                                    \
  X(EM_LINEFROMCHAR, 0x00C9)                                            \
  X(EM_EMPTYUNDOBUFFER, 0x00CD)                                         \
  X(EM_GETFIRSTVISIBLELINE, 0x00CE)                                     \
  X(EM_SETREADONLY, 0x00CF)                                             \
  X(EM_POSFROMCHAR, 0x00D6)                                             \
  X(EM_CHARFROMPOS, 0x00D7)                                             \
  /* WM_SIZE kinds. */                                                  \
  X(SIZE_RESTORED, 0)                                                   \
  X(SIZE_MINIMIZED, 1)                                                  \
  X(SIZE_MAXIMIZED, 2)                                                  \
  /* Scroll bars: which bar, request codes of WM_VSCROLL/WM_HSCROLL. */ \
  X(SB_HORZ, 0)                                                         \
  X(SB_VERT, 1)                                                         \
  X(SB_CTL, 2)                                                          \
  X(SB_BOTH, 3)                                                         \
  X(SB_LINEUP, 0)                                                       \
  X(SB_LINELEFT, 0)                                                     \
  X(SB_LINEDOWN, 1)                                                     \
  X(SB_LINERIGHT, 1)                                                    \
  X(SB_PAGEUP, 2)                                                       \
  X(SB_PAGELEFT, 2)                                                     \
  X(SB_PAGEDOWN, 3)                                                     \
  X(SB_PAGERIGHT, 3)                                                    \
  X(SB_THUMBPOSITION, 4)                                                \
  X(SB_THUMBTRACK, 5)                                                   \
  X(SB_TOP, 6)                                                          \
  X(SB_LEFT, 6)                                                         \
  X(SB_BOTTOM, 7)                                                       \
  X(SB_RIGHT, 7)                                                        \
  X(SB_ENDSCROLL, 8)                                                    \
  /* SCROLLINFO masks. */                                               \
  X(SIF_RANGE, 0x0001)                                                  \
  X(SIF_PAGE, 0x0002)                                                   \
  X(SIF_POS, 0x0004)                                                    \
  X(SIF_DISABLENOSCROLL, 0x0008)                                        \
  X(SIF_TRACKPOS, 0x0010)                                               \
  X(SIF_ALL, 0x0017)                                                    \
  /* ScrollWindowEx flags. */                                           \
  X(SW_SCROLLCHILDREN, 0x0001)                                          \
  X(SW_INVALIDATE, 0x0002)                                              \
  X(SW_ERASE, 0x0004)                                                   \
  /* Mouse-message key flags (wParam). */                               \
  X(MK_LBUTTON, 0x0001)                                                 \
  X(MK_RBUTTON, 0x0002)                                                 \
  X(MK_SHIFT, 0x0004)                                                   \
  X(MK_CONTROL, 0x0008)                                                 \
  X(MK_MBUTTON, 0x0010)                                                 \
  /* WM_GETDLGCODE results. */                                          \
  X(DLGC_WANTARROWS, 0x0001)                                            \
  X(DLGC_WANTTAB, 0x0002)                                               \
  X(DLGC_WANTALLKEYS, 0x0004)                                           \
  X(DLGC_HASSETSEL, 0x0008)                                             \
  X(DLGC_WANTCHARS, 0x0080)                                             \
  /* Hit-test codes. */                                                 \
  X(HTNOWHERE, 0)                                                       \
  X(HTCLIENT, 1)                                                        \
  /* Message-beep kinds. */                                             \
  X(MB_OK, 0x0000)                                                      \
  X(MB_ICONHAND, 0x0010)                                                \
  X(MB_ICONQUESTION, 0x0020)                                            \
  X(MB_ICONEXCLAMATION, 0x0030)                                         \
  X(MB_ICONASTERISK, 0x0040)                                            \
  /* Clipboard formats. */                                              \
  X(CF_TEXT, 1)                                                         \
  X(CF_OEMTEXT, 7)                                                      \
  X(CF_UNICODETEXT, 13)

/* Window styles, extended styles and class styles (winuser.h). */
#define TARN_WINUSER_STYLES(X)        \
  X(WS_OVERLAPPED, 0x00000000u)       \
  X(WS_POPUP, 0x80000000u)            \
  X(WS_CHILD, 0x40000000u)            \
  X(WS_MINIMIZE, 0x20000000u)         \
  X(WS_VISIBLE, 0x10000000u)          \
  X(WS_DISABLED, 0x08000000u)         \
  X(WS_CLIPSIBLINGS, 0x04000000u)     \
  X(WS_CLIPCHILDREN, 0x02000000u)     \
  X(WS_MAXIMIZE, 0x01000000u)         \
  X(WS_CAPTION, 0x00C00000u)          \
  X(WS_BORDER, 0x00800000u)           \
  X(WS_DLGFRAME, 0x00400000u)         \
  X(WS_VSCROLL, 0x00200000u)          \
  X(WS_HSCROLL, 0x00100000u)          \
  X(WS_SYSMENU, 0x00080000u)          \
  X(WS_THICKFRAME, 0x00040000u)       \
  X(WS_MINIMIZEBOX, 0x00020000u)      \
  X(WS_MAXIMIZEBOX, 0x00010000u)      \
  X(WS_TABSTOP, 0x00010000u)          \
  X(WS_OVERLAPPEDWINDOW, 0x00CF0000u) \
  X(WS_EX_ACCEPTFILES, 0x00000010u)   \
  X(WS_EX_CLIENTEDGE, 0x00000200u)    \
  X(CS_VREDRAW, 0x0001u)              \
  X(CS_HREDRAW, 0x0002u)              \
  X(CS_DBLCLKS, 0x0008u)              \
  X(CS_OWNDC, 0x0020u)

/* Virtual-key codes (winuser.h); letters and digits are their ASCII codes. */
#define TARN_WINUSER_KEYS(X) \
  X(VK_LBUTTON, 0x01)        \
  X(VK_RBUTTON, 0x02)        \
  X(VK_CANCEL, 0x03)         \
  X(VK_MBUTTON, 0x04)        \
  X(VK_BACK, 0x08)           \
  X(VK_TAB, 0x09)            \
  X(VK_RETURN, 0x0D)         \
  X(VK_SHIFT, 0x10)          \
  X(VK_CONTROL, 0x11)        \
  X(VK_MENU, 0x12)           \
  X(VK_PAUSE, 0x13)          \
  X(VK_CAPITAL, 0x14)        \
  X(VK_KANA, 0x15)           \
  X(VK_KANJI, 0x19)          \
  X(VK_ESCAPE, 0x1B)         \
  X(VK_CONVERT, 0x1C)        \
  X(VK_NONCONVERT, 0x1D)     \
  X(VK_SPACE, 0x20)          \
  X(VK_PRIOR, 0x21)          \
  X(VK_NEXT, 0x22)           \
  X(VK_END, 0x23)            \
  X(VK_HOME, 0x24)           \
  X(VK_LEFT, 0x25)           \
  X(VK_UP, 0x26)             \
  X(VK_RIGHT, 0x27)          \
  X(VK_DOWN, 0x28)           \
  X(VK_INSERT, 0x2D)         \
  X(VK_DELETE, 0x2E)         \
  X(VK_APPS, 0x5D)           \
  X(VK_F1, 0x70)             \
  X(VK_F3, 0x72)             \
  X(VK_F10, 0x79)            \
  X(VK_PROCESSKEY, 0xE5)

/* System colour indexes (GetSysColor) and system metric indexes (GetSystemMetrics). */
#define TARN_WINUSER_SYSTEM(X)     \
  X(COLOR_SCROLLBAR, 0)            \
  X(COLOR_BACKGROUND, 1)           \
  X(COLOR_ACTIVECAPTION, 2)        \
  X(COLOR_INACTIVECAPTION, 3)      \
  X(COLOR_MENU, 4)                 \
  X(COLOR_WINDOW, 5)               \
  X(COLOR_WINDOWFRAME, 6)          \
  X(COLOR_MENUTEXT, 7)             \
  X(COLOR_WINDOWTEXT, 8)           \
  X(COLOR_CAPTIONTEXT, 9)          \
  X(COLOR_ACTIVEBORDER, 10)        \
  X(COLOR_INACTIVEBORDER, 11)      \
  X(COLOR_APPWORKSPACE, 12)        \
  X(COLOR_HIGHLIGHT, 13)           \
  X(COLOR_HIGHLIGHTTEXT, 14)       \
  X(COLOR_BTNFACE, 15)             \
  X(COLOR_BTNSHADOW, 16)           \
  X(COLOR_GRAYTEXT, 17)            \
  X(COLOR_BTNTEXT, 18)             \
  X(COLOR_INACTIVECAPTIONTEXT, 19) \
  X(COLOR_BTNHIGHLIGHT, 20)        \
  X(COLOR_3DDKSHADOW, 21)          \
  X(COLOR_3DLIGHT, 22)             \
  X(COLOR_INFOTEXT, 23)            \
  X(COLOR_INFOBK, 24)              \
  X(SM_CXSCREEN, 0)                \
  X(SM_CYSCREEN, 1)                \
  X(SM_CXVSCROLL, 2)               \
  X(SM_CYHSCROLL, 3)               \
  X(SM_CYCAPTION, 4)               \
  X(SM_CXBORDER, 5)                \
  X(SM_CYBORDER, 6)                \
  X(SM_CXDLGFRAME, 7)              \
  X(SM_CYDLGFRAME, 8)              \
  X(SM_CYVTHUMB, 9)                \
  X(SM_CXHTHUMB, 10)               \
  X(SM_CXCURSOR, 13)               \
  X(SM_CYCURSOR, 14)               \
  X(SM_CYMENU, 15)                 \
  X(SM_CYVSCROLL, 20)              \
  X(SM_CXHSCROLL, 21)              \
  X(SM_CXFRAME, 32)                \
  X(SM_CYFRAME, 33)                \
  X(SM_CXDOUBLECLK, 36)            \
  X(SM_CYDOUBLECLK, 37)            \
  X(SM_DBCSENABLED, 42)            \
  X(SM_CXEDGE, 45)                 \
  X(SM_CYEDGE, 46)                 \
  X(SM_CXDRAG, 68)                 \
  X(SM_CYDRAG, 69)                 \
  X(SM_IMMENABLED, 82)

/* Built-in cursor ids: the numbers behind IDC_* (winuser.h, where they are resource pointers). */
#define TARN_WINUSER_CURSORS(X) \
  X(IDC_ARROW, 32512)           \
  X(IDC_IBEAM, 32513)           \
  X(IDC_WAIT, 32514)            \
  X(IDC_CROSS, 32515)           \
  X(IDC_UPARROW, 32516)         \
  X(IDC_SIZENWSE, 32642)        \
  X(IDC_SIZENESW, 32643)        \
  X(IDC_SIZEWE, 32644)          \
  X(IDC_SIZENS, 32645)          \
  X(IDC_SIZEALL, 32646)         \
  X(IDC_NO, 32648)              \
  X(IDC_HAND, 32649)            \
  X(IDC_APPSTARTING, 32650)     \
  X(IDC_HELP, 32651)

/* Text output, raster operations, background modes, fonts, pens (wingdi.h). */
#define TARN_WINGDI(X)       \
  X(ETO_OPAQUE, 0x0002u)     \
  X(ETO_CLIPPED, 0x0004u)    \
  X(SRCCOPY, 0x00CC0020u)    \
  X(SRCPAINT, 0x00EE0086u)   \
  X(SRCAND, 0x008800C6u)     \
  X(SRCINVERT, 0x00660046u)  \
  X(NOTSRCCOPY, 0x00330008u) \
  X(DSTINVERT, 0x00550009u)  \
  X(BLACKNESS, 0x00000042u)  \
  X(WHITENESS, 0x00FF0062u)  \
  X(TRANSPARENT, 1u)         \
  X(OPAQUE, 2u)              \
  X(ANSI_CHARSET, 0u)        \
  X(DEFAULT_CHARSET, 1u)     \
  X(SHIFTJIS_CHARSET, 128u)  \
  X(FW_NORMAL, 400u)         \
  X(FW_BOLD, 700u)           \
  X(DEFAULT_PITCH, 0u)       \
  X(FIXED_PITCH, 1u)         \
  X(VARIABLE_PITCH, 2u)      \
  X(TMPF_FIXED_PITCH, 0x01u) \
  X(PS_SOLID, 0u)            \
  X(PS_NULL, 5u)             \
  X(LOGPIXELSY, 90u)

/* Input method (imm.h): composition string parts, composition window styles, notifications. */
#define TARN_IMM(X)               \
  X(GCS_COMPSTR, 0x0008u)         \
  X(GCS_RESULTSTR, 0x0800u)       \
  X(SCS_SETSTR, 0x0009u)          \
  X(CFS_DEFAULT, 0x0000u)         \
  X(CFS_RECT, 0x0001u)            \
  X(CFS_POINT, 0x0002u)           \
  X(IMN_CHANGECANDIDATE, 0x0003u) \
  X(IMN_CLOSECANDIDATE, 0x0004u)  \
  X(IMN_OPENCANDIDATE, 0x0005u)   \
  X(IMN_SETOPENSTATUS, 0x0008u)   \
  X(NI_COMPOSITIONSTR, 0x0015u)   \
  X(CPS_COMPLETE, 0x0001u)        \
  X(CPS_CANCEL, 0x0004u)

// Turns one list entry into one constant: X(WM_SIZE, 0x0005) becomes inline constexpr uint32_t
// WM_SIZE = 0x0005; with the semicolon supplied here, because the lists put nothing between their
// entries. The inline lets many translation units include the header and share one definition. The
// type is unsigned because style bits use the top bit: WS_POPUP, 0x80000000, does not fit a 32-bit
// int. Comparing such a constant with an int converts the int to unsigned, so a bar index of -1 is
// compared as 0xFFFFFFFF and matches neither SB_HORZ (0) nor SB_VERT (1).
#define TARN_DECLARE_UINT_CONSTANT(name, value) inline constexpr uint32_t name = value;
// The signed twin, used for the system colour and metric indexes and the cursor ids, which are
// plain numbers and not bit masks. GetSysColor and GetSystemMetrics take an int, so these
// constants pass without a sign conversion. The largest value listed is 32651, far inside the
// range. A value too large for int would be converted by this form of initialization and not
// necessarily refused, so an entry that needs the top bit belongs in a list expanded with the
// unsigned macro. Both macros are defined outside the namespace because macros ignore it; the
// constants land where the lists are expanded.
#define TARN_DECLARE_INT_CONSTANT(name, value) inline constexpr int name = value;

namespace tarn {

#ifndef _WINUSER_
// Expanding a list while the system header is present would not compile: WM_SIZE would already be
// a macro, and the declaration would try to name a constant by a number. The test is on the system
// header's own include guard, and the wingdi and imm lists have separate tests because those
// headers can be present or absent on their own. Names must be unique across all lists expanded
// here, but values need not be: WM_KEYFIRST and WM_KEYDOWN are both 0x0100. Two such names cannot
// both be case labels in one switch.
TARN_WINUSER_MESSAGES(TARN_DECLARE_UINT_CONSTANT)
TARN_WINUSER_STYLES(TARN_DECLARE_UINT_CONSTANT)
TARN_WINUSER_KEYS(TARN_DECLARE_UINT_CONSTANT)
TARN_WINUSER_SYSTEM(TARN_DECLARE_INT_CONSTANT)
TARN_WINUSER_CURSORS(TARN_DECLARE_INT_CONSTANT)
#endif
#ifndef _WINGDI_
TARN_WINGDI(TARN_DECLARE_UINT_CONSTANT)
#endif
#ifndef _IMM_
TARN_IMM(TARN_DECLARE_UINT_CONSTANT)
#endif

// The class library's component messages: sent by a control to itself with
// Perform when one of its properties changed, never through the system. They
// sit in the application range (WM_APP .. 0xBFFF), from CM_BASE = 0xB000 on.
inline constexpr uint32_t CM_BASE = 0xB000;
// Comes to 0xB008. The constants from here on are CM_BASE plus a decimal offset, and the offset is
// all that tells them apart: if two shared one, a handler could not distinguish them, and a switch
// naming both would not compile. They stand after the three header tests above, so they are
// declared whether or not the Windows headers were included first.
inline constexpr uint32_t CM_PARENTFONTCHANGED = CM_BASE + 8;   // the parent's font changed
// Comes to 0xB009. This is a different number from CM_COLORCHANGED, so a handler that must react
// both to the parent's colour and to the control's own has to name both messages.
inline constexpr uint32_t CM_PARENTCOLORCHANGED = CM_BASE + 9;  // the parent's colour changed
// Comes to 0xB00D, since 13 is 0xD; the offsets 10 to 12 are not used in this list. The
// own-property pair runs colour then font, while the parent pair above runs font then colour. The
// number of one therefore cannot be worked out from the other by a fixed step: colour goes from 9
// to 13, a step of 4, but font goes from 8 to 14, a step of 6.
inline constexpr uint32_t CM_COLORCHANGED = CM_BASE + 13;       // Color changed
// Comes to 0xB00E. Not to be confused with WM_SETFONT (0x0030), which asks a window to use a given
// font; this one tells that the property has already changed.
inline constexpr uint32_t CM_FONTCHANGED = CM_BASE + 14;        // Font changed
// Comes to 0xB00F. WM_SETCURSOR (0x0020) is a separate matter: the system sends that one when the
// mouse moves over a window, so that the window can choose the cursor to show, while this one
// marks a change of the property itself.
inline constexpr uint32_t CM_CURSORCHANGED = CM_BASE + 15;      // Cursor changed
// Comes to 0xB010, not 0xB016: the offset is decimal 16, which is 0x10, and so carries into the
// next hexadecimal digit. It is the highest number in this list. The range named above ends at
// 0xBFFF, so offsets from CM_BASE can go up to 0xFFF, or 4095, before they leave it. The sum is
// unsigned and known at compile time, like the system messages, so both kinds can be case labels
// in the same switch.
inline constexpr uint32_t CM_CTL3DCHANGED = CM_BASE + 16;       // Ctl3D changed

}  // namespace tarn
