/*
 * Drives the static HTTP queue against a local test server and checks its order, cancellation,
 * interception and recovery from failures. Post queues Enquiry packages, the Convertor turns each
 * into a body plus a header, and it fills the answer into the Price inside the same Enquiry. The
 * callbacks add one line per outcome to heard, which the tests compare with what the server
 * received. The host, converter and sessions are static, so the fixture sets the first two again
 * for each test.
 */
#include "framework/net/queue/HttpManager.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "tests/support/OnlineTest.h"

namespace jv::Kw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

struct Price : HttpRevPackage {
  void SerializeFromJson(const nlohmann::ordered_json& document) override {
    // The server sends jade as text, "5", so it goes through To_int, which throws on text that is
    // not a whole number; at() throws when the key is missing.
    jade = To_int(document.at("jade"));
  }

  int jade = 0;
  std::string unit;
};

struct Enquiry : HttpSendPackage {
  explicit Enquiry(std::string path) : path(std::move(path)) {}
  std::string MessageAPI() const override { return path; }
  std::optional<std::string> ToJson() const override { return "about " + path; }
  // Points into this object, so the answer handed to a callback lives no longer than the Enquiry.
  HttpRevPackage* RelevantRevPackage() override { return &price; }

  std::string path;
  Price price;
};

struct Convertor : IHttpDataConvertor {
  std::string ConvertSendNetDataToBytes(HttpSendPackage& package, HttpHeaders& headers) override {
    headers["X-Signed"] = "yes";
    return package.ToJson().value();
  }
  HttpRevPackage* FillRevNetData(HttpRevPackage* package, const std::string& text,
                                 const HttpHeaders& headers) override {
    package->SerializeFromJson(text);
    // The cast holds because the packages posted here are Enquiries, whose answer is a Price.
    static_cast<Price*>(package)->unit = headers.at("X-Unit");
    return package;
  }
};

// Drops "/a" before it is queued, and swallows the success of "/b" and the failure of "/gone".
struct Censor : IHttpResponser {
  static HttpResponseResult BreakOn(const HttpSendPackage& package, const std::string& path) {
    return package.MessageAPI() == path ? HttpResponseResult::BREAK : HttpResponseResult::CONTINUE;
  }
  HttpResponseResult OnNotifyBeforePost(HttpSendPackage& package) override { return BreakOn(package, "/a"); }
  HttpResponseResult OnNotifyResponseSucceed(HttpSession& session) override {
    return BreakOn(*session.SendPackage, "/b");
  }
  HttpResponseResult OnNotifyResponseFailed(const std::string&, HttpSendPackage& package) override {
    return BreakOn(package, "/gone");
  }
};

class HttpManagerTest : public OnlineTest {
 protected:
  HttpManagerTest() {
    HttpManager::HTTP_HOST_IP = server.url();
    HttpManager::DataConvertor = std::make_shared<Convertor>();
    // Paths not served here, such as /missing, are answered with status 404.
    for (const char* path : {"/a", "/b", "/c"}) Serve(path);
  }

  void Serve(const std::string& path, Mishap mishap = Mishap::None) {
    server.On(path, {.body = R"({"jade": "5"})", .headers = {{"X-Unit", "discs"}}, .mishap = mishap});
  }

  void Post(std::initializer_list<std::string> paths) {
    for (const std::string& path : paths) {
      // path is copied into the callbacks because they run after Post has returned and its list is
      // gone.
      const auto succeeded = [this, path](HttpRevPackage* package) {
        const Price& price = *static_cast<Price*>(package);
        heard.push_back(fmt::format("{} {} {}", path, price.jade, price.unit));
      };
      const auto failed = [this, path](const std::string& error) {
        heard.push_back(fmt::format("{} failed: {}", path, error));
      };
      HttpManager::POST(std::make_shared<Enquiry>(path), succeeded, failed);
    }
  }

  std::vector<std::string> heard;
};

