// HTTP GETs against a server on the loopback address that each test starts and stops: the
// answer comes back on the main thread in a later frame, and whatever the network does
// wrong (an error status, a body past the cap, a server that never answers, a scheme that
// is not the web's) comes back as an error without a text.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/net/WebRequests.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LocalHttpServer.h"

namespace {

using varnok::test::LocalHttpServer;

class WebRequestsTest : public varnok::test::EngineFixture {
 protected:
  engine::WebRequests& Requests() { return eng->Service<engine::WebRequests>(); }

  // Steps frames until `answer` is set; the worker runs on its own, so the frames are
  // spaced by short real pauses. Gives up after ten seconds of them.
  bool StepUntilAnswered(const std::optional<engine::WebResponse>& answer) {
    for (int i = 0; i < 2000 && !answer; ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return answer.has_value();
  }

  LocalHttpServer server;
};

TEST_F(WebRequestsTest, TheDocumentArrivesWholeOnTheMainThreadInALaterFrame) {
  ASSERT_TRUE(server.listening());
  server.Serve("/sheet.csv", "a,b\n1,2\n");
  std::optional<engine::WebResponse> answer;
  std::thread::id calledOn;
  Requests().Fetch(server.Url("/sheet.csv"), [&](const engine::WebResponse& r) {
    answer = r;
    calledOn = std::this_thread::get_id();
  });
  EXPECT_FALSE(answer);  // never inside the call that asked
  EXPECT_EQ(Requests().Pending(), 1u);
  ASSERT_TRUE(StepUntilAnswered(answer));
  EXPECT_TRUE(answer->ok) << answer->error;
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->text, "a,b\n1,2\n");
  EXPECT_EQ(calledOn, std::this_thread::get_id());
  EXPECT_EQ(Requests().Pending(), 0u);
}

TEST_F(WebRequestsTest, WhatGoesWrongComesBackAsAnErrorWithoutText) {
  ASSERT_TRUE(server.listening());
  server.Serve("/gone.csv", "missing", 404);
  server.Serve("/huge.csv", std::string(64 * 1024, 'x'));
  server.Hold("/slow.csv");
  struct Case {
    const char* what;
    std::string url;
    engine::WebRequestLimits limits;
    long status;
  };
  engine::WebRequestLimits small;
  small.maxBytes = 16 * 1024;
  engine::WebRequestLimits impatient;
  impatient.timeoutMs = 200;
  const Case cases[] = {
      {"an error status", server.Url("/gone.csv"), {}, 404},
      {"a body past the cap", server.Url("/huge.csv"), small, 200},
      {"no answer in time", server.Url("/slow.csv"), impatient, 0},
      {"a local file", "file:///etc/hostname", {}, 0},
      {"nobody listening", "http://127.0.0.1:1/x.csv", {}, 0},
  };
  for (const Case& c : cases) {
    std::optional<engine::WebResponse> answer;
    Requests().Fetch(c.url, [&](const engine::WebResponse& r) { answer = r; }, c.limits);
    ASSERT_TRUE(StepUntilAnswered(answer)) << c.what;
    EXPECT_FALSE(answer->ok) << c.what;
    EXPECT_TRUE(answer->text.empty()) << c.what;
    EXPECT_FALSE(answer->error.empty()) << c.what;
    EXPECT_EQ(answer->status, c.status) << c.what;
  }
}

TEST_F(WebRequestsTest, ACancelledRequestNeverCallsBackAndTheEngineJoinsWhatIsLeft) {
  ASSERT_TRUE(server.listening());
  server.Serve("/a.csv", "a");
  server.Hold("/held.csv");
  int calls = 0;
  const uint64_t first = Requests().Fetch(server.Url("/a.csv"), [&](const engine::WebResponse&) { ++calls; });
  Requests().Cancel(first);
  EXPECT_EQ(Requests().Pending(), 0u);
  std::optional<engine::WebResponse> second;
  Requests().Fetch(server.Url("/a.csv"), [&](const engine::WebResponse& r) { second = r; });
  ASSERT_TRUE(StepUntilAnswered(second));
  EXPECT_EQ(calls, 0);

  // Still waiting on the server when the engine goes: cancelled and joined, never called.
  Requests().Fetch(server.Url("/held.csv"), [&](const engine::WebResponse&) { ++calls; });
  eng.reset();
  EXPECT_EQ(calls, 0);
}

}  // namespace
