// The editor's own mouse cursors under Wine: the program carries the cursor
// resources "RightArrow" and "DragSelCopy", with their hot spots at the
// arrows' tips; an editor shows the right arrow over its left margin and
// the drag-copy arrow while the selection is dragged with Ctrl, and keeps
// that one through the WM_SETCURSOR the system sends meanwhile. (This test
// program carries the same resources as tarn.exe.)
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wine/editor_form_fixture.h"
#include "wine/program_process.h"

namespace tarn::testing {
namespace {

struct TCursorShape {
  POINT HotSpot{};
  int Width = 0;
};

TCursorShape ShapeOf(HCURSOR Cursor) {
  TCursorShape shape;
  ICONINFO info{};
  if (!GetIconInfo(Cursor, &info)) return shape;
  shape.HotSpot = {static_cast<LONG>(info.xHotspot), static_cast<LONG>(info.yHotspot)};
  BITMAP mask{};
  GetObjectA(info.hbmMask, sizeof(mask), &mask);
  shape.Width = mask.bmWidth;
  if (info.hbmMask) DeleteObject(info.hbmMask);
  if (info.hbmColor) DeleteObject(info.hbmColor);
  return shape;
}

// A cursor drawn on white, as 32 x 32 pixels (0x00RRGGBB), top row first;
// saved as a BMP under the build tree for a person to look at.
std::vector<uint32_t> DrawnOnWhite(HCURSOR Cursor, const std::string& Name) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = 32;
  info.bmiHeader.biHeight = -32;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(dc, bitmap);
  PatBlt(dc, 0, 0, 32, 32, WHITENESS);
  DrawIconEx(dc, 0, 0, Cursor, 32, 32, 0, nullptr, DI_NORMAL);
  GdiFlush();
  const auto* p = static_cast<const uint32_t*>(bits);
  std::vector<uint32_t> pixels(p, p + 32 * 32);
  for (uint32_t& px : pixels) px &= 0xFFFFFF;
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof(file) + sizeof(info.bmiHeader);
  file.bfSize = file.bfOffBits + 32 * 32 * 4;
  const std::string path = "Z:" TARN_BIN_DIR "/../cursor-" + Name + ".bmp";
  HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (h != INVALID_HANDLE_VALUE) {
    DWORD written = 0;
    WriteFile(h, &file, sizeof(file), &written, nullptr);
    WriteFile(h, &info.bmiHeader, sizeof(info.bmiHeader), &written, nullptr);
    WriteFile(h, pixels.data(), 32 * 32 * 4, &written, nullptr);
    CloseHandle(h);
  }
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return pixels;
}

TEST(CursorResources, TheProgramCarriesBothCursorsWithTheirHotSpots) {
  HMODULE program = LoadLibraryExA(ProgramPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(program, nullptr) << ProgramPath();
  // A black pixel of each picture besides the tip: the right arrow's tail,
  // the "+" of the copy mark.
  struct TCase {
    const char* Name;
    LONG HotX;
    LONG HotY;
    POINT Black;
  };
  for (const TCase& c : {TCase{"RightArrow", 20, 2, {13, 18}}, TCase{"DragSelCopy", 1, 1, {21, 25}},
                         TCase{"DragCursor", 1, 1, {8, 19}}}) {
    SCOPED_TRACE(c.Name);
    EXPECT_NE(FindResourceA(program, c.Name, MAKEINTRESOURCEA(12)), nullptr);  // RT_GROUP_CURSOR
    auto cursor = static_cast<HCURSOR>(LoadImageA(program, c.Name, IMAGE_CURSOR, 0, 0, 0));
    ASSERT_NE(cursor, nullptr);
    const TCursorShape shape = ShapeOf(cursor);
    EXPECT_EQ(shape.Width, 32);
    EXPECT_EQ(shape.HotSpot.x, c.HotX);
    EXPECT_EQ(shape.HotSpot.y, c.HotY);
    const std::vector<uint32_t> drawn = DrawnOnWhite(cursor, c.Name);
    EXPECT_EQ(drawn[c.HotY * 32 + c.HotX], 0u) << "the tip is black";
    EXPECT_EQ(drawn[c.Black.y * 32 + c.Black.x], 0u);
    EXPECT_EQ(drawn[31 * 32 + 0], 0xFFFFFFu) << "the corner is transparent";
    DestroyCursor(cursor);
  }
  EXPECT_EQ(FindResourceA(program, "NoSuchCursor", MAKEINTRESOURCEA(12)), nullptr);
  FreeLibrary(program);
}

TEST(CursorTable, AMissingResourceGivesTheArrowAndStillTakesTheSlot) {
  TWin32CursorTable table(GetModuleHandleA(nullptr));
  table.LoadResource(5, "NoSuchCursor");
  EXPECT_FALSE(table.IsDefault(5));
  EXPECT_EQ(table.Handle(5), LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)));
  table.LoadResource(6, "RightArrow");
  EXPECT_EQ(table.Handle(6), LoadCursorA(GetModuleHandleA(nullptr), "RightArrow"));
  EXPECT_EQ(table.SlotOf("RightArrow"), 6);
}

