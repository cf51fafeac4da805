#pragma once
// An HTTP server on the loopback address that a test starts and stops itself: it serves
// the documents the test puts at paths, answers anything else with 404, and can hold one
// path's answer until the test lets it go (so a client's timeout can be seen without the
// test itself waiting on a clock).
#include <memory>
#include <string>

namespace varnok::test {

class LocalHttpServer {
 public:
  // Listens on 127.0.0.1 at a free port, at once.
  LocalHttpServer();
  // Lets every held answer go, then stops and joins the server.
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  bool listening() const;
  // "http://127.0.0.1:<port><path>".
  std::string Url(const std::string& path) const;

  // GET `path` answers `status` with `body` as text/csv.
  void Serve(const std::string& path, const std::string& body, int status = 200);
  // GET `path` answers nothing until Release (or the server stops).
  void Hold(const std::string& path);
  void Release();
  // Requests the server has received.
  int Requests() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace varnok::test
