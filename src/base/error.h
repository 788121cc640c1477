#pragma once
// Failures travel as values: an Error carries the text that log lines show and,
// when the operating system gave one, its error number.

#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace norvex {

struct Error {
  std::string message;
  int code = 0;  // errno or GetLastError(); 0 when there is none
  // The error this one wraps, if any; its text is already part of `message`.
  std::shared_ptr<const Error> cause;

  const std::string& text() const { return message; }
};

// The failure of a call that returns nothing else, or none. Mind the sense:
// a Status is true when the call FAILED (it holds the error) and empty on
// success, so the usual test reads `if (Status failed = Call()) return *failed;`.
using Status = std::optional<Error>;

// A value or the error that prevented it.
template <class T>
using Result = std::expected<T, Error>;

inline Error MakeError(std::string message, int code = 0) {
  return Error{std::move(message), code, nullptr};
}

// An error whose text is `message` and whose cause can be taken out again.
inline Error WrapError(std::string message, Error cause) {
  int code = cause.code;
  return Error{std::move(message), code, std::make_shared<const Error>(std::move(cause))};
}

inline std::unexpected<Error> Fail(std::string message, int code = 0) {
  return std::unexpected(MakeError(std::move(message), code));
}

}  // namespace norvex
