#pragma once
// The engine's log: spdlog underneath, with fmt-style helpers and a capture sink that
// tests install to read what was logged.
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogRecord {
  LogLevel level;
  std::string text;
};

// Returns the logger every engine and game module writes to.
spdlog::logger& Logger();

template <class... A>
void LogDebug(fmt::format_string<A...> f, A&&... a) { Logger().debug(fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void LogInfo(fmt::format_string<A...> f, A&&... a) { Logger().info(fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void LogWarning(fmt::format_string<A...> f, A&&... a) { Logger().warn(fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void LogError(fmt::format_string<A...> f, A&&... a) { Logger().error(fmt::format(f, std::forward<A>(a)...)); }

// While alive, records every message logged (from any thread) for a test to inspect.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogRecord> Records() const;
  // True when some record of at least `level` contains `fragment`.
  bool Contains(const std::string& fragment, LogLevel level = LogLevel::Debug) const;
  size_t Count(LogLevel level) const;
  void Clear();

 private:
  struct Sink;
  std::shared_ptr<Sink> sink_;
};

// Quiet mode for benchmarks and the headless runner: only warnings and errors are printed.
void SetConsoleLogLevel(LogLevel level);

}  // namespace engine
