#include "platform/window/platform.h"

#include "platform/portable/exceptions.h"

namespace tarn {

TPlatform& TPlatform::Current() {
  if (!FInstalled) throw EInvalidOperation("No window platform is installed");
  return *FInstalled;
}

TPlatform* TPlatform::Install(TPlatform* Platform) {
  TPlatform* previous = FInstalled;
  FInstalled = Platform;
  return previous;
}

void TPlatform::HandleException(std::exception_ptr Error) {
  if (!Error) return;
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

void TPlatform::SetScreenCursor(TCursor Cursor) {
  if (Cursor == FScreenCursor) return;
  FScreenCursor = Cursor;
  ApplyCursor(Cursor);
}

TColorRef ColorToRGB(TColor Color) {
  if (Color < 0) return Platform().GetSysColor(static_cast<int>(Color & 0xFF));
  return static_cast<TColorRef>(Color) & 0xFFFFFF;
}

}  // namespace tarn
