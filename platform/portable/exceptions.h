// The class library's exceptions: programming errors and failed conversions
// are thrown as these, and carry the message the user or the caller sees.
#pragma once

#include <stdexcept>
#include <string>

namespace tarn {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

// An index outside a list ("List index out of bounds (N)").
class EListError : public Exception {
 public:
  using Exception::Exception;
};

// Assigning an object of an unrelated class ("Cannot assign a X to a Y").
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// An invalid value for a property or a field that should hold a number.
class EInvalidOperation : public Exception {
 public:
  using Exception::Exception;
};

// A file that cannot be opened ("Cannot open file "NAME". reason").
class EFOpenError : public Exception {
 public:
  using Exception::Exception;
};

// A file that cannot be created or truncated for writing.
class EFCreateError : public Exception {
 public:
  using Exception::Exception;
};

// A file that could be opened but not read to its end.
class EReadError : public Exception {
 public:
  using Exception::Exception;
};

// A file that could be opened but not written to its end.
class EWriteError : public Exception {
 public:
  using Exception::Exception;
};

// The silent exception: a command cancelled by the user unwinds with it to
// the message loop, which shows nothing.
class EAbort : public Exception {
 public:
  EAbort() : Exception("Operation aborted") {}
};

}  // namespace tarn
