// The main window's configuration file: read at start-up, each value
// applied as soon as it is read (a malformed number or boolean is its
// default, silently; a malformed colour line is reported by the caller and
// start-up goes on), written at close in its fixed order.
#include <windows.h>

#include "app/core/dialog_filter.h"
#include "app/core/ini_store.h"
#include "app/win/main_form.h"
#include "editor/settings/carrier/color_string.h"
#include "platform/win32/win32_window.h"

namespace tarn {
namespace {

constexpr char kWindow[] = "Window";
constexpr char kGeneral[] = "General";

constexpr char kDefaultFilters[] =
    "カスタム (*.txt;*.htm;*.html;*.ini)|*.txt;*.htm;*.html;*.ini|テキスト ファイル "
    "(*.txt)|*.txt|HTML ファイル (*.htm;*.html)|*.htm;*.html|設定 ファイル "
    "(*.ini)|*.ini|すべてのファイル (*.*)|*.*";

// The dialogs keep the "|" form; DialogFilter makes the system's at each showing.
std::string FilterText(const TFileDialogOptions& Dialog, const std::string& Fallback) {
  return Dialog.Filter.empty() ? Fallback : Dialog.Filter;
}

}  // namespace

void TU1TarnMain::ReadConfiguration() {
  TIniStore& ini = *FIni;
  HWND main = HwndOf(*this);
  // 1. Which part of the placement comes back.
  Tag = ini.ReadInteger(kWindow, "Restore", 0);
  TRect bounds = BoundsRect();
  // Each key read in its turn (never two reads in one call's arguments,
  // whose order is not fixed).
  if (Tag == 1 || Tag == 3) {
    const int top = ini.ReadInteger(kWindow, "Top", bounds.Top);
    const int left = ini.ReadInteger(kWindow, "Left", bounds.Left);
    bounds = Bounds(left, top, bounds.Width(), bounds.Height());
  }
  bool maximized = false;
  if (Tag == 2) maximized = ini.ReadBool(kWindow, "Maximized", false);
  if ((Tag == 2 && !maximized) || Tag == 3) {
    const int width = ini.ReadInteger(kWindow, "Width", bounds.Width());
    const int height = ini.ReadInteger(kWindow, "Height", bounds.Height());
    bounds = Bounds(bounds.Left, bounds.Top, width, height);
  }
  if (Tag >= 1 && Tag <= 3) {
    // A place outside every monitor comes back on screen.
    RECT r{bounds.Left, bounds.Top, bounds.Right, bounds.Bottom};
    if (!MonitorFromRect(&r, MONITOR_DEFAULTTONULL)) {
      HMONITOR nearest = MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST);
      MONITORINFO info{};
      info.cbSize = sizeof(info);
      GetMonitorInfoA(nearest, &info);
      bounds = Bounds(info.rcWork.left, info.rcWork.top, bounds.Width(), bounds.Height());
    }
    SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    if (maximized && main) ShowWindow(main, SW_MAXIMIZE);
  }
  // 2. The dialogs' filters.
  FOpenDialog.Filter =
      ini.ReadString(kGeneral, "FileFilters", FilterText(FOpenDialog, kDefaultFilters));
  FSaveDialog.Filter =
      ini.ReadString(kGeneral, "FileFilters", FilterText(FOpenDialog, kDefaultFilters));
  // 3, 4. The bars and stay on top.
  FToolbarVisible = ini.ReadBool(kWindow, "Toolbar", true);
  FStatusBarVisible = ini.ReadBool(kWindow, "StatusBar", true);
  Layout();
  if (ini.ReadBool(kWindow, "StayOnTop", false)) SetStayOnTop(true);
  // 5, 6.
  UseIme = ini.ReadBool(kGeneral, "Ime", false);
  FDocuments.ConvertFileCode = ini.ReadBool(kGeneral, "ConvertFileCode", true);
  TrayIconShown = ini.ReadBool(kGeneral, "TrayIcon", false);  // AddTrayIcon comes later
  HtmlExtensions = ini.ReadString(kGeneral, "HtmlExtensions", HtmlExtensions);
  // 7. The colours; a malformed line stops here for the caller to report,
  // after which the later keys are read all the same.
  std::exception_ptr colors;
  try {
    tarncore::ReadColors(ini.ReadString(kGeneral, "Colors", tarncore::WriteColors(FEditorProp)),
                         FEditorProp);
  } catch (...) {
    colors = std::current_exception();
  }
  // 8-13.
  FEditorProp.Ruler().SetVisible(ini.ReadBool(kGeneral, "Ruler", FEditorProp.Ruler().Visible()));
  FEditorProp.Leftbar().SetVisible(
      ini.ReadBool(kGeneral, "Leftbar", FEditorProp.Leftbar().Visible()));
  LineNumberMode = ini.ReadBool(kGeneral, "LineNumberMode", false);
  if (LineNumberMode) FEditorProp.Leftbar().SetShowNumberMode(nmLine);
  WrapMode = ini.ReadInteger(kGeneral, "WordWrap", 0);
  FEditorProp.WrapOption().SetWrapByte(
      ini.ReadInteger(kGeneral, "Margin", FEditorProp.WrapOption().WrapByte()));
  FEditorProp.WrapOption().SetWordBreak(
      ini.ReadBool(kGeneral, "WordBreak", FEditorProp.WrapOption().WordBreak()));
  FEditorProp.Caret().AutoIndent =
      ini.ReadBool(kGeneral, "AutoIndent", FEditorProp.Caret().AutoIndent);
  FEditorProp.Caret().FreeCaret =
      ini.ReadBool(kGeneral, "FreeCursor", FEditorProp.Caret().FreeCaret);
  FEditorProp.Caret().SetTabSpaceCount(
      ini.ReadInteger(kGeneral, "TabSize", FEditorProp.Caret().TabSpaceCount()));
  FEditorProp.Marks().EofMark().SetVisible(
      ini.ReadBool(kGeneral, "EditMark", FEditorProp.Marks().EofMark().Visible()));
  FEditorProp.Marks().RetMark().SetVisible(
      ini.ReadBool(kGeneral, "EditMark", FEditorProp.Marks().RetMark().Visible()));
  FEditorProp.View().SetUrl(ini.ReadBool(kGeneral, "URL", FEditorProp.View().Url()));
  FEditorProp.View().SetMail(ini.ReadBool(kGeneral, "Mail", FEditorProp.View().Mail()));
  FEditorProp.Font().SetName(ini.ReadString(kGeneral, "FontName", FEditorProp.Font().Name()));
  FEditorProp.Font().SetSize(ini.ReadInteger(kGeneral, "FontSize", FEditorProp.Font().Size()));
  if (colors) std::rethrow_exception(colors);
}