TEST_F(HttpManagerTest, RequestsGoOneAtATimeInOrderAcrossAChangeOfScene) {
  // Like the default address, this one has no scheme.
  HttpManager::HTTP_HOST_IP = server.url().substr(std::strlen("http://"));
  // The stalled answer is held back until Release, so /b has to be seen waiting behind /a while
  // the scene changes.
  Serve("/a", Mishap::Stall);
  Post({"/a", "/b"});
  RunUntil([this] { return server.Count() > 0; });
  WriteAsset("scenes/Empty.json", R"({"nodes": []})");
  World::LoadScene("Empty");
  RunFor(1);
  EXPECT_EQ(HttpManager::HttpSessions.at(1)->State, HttpSession::SessionState::Wait);

  server.Release();
  RunOnline(0.5);
  EXPECT_THAT(heard, ElementsAre("/a 5 discs", "/b 5 discs"));
  EXPECT_EQ(server.Received().at(1).body, "about /b");
  EXPECT_EQ(server.Received().at(1).headers.at("X-Signed"), "yes");
  EXPECT_THAT(HttpManager::HttpSessions, IsEmpty());
}

TEST_F(HttpManagerTest, AKilledRequestIsNotSentAndOneInFlightIsNotHeardOf) {
  Serve("/a", Mishap::Stall);
  Post({"/a", "/b", "/c", "/b"});
  RunUntil([this] { return server.Count() > 0; });
  HttpManager::KillSession("/a");
  // Killing goes by path and takes both /b entries. Of the four sessions, /a in flight and /c are
  // left, hence the 2 below.
  HttpManager::KillSession("/b");
  RunFrames();
  EXPECT_EQ(HttpManager::HttpSessions.size(), 2u) << "the one in flight stays until its answer";
  server.Release();
  RunOnline(0.5);

  Post({"/b", "/c"});
  RunFrames();
  HttpManager::KillAllSession();
  RunOnline(0.5);
  EXPECT_THAT(heard, ElementsAre("/c 5 discs"));
  // The two are /a and the first /c. Nothing of the second batch reached the server before
  // KillAllSession.
  EXPECT_EQ(server.Count(), 2);
  EXPECT_THAT(HttpManager::HttpSessions, IsEmpty());
}

TEST_F(HttpManagerTest, TheResponderDropsRequestsAndSwallowsAnswers) {
  HttpManager::HttpResponser = std::make_shared<Censor>();
  Post({"/a", "/b", "/gone", "/missing", "/c"});
  RunOnline(1);
  EXPECT_THAT(heard, ElementsAre("/missing failed: HTTP status 404", "/c 5 discs"));
  // Five were posted and /a was dropped before queueing. /b and /gone did reach the server, but
  // their outcomes were kept from the callbacks.
  EXPECT_EQ(server.Count(), 4);
}

TEST_F(HttpManagerTest, TheQueueGoesOnWithoutAConverterAfterRubbishAndAfterACallbackThatThrows) {
  // Takes the converter away but keeps it, so that the second half can put it back and show that
  // the queue still works.
  const auto convertor = std::exchange(HttpManager::DataConvertor, nullptr);
  Post({"/a"});
  RunOnline(0.5);
  EXPECT_EQ(Logged("请在HttpManager中配置一个数据转化器"), 1);
  EXPECT_EQ(server.Count(), 0);

  HttpManager::DataConvertor = convertor;
  server.On("/b", {.body = "<html>"});
  expectedFaults = 1;
  const auto throwing = [](HttpRevPackage*) { throw std::runtime_error("no room"); };
  HttpManager::POST(std::make_shared<Enquiry>("/a"), throwing, nullptr);
  Post({"/b", "/c"});
  RunOnline(1);
  // The first entry comes from the post made without a converter. The second /a has a throwing
  // success callback and no failure callback, so it leaves no line here.
  EXPECT_THAT(heard, ElementsAre(StartsWith("/a failed"), StartsWith("/b failed"), "/c 5 discs"));
}

TEST(PackagesTest, AConversionTellsAWrongFormFromANumberOutOfRange) {
  EXPECT_EQ(Price::To_long(" -5000000000 "), -5000000000);
  EXPECT_EQ(Price::To_byte("255"), 255);
  EXPECT_EQ(Price::To_double("1.5e3"), 1500);
  EXPECT_TRUE(Price::To_bool(" True"));
  EXPECT_THROW(Price::To_bool("1"), std::invalid_argument);
  for (const char* text : {"", "1.5", "12x"}) EXPECT_THROW(Price::To_int(text), std::invalid_argument);
  // Both texts are whole numbers, but a byte holds 0 to 255. That makes it a range error, unlike
  // "12x" above, which has the wrong form.
  for (const char* text : {"256", "-1"}) EXPECT_THROW(Price::To_byte(text), std::out_of_range);
  EXPECT_THROW(Price::To_float("1e99"), std::out_of_range);
}

}  // namespace
}  // namespace jv::Kw