class EditorCursors : public EditorOnForm {
 protected:
  EditorCursors() {
    Editor->Leftbar().SetVisible(true);
    Editor->Lines().SetText("abcdef\r\nghijkl\r\nmnopqr\r\n");
    Pump();
  }
  static HCURSOR Own(const char* Name) { return LoadCursorA(GetModuleHandleA(nullptr), Name); }
  // A mouse message posted for a cell, with the key flags given.
  void Post(UINT Msg, WPARAM Keys, int Col, int Row) {
    PostMessageA(Hwnd(), Msg, Keys, MAKELPARAM(CellX(Col), CellY(Row)));
  }
  // "bcd" selected, then a press inside it and moves down to row 2 with the
  // key flags given, until the drag runs there.
  void DragTheSelection(WPARAM Keys) {
    Select(*Editor, 0, 1, 0, 4);
    Pump();
    Post(WM_MOUSEMOVE, 0, 2, 0);
    Post(WM_LBUTTONDOWN, MK_LBUTTON | Keys, 2, 0);
    Post(WM_MOUSEMOVE, MK_LBUTTON | Keys, 3, 1);
    Post(WM_MOUSEMOVE, MK_LBUTTON | Keys, 3, 2);
    ASSERT_TRUE(PumpUntil([&] { return Editor->SelDragState() == 2 && Editor->Row() == 2; }));
  }
};

TEST_F(EditorCursors, TheLeftMarginShowsTheRightArrow) {
  ASSERT_NE(Own("RightArrow"), nullptr);
  ASSERT_GT(Editor->TextLeft(), 4);
  Mouse(Screen(CellX(2), CellY(1)), 0);
  ASSERT_TRUE(PumpUntil([&] { return Editor->CursorKind() == 0; }));
  Mouse(Screen(Editor->TextLeft() / 2, CellY(1)), 0);
  ASSERT_TRUE(PumpUntil([&] { return Editor->CursorKind() == 1; }));
  EXPECT_EQ(GetCursor(), Own("RightArrow"));
  Mouse(Screen(CellX(2), CellY(1)), 0);
  ASSERT_TRUE(PumpUntil([&] { return Editor->CursorKind() == 0; }));
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, MAKEINTRESOURCEA(32513))) << "the I-beam again";
}

TEST_F(EditorCursors, ACtrlDragShowsTheDragCopyArrowUntilTheDrop) {
  ASSERT_NE(Own("DragSelCopy"), nullptr);
  // Posted button messages carry Ctrl in their key flags: under Wine a
  // Ctrl key sent through SendInput is let go again by the next pointer
  // event of the X server, which knows no Ctrl.
  ASSERT_NO_FATAL_FAILURE(DragTheSelection(MK_CONTROL));
  EXPECT_EQ(GetCapture(), Hwnd()) << "the drag holds the mouse";
  EXPECT_EQ(Editor->CursorKind(), 4);
  EXPECT_EQ(GetCursor(), Own("DragSelCopy"));
  // Something else shown meanwhile: the system's WM_SETCURSOR puts the drag
  // cursor back and ends the system's search.
  SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)));
  EXPECT_EQ(SendMessageA(Hwnd(), WM_SETCURSOR, reinterpret_cast<WPARAM>(Hwnd()),
                         MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)),
            TRUE);
  EXPECT_EQ(GetCursor(), Own("DragSelCopy"));
  Post(WM_LBUTTONUP, MK_CONTROL, 3, 2);
  ASSERT_TRUE(PumpUntil([&] { return Editor->SelDragState() == 0; }));
  Pump();
  EXPECT_EQ(Editor->Lines().Text(), "abcdef\r\nghijkl\r\nmnobcdpqr\r\n") << "copied";
  EXPECT_EQ(Editor->CursorKind(), 0);
  EXPECT_NE(GetCursor(), Own("DragSelCopy"));
  EXPECT_EQ(Platform().ScreenCursor(), 0);
}

TEST_F(EditorCursors, AMoveDragShowsTheProgramsDragCursor) {
  ASSERT_NE(Own("DragCursor"), nullptr);
  ASSERT_NO_FATAL_FAILURE(DragTheSelection(0));
  EXPECT_EQ(Editor->CursorKind(), 3);
  EXPECT_EQ(GetCursor(), Own("DragCursor")) << "not the arrow the system would show";
  Post(WM_LBUTTONUP, 0, 3, 2);
  ASSERT_TRUE(PumpUntil([&] { return Editor->SelDragState() == 0; }));
  Pump();
  EXPECT_EQ(Editor->Lines().Text(), "aef\r\nghijkl\r\nmnobcdpqr\r\n") << "moved";
  EXPECT_NE(GetCursor(), Own("DragCursor"));
}

}  // namespace
}  // namespace tarn::testing
