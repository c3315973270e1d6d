// The root of the class library's object model: a polymorphic object and the
// change callback that names its sender.
#pragma once

#include <functional>

namespace tarn {

class TObject {
 public:
  virtual ~TObject() = default;
};

// A callback taking the sender; empty means "not assigned" and is never called.
using TNotifyEvent = std::function<void(TObject* sender)>;

// Calls an event only when it is assigned.
inline void Fire(const TNotifyEvent& event, TObject* sender) {
  if (event) event(sender);
}

}  // namespace tarn
