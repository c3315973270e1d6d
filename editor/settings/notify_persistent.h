// The base of every editor settings object: one change callback, an update
// bracket that folds several changes into one notification, and Assign.
//
// Setters of descendants store a value only when it differs and then call
// DoChange; owners install ChangedProc as the OnChange of their sub-objects.
#pragma once

#include <cstdint>

#include "platform/portable/finally.h"
#include "platform/portable/persistent.h"

namespace tarn {

class TNotifyPersistent : public TPersistent {
 public:
  TNotifyEvent OnChange;

  std::string ClassName() const override { return "TNotifyPersistent"; }

  void BeginUpdate() { ++FUpdateCount; }
  // Closes one bracket and notifies (only when no bracket remains open).
  void EndUpdate() {
    --FUpdateCount;
    DoChange();
  }
  int32_t UpdateCount() const { return FUpdateCount; }

  // Notifies the owner unless an update bracket is open.
  virtual void DoChange() {
    if (FUpdateCount == 0 && OnChange) OnChange(this);
  }

  // The handler an owner installs on its sub-objects.
  virtual void ChangedProc(TObject* Sender) {
    if (Sender != this) DoChange();
  }

  // A callback bound to this object's ChangedProc, for a sub-object's OnChange.
  TNotifyEvent ChangedHandler() {
    return [this](TObject* Sender) { ChangedProc(Sender); };
  }

 protected:
  // The common setter body: stores Value and notifies, only when it differs.
  template <class T>
  void SetField(T& Field, const T& Value) {
    if (Field == Value) return;
    Field = Value;
    DoChange();
  }

 private:
  int32_t FUpdateCount = 0;
};

// Holds an update bracket open for a scope, so an exception leaves it balanced.
// The closing notification may raise (an owner's handler failing); that
// reaches the caller, except while another exception is already unwinding
// the scope, which then stays the one reported.
using TUpdateGuard = TUpdateBracketGuard<TNotifyPersistent>;

}  // namespace tarn
