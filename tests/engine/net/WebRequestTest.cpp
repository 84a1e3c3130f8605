/*
 * Runs WebRequest against a loopback server in the same process. Answers are set up with On before
 * the requests go out, and a stalled one is held back until Release. Fetch blocks until its
 * request is done, while Download is a task that frames resume, so a test that starts it has to
 * run frames before it reads the result.
 */
#include "engine/net/WebRequest.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "tests/support/OnlineTest.h"

namespace jv {
namespace {

using testing::Each;
using testing::HasSubstr;
using namespace std::chrono_literals;

// Returns the response by value, as the request that holds it ends with this function.
HttpResponse Fetch(const WebRequest::Options& options) {
  const WebRequest request(options);
  WebRequest::FinishAll();
  EXPECT_TRUE(request.isDone());
  return request.response();
}

// Counts the entries of Linux's folder of open descriptors. The one that the iterator itself opens
// is among them, in each call, so it cancels out when two counts are subtracted.
int OpenFiles() {
  const std::filesystem::directory_iterator files("/proc/self/fd");
  return static_cast<int>(std::distance(begin(files), end(files)));
}

// The URL is taken by value because the coroutine outlives the expression that starts it, and the
// result's string must outlive the task. The request lives in the coroutine's frame, so dropping
// the task drops the request too.
Task Download(std::string url, std::string& result) {
  const WebRequest request({.url = url});
  co_await request.Done();
  result = request.response().body;
}

using WebRequestTest = OnlineTest;

TEST_F(WebRequestTest, BytesAndHeadersTravelBothWays) {
  // The length is given because the second byte is a zero, at which the string would otherwise
  // end.
  const std::string bytes("a\0\xff\r\nb", 6);
  server.On("/echo", {.body = bytes, .headers = {{"X-Tag", "one"}, {"X-Tag", "two"}}});
  HttpResponse response =
      Fetch({.url = server.url() + "/echo", .body = bytes, .headers = {{"X-Token", "7"}}});
  EXPECT_EQ(response.error, "");
  EXPECT_EQ(response.body, bytes);
  EXPECT_EQ(response.headers["x-tag"], "one, two");

  const LoopbackServer::Request sent = server.Received().at(0);
  // No method was asked for: the body makes this a POST, and the request without one in the next
  // test is a GET.
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(sent.body, bytes);
  EXPECT_EQ(sent.headers.at("X-Token"), "7");
}

TEST_F(WebRequestTest, ARedirectIsFollowedAndLeavesNothingOfItsOwn) {
  server.On("/old", {.body = "moved", .status = 302, .headers = {{"Location", "/new"}}});
  server.On("/new", {.body = "here"});
  const HttpResponse response = Fetch({.url = server.url() + "/old"});
  EXPECT_EQ(response.body, "here");
  EXPECT_FALSE(response.headers.contains("Location"));
  EXPECT_EQ(server.Received("/new").at(0).method, "GET");
}

TEST_F(WebRequestTest, WhateverIsNotAWholeAnswerOverHttpIsAnError) {
  const LoopbackServer stranger(LoopbackServer::Scheme::SelfSignedHttps);
  const TempFolder folder;
  folder.Write("secret", "secret");
  const std::string file = "file://" + (folder.path() / "secret").string();
  server.On("/cut", {.body = "0123456789", .mishap = Mishap::CutShort});
  server.On("/long", {.body = std::string(101, 'x')});
  server.On("/circle", {.status = 302, .headers = {{"Location", "/circle"}}});
  server.On("/to-file", {.status = 302, .headers = {{"Location", file}}});
  server.On("/to-ftp", {.status = 302, .headers = {{"Location", "ftp://127.0.0.1:1/"}}});

  const std::pair<std::string, std::string> cases[] = {
      {LoopbackServer::kClosedPort, "connect"},
      {server.url() + "/missing", "404"},
      {server.url() + "/cut", "partial"},
      {server.url() + "/long", "longer than 100 bytes"},
      {server.url() + "/circle", "redirects"},
      {server.url() + "/to-file", "Unsupported protocol"},
      {server.url() + "/to-ftp", "Unsupported protocol"},
      {file, "Unsupported protocol"},
      {stranger.url(), "certificate"},
      {"", "URL"},
  };
  for (const auto& [url, error] : cases) {
    EXPECT_THAT(Fetch({.url = url, .maxBytes = 100}).error, HasSubstr(error)) << url;
  }
  // The certificate is refused before any HTTP request is sent over the connection.
  EXPECT_EQ(stranger.Count(), 0);
}

TEST_F(WebRequestTest, AStallingServerHoldsUpNoFrameAndNoOtherRequestAndTimesOut) {
  server.On("/slow", {.body = "late", .mishap = Mishap::Stall});
  server.On("/quick", {.body = "soon"});
  std::string slow;
  std::string quick;
  Tasks::Start(this, Download(server.url() + "/slow", slow));
  Tasks::Start(this, Download(server.url() + "/quick", quick));
  // Asks for the same stalled path as the first task, but has a time-out of its own, so it fails
  // while that task goes on waiting.
  const WebRequest impatient({.url = server.url() + "/slow", .timeout = std::chrono::milliseconds(50)});
  RunUntil([&] { return quick == "soon" && impatient.isDone(); });
  EXPECT_THAT(impatient.response().error, HasSubstr("Timeout"));
  EXPECT_EQ(slow, "");

  server.Release();
  RunOnline(0.1);
  EXPECT_EQ(slow, "late");
}

TEST_F(WebRequestTest, RequestsBeyondTheMostAtOnceWaitTheirTurnWithoutAConnection) {
  constexpr int kMost = WebRequest::kMostSentAtOnce;
  server.On("/slow", {.body = "late", .mishap = Mishap::Stall});
  server.On("/quick", {.body = "soon"});
  // Whatever a first request opens and keeps is thereby in the count that follows.
  EXPECT_EQ(Fetch({.url = server.url() + "/quick"}).body, "soon");
  const int filesBefore = OpenFiles();

  std::vector<std::string> slow(5 * kMost);
  for (std::string& result : slow) Tasks::Start(this, Download(server.url() + "/slow", result));
  // Had its time-out started before its turn came, it would be over before the server answers.
  const WebRequest patient({.url = server.url() + "/quick", .timeout = 500ms});
  RunUntil([this] { return server.Count("/slow") >= kMost; });
  // Outlasts the patient request's 500 ms, and gives any request beyond the limit time to reach
  // the server.
  RunInRealTime(600ms);
  EXPECT_EQ(server.Count("/slow"), kMost);
  EXPECT_EQ(WebRequest::countInFlight(), 5 * kMost + 1);
  // A connection is a socket at each end, as the server shares the process.
  EXPECT_LE(OpenFiles() - filesBefore, 2 * kMost + 4);

  server.Release();
  RunUntil([&] { return patient.isDone(); });
  EXPECT_EQ(patient.response().body, "soon") << patient.response().error;
  RunUntil([] { return WebRequest::countInFlight() == 0; });
  // A task stores its body when it resumes, which may come after the count has reached zero.
  RunFrames(1);
  EXPECT_THAT(slow, Each(std::string("late")));
}

TEST_F(WebRequestTest, ARequestEndsWithItsOwner) {
  server.On("/slow", {.body = "late", .mishap = Mishap::Stall});
  std::string result;
  Node& owner = World::CreateNode("owner");
  Tasks::Start(owner, Download(server.url() + "/slow", result));
  // The owner must go while the server holds the request, not before it was sent.
  RunUntil([this] { return server.Count() == 1; });
  EXPECT_EQ(WebRequest::countInFlight(), 1);
  owner.Destroy();
  RunFrames(2);
  EXPECT_EQ(WebRequest::countInFlight(), 0);

  server.Release();
  RunOnline(0.1);
  EXPECT_EQ(result, "");
}

}  // namespace
}  // namespace jv
