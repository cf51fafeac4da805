#pragma once
// The exception boundary around every engine callback: an exception escaping one object's
// code is logged with that object's path and the frame goes on.
#include <exception>
#include <string>
#include <utility>

namespace engine {

void ReportException(const std::string& where, std::exception_ptr error);

// Runs `fn`; on an exception logs it against `where()` (only built when needed).
template <class Where, class F>
bool SafeCall(Where&& where, F&& fn) {
  try {
    fn();
    return true;
  } catch (...) {
    ReportException(where(), std::current_exception());
    return false;
  }
}

}  // namespace engine
