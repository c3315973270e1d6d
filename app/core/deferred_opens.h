// Opening a file handed over from outside (a second start) at a safe moment.
// While a command of the main window runs (a save question of Close All
// waiting in its message box, say), the name is kept; it is opened once the
// outermost command has ended, so no open runs inside another command's
// walk over the tabs.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tarn {

class TDeferredOpens {
 public:
  explicit TDeferredOpens(std::function<void(const std::string&)> Open) : FOpen(std::move(Open)) {}

  bool Busy() const { return FDepth > 0; }
  const std::vector<std::string>& Pending() const { return FPending; }

  // Opens now when no command runs, else keeps the name for later.
  void Request(const std::string& Name);

  // Marks one command running for its lifetime; the last one to end opens
  // what was kept, in the order it came (an exception of an open goes to
  // the caller of that open's Request or to the guard's owner's loop).
  class TCommand {
   public:
    explicit TCommand(TDeferredOpens& Owner) : FOwner(Owner) { ++FOwner.FDepth; }
    ~TCommand() noexcept(false);
    TCommand(const TCommand&) = delete;
    TCommand& operator=(const TCommand&) = delete;

   private:
    TDeferredOpens& FOwner;
  };

 private:
  void Drain();

  std::function<void(const std::string&)> FOpen;
  std::vector<std::string> FPending;
  int FDepth = 0;
};

}  // namespace tarn
