/*
 * Answers GET requests from a map of documents on a background thread while the test thread
 * changes that map. Both sides meet in State: the mutex guards the documents and the hold, and the
 * condition variable wakes held handlers. Construction binds the port before starting the thread,
 * and destruction releases held answers before joining it.
 */
#include "tests/support/LocalHttpServer.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace varnok::test {

// Lives on the heap at a fixed address, because the handler and the server thread keep references
// to it until the join.
struct LocalHttpServer::State {
  httplib::Server server;
  std::thread thread;
  int port = -1;
  std::mutex mutex;
  std::condition_variable released;
  bool releaseAll = false;
  std::map<std::string, std::pair<int, std::string>> documents;
  std::string held;
  std::atomic<int> requests{0};
};

LocalHttpServer::LocalHttpServer() : state_(std::make_unique<State>()) {
  State& s = *state_;
  s.server.Get(".*", [&s](const httplib::Request& request, httplib::Response& response) {
    // Counted before any hold, so a test can see that a held request has arrived.
    ++s.requests;
    std::unique_lock lock(s.mutex);
    // Waiting gives up the mutex, so Serve and Release can still run. The lookup comes afterwards,
    // so a document put in place during the hold is the one answered.
    if (request.path == s.held) s.released.wait(lock, [&s] { return s.releaseAll; });
    const auto it = s.documents.find(request.path);
    if (it == s.documents.end()) {
      response.status = 404;
      response.set_content("not here", "text/plain");
      return;
    }
    response.status = it->second.first;
    response.set_content(it->second.second, "text/csv");
  });
  s.port = s.server.bind_to_any_port("127.0.0.1");
  // Without a port no thread is started; listening() then reports false and the destructor skips
  // the join.
  if (s.port <= 0) return;
  s.thread = std::thread([&s] { s.server.listen_after_bind(); });
  // A stop that comes before the accept loop runs would be missed and the join would hang.
  for (int i = 0; i < 5000 && !s.server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LocalHttpServer::~LocalHttpServer() {
  // A handler still waiting on the hold would keep the server thread from finishing, and the join
  // would block.
  Release();
  state_->server.stop();
  if (state_->thread.joinable()) state_->thread.join();
}

bool LocalHttpServer::listening() const { return state_->port > 0; }

std::string LocalHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

void LocalHttpServer::Serve(const std::string& path, const std::string& body, int status) {
  std::lock_guard lock(state_->mutex);
  state_->documents[path] = {status, body};
}

void LocalHttpServer::Hold(const std::string& path) {
  std::lock_guard lock(state_->mutex);
  // One path is held at a time, so a second call replaces the first. Clearing the flag makes the
  // hold work again after an earlier Release.
  state_->held = path;
  state_->releaseAll = false;
}

void LocalHttpServer::Release() {
  {
    std::lock_guard lock(state_->mutex);
    state_->releaseAll = true;
  }
  state_->released.notify_all();
}

int LocalHttpServer::Requests() const { return state_->requests.load(); }

}  // namespace varnok::test
