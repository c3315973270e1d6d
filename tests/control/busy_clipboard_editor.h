// An editor whose clipboard another program holds open: it never opens.
#pragma once

#include "editor_fixture.h"
#include "platform/headless/headless_clipboard.h"

namespace tarn::test {

class TBusyClipboard : public THeadlessClipboard {
 protected:
  bool DoOpen() override { return false; }
};

class TBusyClipboardEditor : public TTestEditor {
 public:
  explicit TBusyClipboardEditor(TCreation Key) : TTestEditor(Key) {}
  TBusyClipboard Busy;

 protected:
  TClipboard& EditorClipboard() override { return Busy; }
};

}  // namespace tarn::test
