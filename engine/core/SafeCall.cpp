/*
 * Turns a caught exception into one line in the error log, naming the place it came from.
 */
#include "engine/core/SafeCall.h"

#include <stdexcept>

#include "engine/core/Event.h"
#include "engine/log/Log.h"

namespace engine {

void ReportException(const std::string& where, std::exception_ptr error) {
  try {
    // `error` must not be null, as rethrowing a null pointer is undefined.
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    LogError("Exception in {}: {}", where, e.what());
  } catch (...) {
    LogError("Exception in {}: unknown exception", where);
  }
}

namespace detail {
void ReportHandlerException(std::exception_ptr error) { ReportException("an event handler", error); }
}  // namespace detail

}  // namespace engine
