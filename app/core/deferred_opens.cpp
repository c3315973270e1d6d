#include "app/core/deferred_opens.h"

#include <exception>
#include <utility>

namespace tarn {

void TDeferredOpens::Request(const std::string& Name) {
  if (Busy()) {
    FPending.push_back(Name);
    return;
  }
  TCommand command(*this);
  FOpen(Name);
}

TDeferredOpens::TCommand::~TCommand() noexcept(false) {
  if (--FOwner.FDepth > 0) return;
  // Not while an exception unwinds: the next command's end opens them.
  if (std::uncaught_exceptions() > 0) return;
  FOwner.Drain();
}

void TDeferredOpens::Drain() {
  while (!FPending.empty()) {
    std::string name = std::move(FPending.front());
    FPending.erase(FPending.begin());
    TCommand command(*this);
    FOpen(name);
  }
}

}  // namespace tarn