void TU1TarnMain::WriteConfiguration() {
  TIniStore& ini = *FIni;
  ini.EraseSection("Color");
  ini.WriteString(kGeneral, "FileFilters", FilterText(FOpenDialog, kDefaultFilters));
  ini.WriteBool(kGeneral, "Ime", UseIme);
  ini.WriteBool(kGeneral, "ConvertFileCode", FDocuments.ConvertFileCode);
  ini.WriteInteger(kWindow, "Restore", Tag);
  ini.WriteString(kGeneral, "FontName", FEditorProp.Font().Name());
  ini.WriteInteger(kGeneral, "FontSize", FEditorProp.Font().Size());
  ini.WriteBool(kWindow, "Toolbar", FToolbarVisible);
  ini.WriteBool(kWindow, "StatusBar", FStatusBarVisible);
  ini.WriteBool(kWindow, "StayOnTop", Item("view_stayontop").Checked());
  ini.WriteBool(kGeneral, "LineNumberMode", LineNumberMode);
  ini.WriteInteger(kGeneral, "WordWrap", WrapMode);
  ini.WriteBool(kGeneral, "WordBreak", FEditorProp.WrapOption().WordBreak());
  ini.WriteBool(kGeneral, "AutoIndent", FEditorProp.Caret().AutoIndent);
  ini.WriteBool(kGeneral, "FreeCursor", FEditorProp.Caret().FreeCaret);
  ini.WriteBool(kGeneral, "URL", FEditorProp.View().Url());
  ini.WriteBool(kGeneral, "Mail", FEditorProp.View().Mail());
  ini.WriteBool(kGeneral, "Ruler", FEditorProp.Ruler().Visible());
  ini.WriteBool(kGeneral, "Leftbar", FEditorProp.Leftbar().Visible());
  ini.WriteBool(kGeneral, "EditMark", FEditorProp.Marks().EofMark().Visible());
  ini.WriteBool(kGeneral, "TrayIcon", TrayIconShown);
  ini.WriteInteger(kGeneral, "Margin", FEditorProp.WrapOption().WrapByte());
  ini.WriteInteger(kGeneral, "TabSize", FEditorProp.Caret().TabSpaceCount());
  ini.WriteString(kGeneral, "Colors", tarncore::WriteColors(FEditorProp));
  ini.WriteString(kGeneral, "HtmlExtensions", HtmlExtensions);
}

}  // namespace tarn
