#pragma once
// HTTP GET of a text document, off the main thread, with its answer handed back on the
// main thread after the Update of a later frame (never inside the call that asked). What
// comes back from the network is untrusted: only http and https addresses are fetched, the
// body is capped, the transfer is bounded in time, and every request starts without
// cookies. Destroying the service (the engine going) cancels and joins every request.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

struct WebRequestLimits {
  size_t maxBytes = 4 * 1024 * 1024;  // a longer body is an error, not a truncated text
  int timeoutMs = 15000;              // the whole transfer
  int connectTimeoutMs = 5000;
  int maxRedirects = 5;
};

struct WebResponse {
  bool ok = false;    // a 2xx answer whose body arrived whole and within the limits
  long status = 0;    // the HTTP status; 0 when no answer came
  std::string text;   // the body; empty unless ok
  std::string error;  // what went wrong; empty when ok
};

class WebRequests final : public EngineService {
 public:
  using Callback = std::function<void(const WebResponse&)>;

  explicit WebRequests(Engine& engine);
  ~WebRequests() override;

  // The service of the current engine.
  static WebRequests& Get();

  // Starts fetching `url`. `onDone` runs once, on the main thread, unless the request is
  // cancelled first. Returns the request's id (never 0).
  uint64_t Fetch(std::string url, Callback onDone, WebRequestLimits limits = {});
  // Drops a request: its callback never runs. Unknown or finished ids are ignored.
  void Cancel(uint64_t id);
  // Requests whose callback has not run yet.
  size_t Pending() const;

  void AfterUpdate() override;

 private:
  struct Request {
    uint64_t id = 0;
    std::string url;
    WebRequestLimits limits;
    Callback onDone;
    std::atomic<bool> cancelled{false};
    std::atomic<bool> finished{false};
    WebResponse response;  // written by the worker before `finished`
    std::thread worker;
  };

  static void Run(Request& request);

  // Touched on the main thread only; a worker sees nothing but its own request.
  std::vector<std::unique_ptr<Request>> requests_;
  uint64_t nextId_ = 1;
};

}  // namespace engine
