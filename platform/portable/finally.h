// Runs a cleanup when a scope ends, also when it ends by an exception: the
// guaranteed-cleanup path for paired counters (caret and underline hiding,
// update brackets, switched-off notifications). A cleanup that raises while
// the scope ends normally reaches the caller; while another exception is
// unwinding the scope, that one stays the one reported.
#pragma once

#include <exception>
#include <utility>

namespace tarn {

template <typename F>
class TFinally {
 public:
  explicit TFinally(F Cleanup)
      : FCleanup(std::move(Cleanup)), FUnwinding(std::uncaught_exceptions()) {}
  ~TFinally() noexcept(false) {
    if (std::uncaught_exceptions() == FUnwinding) {
      FCleanup();
      return;
    }
    try {
      FCleanup();
    } catch (...) {
    }
  }
  TFinally(const TFinally&) = delete;
  TFinally& operator=(const TFinally&) = delete;

 private:
  F FCleanup;
  int FUnwinding;
};

// Opens List's update bracket for the rest of the scope (any class with
// BeginUpdate and EndUpdate).
template <typename T>
[[nodiscard]] auto UpdateBracket(T& List) {
  List.BeginUpdate();
  return TFinally([&List] { List.EndUpdate(); });
}

// The same bracket as a named type, for the guards each bracketed class
// offers (TStringsUpdateGuard, TCollectionUpdateGuard, TUpdateGuard).
template <typename T>
class TUpdateBracketGuard {
 public:
  explicit TUpdateBracketGuard(T& Target) : FEnd((Target.BeginUpdate(), TEnd{&Target})) {}

 private:
  struct TEnd {
    T* Target;
    void operator()() const { Target->EndUpdate(); }
  };
  TFinally<TEnd> FEnd;
};

}  // namespace tarn
