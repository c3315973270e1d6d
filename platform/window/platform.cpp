/*
 * Holds the process's installed platform and the behaviour its backends share: sorting exceptions,
 * hints, message boxes, the screen cursor and colour lookup. For errors and message boxes an
 * assigned handler answers, and the backend's virtual method is only the fallback.
 */
#include "platform/window/platform.h"

#include "platform/portable/exceptions.h"

namespace tarn {

TPlatform& TPlatform::Current() {
  if (!FInstalled) throw EInvalidOperation("No window platform is installed");
  return *FInstalled;
}

// The pointer is not owned; the caller keeps the returned one to put it back later.
TPlatform* TPlatform::Install(TPlatform* Platform) {
  TPlatform* previous = FInstalled;
  FInstalled = Platform;
  return previous;
}

void TPlatform::HandleException(std::exception_ptr Error) {
  if (!Error) return;
  // Rethrowing is the way to sort an exception_ptr by type. The clauses are tried in order, so
  // EAbort must stay ahead of the general one.
  try {
    std::rethrow_exception(Error);
  } catch (const EAbort&) {
    // A cancelled command: unwound to the loop on purpose, nothing to show.
  } catch (const std::exception& e) {
    if (OnException)
      OnException(e);
    else
      ShowException(e.what());
  } catch (...) {
    const Exception unknown("Unknown exception");
    if (OnException)
      OnException(unknown);
    else
      ShowException(unknown.what());
  }
}

void TPlatform::SetHint(const std::string& Value) {
  FHint = Value;
  if (OnHint) OnHint(nullptr);
}

int TPlatform::ShowMessageBox(const std::string& Text, const std::string& Caption, uint32_t Flags) {
  if (OnMessageBox) return OnMessageBox(Text, Caption, Flags);
  return SystemMessageBox(Text, Caption, Flags);
}

int TPlatform::SystemMessageBox(const std::string&, const std::string&, uint32_t) {
  return 1;  // IDOK
}

std::string GetShortHint(const std::string& Hint) {
  const std::size_t bar = Hint.find('|');
  return bar == std::string::npos ? Hint : Hint.substr(0, bar);
}

std::string GetLongHint(const std::string& Hint) {
  const std::size_t bar = Hint.find('|');
  return bar == std::string::npos ? Hint : Hint.substr(bar + 1);
}

void TPlatform::SetScreenCursor(TCursor Cursor) {
  if (Cursor == FScreenCursor) return;
  FScreenCursor = Cursor;
  ApplyCursor(Cursor);
}

TColorRef ColorToRGB(TColor Color) {
  // The system colour flag is the sign bit, so 0x80000005 is negative and asks for index 5.
  if (Color < 0) return Platform().GetSysColor(static_cast<int>(Color & 0xFF));
  return static_cast<TColorRef>(Color) & 0xFFFFFF;
}

}  // namespace tarn
