/*
 * Sends all messages through one shared logger, which fans them out to a console sink and to the
 * sink of each living LogCapture. The logger and the console sink are created on first use. Levels
 * are filtered twice, by the logger and then by each sink, so the console can be quiet while a
 * capture still sees everything the logger lets through.
 */
#include "engine/log/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>

namespace engine {

namespace {

// Folds trace into Debug, and critical into Error along with err.
LogLevel FromSpd(spdlog::level::level_enum l) {
  switch (l) {
    case spdlog::level::trace:
    case spdlog::level::debug: return LogLevel::Debug;
    case spdlog::level::info: return LogLevel::Info;
    case spdlog::level::warn: return LogLevel::Warning;
    default: return LogLevel::Error;
  }
}

spdlog::level::level_enum ToSpd(LogLevel l) {
  switch (l) {
    case LogLevel::Debug: return spdlog::level::debug;
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
  }
  return spdlog::level::info;
}

std::shared_ptr<spdlog::sinks::stderr_color_sink_mt>& ConsoleSink() {
  static auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
  return sink;
}

}  // namespace

spdlog::logger& Logger() {
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto l = std::make_shared<spdlog::logger>("varnok", ConsoleSink());
    // Debug passes the logger so that captures receive it; the console sink drops it by its own
    // info level.
    l->set_level(spdlog::level::debug);
    l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    ConsoleSink()->set_level(spdlog::level::info);
    return l;
  }();
  return *logger;
}

void SetConsoleLogLevel(LogLevel level) {
  // Creates the logger first, because its set-up puts the console level at info and would
  // otherwise overwrite the level chosen here.
  Logger();
  ConsoleSink()->set_level(ToSpd(level));
}

struct LogCapture::Sink : spdlog::sinks::base_sink<std::mutex> {
  std::vector<LogRecord> records;

  // The base sink calls this with its mutex held, so it must not lock again; Copy and Reset take
  // the same mutex.
  void sink_it_(const spdlog::details::log_msg& msg) override {
    records.push_back({FromSpd(msg.level), std::string(msg.payload.data(), msg.payload.size())});
  }
  void flush_() override {}

  std::vector<LogRecord> Copy() {
    std::lock_guard<std::mutex> lock(mutex_);
    return records;
  }
  void Reset() {
    std::lock_guard<std::mutex> lock(mutex_);
    records.clear();
  }
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) {
  sink_->set_level(spdlog::level::trace);
  Logger().sinks().push_back(sink_);
}

LogCapture::~LogCapture() {
  auto& sinks = Logger().sinks();
  // Removes by pointer, so captures that overlap in time each take out only their own sink.
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
}

std::vector<LogRecord> LogCapture::Records() const { return sink_->Copy(); }

bool LogCapture::Contains(const std::string& fragment, LogLevel level) const {
  for (const auto& r : sink_->Copy())
    if (r.level >= level && r.text.find(fragment) != std::string::npos) return true;
  return false;
}

// Counts exactly this level, whereas Contains also accepts higher ones.
size_t LogCapture::Count(LogLevel level) const {
  size_t n = 0;
  for (const auto& r : sink_->Copy())
    if (r.level == level) ++n;
  return n;
}

void LogCapture::Clear() { sink_->Reset(); }

}  // namespace engine
