/*
 * Runs the remote parameters of KwApplication against a local server: finding the country,
 * choosing the file, retrying, reading typed values and obeying the switches. Settings hold the
 * addresses and must be filled before Start creates the application. Start subscribes to the three
 * outcomes, whose names collect in `events`, so a test can compare their order and number in one
 * string. StartWith also gives the server a document and runs until it has been applied.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/host/Engine.h"
#include "engine/storage/Settings.h"
#include "framework/app/CountryCode.h"
#include "framework/app/KwApplicationStandaloneImp.h"
#include "tests/support/OnlineTest.h"

namespace jv {
namespace {

using testing::ElementsAre;

constexpr const char* kGeneralFile = "/RemoteConfiguration/the.game.config";

class RemoteParamsTest : public OnlineTest {
 protected:
  // The country lookup is not set up here; the tests that want it set geolocationUrl themselves
  // before starting.
  RemoteParamsTest() {
    Settings::Get().applicationId = "the.game";
    Settings::Get().remoteConfigUrl = server.url();
  }

  KwApplication& Start() {
    KwApplication& app = World::CreateNode("").AddComponent<KwApplicationStandaloneImp>();
    app.onGetRemoteParamsFailed.Add(this, [this] { events += "failed "; });
    app.onGetRemoteParamsCompleted.Add(this, [this] { events += "completed "; });
    app.onGetRemoteParamsError.Add(this, [this] { events += "error "; });
    return app;
  }

  KwApplication& StartWith(const std::string& document) {
    // The answer is registered before the application starts, or the first request would fail and
    // the next would come only after 2 seconds.
    server.On(kGeneralFile, {.body = document});
    KwApplication& app = Start();
    RunOnline(0.1);
    return app;
  }

  std::string events;
};

TEST(CountryCodeTest, OnlyTwoLettersAreACountry) {
  EXPECT_EQ(ParseCountryCode(R"({"status": "success", "countryCode": "Cn"})"), "cn");
  // These are raw JSON values, so the quotes belong to them. The code becomes part of a file name,
  // where ".." or "c/" would change the path. "é" takes two bytes in UTF-8, so checking the length
  // alone would let it through.
  for (const char* code :
       {R"("")", R"("..")", R"("c/")", R"("c1")", R"("chn")", R"("é")", "12", "null", "[]"}) {
    // Doubled braces are how fmt writes a literal brace; the middle pair takes the value.
    EXPECT_EQ(ParseCountryCode(fmt::format(R"({{"countryCode": {}}})", code)), std::nullopt) << code;
  }
  for (const char* answer : {"", "cn", "{}", R"(["cn"])"}) EXPECT_EQ(ParseCountryCode(answer), std::nullopt);
}

TEST_F(RemoteParamsTest, TheCountrysFileIsAskedForOnceAndThenTheGeneralOneWithDoublingDelays) {
  Settings::Get().geolocationUrl = server.url();
  server.On("/json/", {.body = R"({"countryCode": "CN"})"});
  KwApplication& app = Start();
  // Delays of 2, 4 and 8 seconds put the requests at 0, 2, 6 and 14.
  EXPECT_THAT(SecondsOfRequests(".config", 15), ElementsAre(0, 2, 6, 14));
  // Request 0 was the country lookup. The country's file gets one attempt, with the code in lower
  // case, and each query carries the time of its own request.
  EXPECT_EQ(server.Received().at(1).target, "/RemoteConfiguration/the.game.cn.config?2026-03-05-10-00-00");
  EXPECT_EQ(server.Received().at(2).target, "/RemoteConfiguration/the.game.config?2026-03-05-10-00-02");
  EXPECT_EQ(Logged("'the.game.cn.config' 澜栖云参数获取失败 2s 后重新获取"), 1);
  EXPECT_TRUE(app.CanAdsByRemote && app.CanIapByRemote);

  server.On(kGeneralFile, {.body = R"({"ads": false})"});
  // Seconds count from the start of this call. The next delay is 16, so the request is due at 14 +
  // 16 = 30, which is 15 seconds after the first 15 have passed.
  EXPECT_THAT(SecondsOfRequests(".config", 60), ElementsAre(15));
  EXPECT_FALSE(app.CanAdsByRemote);
  EXPECT_TRUE(app.CanIapByRemote);
  EXPECT_EQ(events, "failed failed failed failed completed ");
  EXPECT_EQ(server.Count("/json/"), 1);
}

TEST_F(RemoteParamsTest, AFailedGeolocationIsNotBelievedAndNotRepeated) {
  Settings::Get().geolocationUrl = server.url();
  // The body alone would be a valid answer for "cn"; the status has to rule it out.
  server.On("/json/", {.body = R"({"countryCode": "cn"})", .status = 500});
  EXPECT_FALSE(StartWith(R"({"iap": false})").CanIapByRemote);
  RunOnline(10);
  // One lookup and one request for the general file, with no second lookup in the ten seconds
  // after.
  EXPECT_EQ(server.Count(), 2);
}

TEST_F(RemoteParamsTest, AValueOfAnotherTypeReadsAsTheDefault) {
  const KwApplication& app =
      StartWith(R"({"iap": 0, "ads": "false", "game_run": null, "three": 3, "point": 3.0,
      "low": -2147483648, "high": 2147483648, "huge": 18446744073709551615, "vast": 1e300, "word": "3"})");
  EXPECT_TRUE(app.CanIapByRemote && app.CanAdsByRemote && !Engine::quitRequested());
  EXPECT_EQ(app.GetRemoteInt("three", 7), 3);
  EXPECT_EQ(app.GetRemoteInt("low", 7), std::numeric_limits<int>::min());
  for (const char* key : {"point", "high", "huge", "word", "absent"})
    EXPECT_EQ(app.GetRemoteInt(key, 7), 7) << key;
  EXPECT_EQ(app.GetRemoteFloat("point", 7), 3);
  for (const char* key : {"three", "vast", "word"}) EXPECT_EQ(app.GetRemoteFloat(key, 7), 7) << key;
  EXPECT_EQ(app.GetRemoteString("word", "none"), "3");
  EXPECT_EQ(app.GetRemoteString("three", "none"), "none");
}

TEST_F(RemoteParamsTest, RubbishDropsTheDocumentKeepsTheSwitchesAndIsNotRetried) {
  KwApplication& app = StartWith(R"({"ads": false})");
  EXPECT_TRUE(app.GetRemoteOriginalJsonData());
  server.On(kGeneralFile, {.body = "<html>"});
  app.RequestRemoteParams();
  // One request at once and no other in ten seconds: an answer that arrived but cannot be parsed
  // does not start the retries that a failed request does.
  EXPECT_THAT(SecondsOfRequests(".config", 10), ElementsAre(0));
  EXPECT_FALSE(app.GetRemoteOriginalJsonData());
  // The switch keeps the value from the earlier document, although that document itself is gone.
  EXPECT_FALSE(app.CanAdsByRemote);
  EXPECT_EQ(events, "completed error ");
}

TEST_F(RemoteParamsTest, ASubscriberThatFailsCountsAsABadDocument) {
  server.On(kGeneralFile, {.body = R"({"game_run": false})"});
  // This handler is added after the one from Start, so "completed" is noted before the exception
  // turns the outcome into an error as well.
  Start().onGetRemoteParamsCompleted.Add(this, [] { throw std::runtime_error("no room"); });
  RunOnline(0.1);
  EXPECT_EQ(Logged("澜栖云参数 json解析错误:no room"), 1);
  EXPECT_EQ(events, "completed error ");
  // The run switch is read after the subscribers, so the exception keeps this document from
  // quitting the game.
  EXPECT_FALSE(Engine::quitRequested());
}

TEST_F(RemoteParamsTest, TheRunSwitchQuitsAfterTheDocumentIsApplied) {
  expectedFaults = 1;
  // The advert switch has been taken over too, so quitting does not cut short the reading of the
  // document.
  EXPECT_FALSE(StartWith(R"({"game_run": false, "ads": false})").CanAdsByRemote);
  EXPECT_TRUE(Engine::quitRequested());
  EXPECT_EQ(Logged(std::string(52, '#')), 1);
}

TEST_F(RemoteParamsTest, ServicesWithoutAnAddressAreNotTried) {
  Settings::Get().remoteConfigUrl = "";
  Start();
  RunOnline(5);
  // Not even "failed" is noted, as it would be if a request had been tried and lost.
  EXPECT_EQ(events, "");
  EXPECT_EQ(Logged("MoreGame"), 0);
}

TEST(RetryDelayTest, DoublingStopsShortOfOverflow) {
  RetryDelay delay;
  for (int failure = 0; failure < 100; ++failure) delay.Take();
  // 1 << 30 is the largest power of two in a 32-bit int; one more doubling would overflow.
  EXPECT_EQ(delay.seconds(), 1 << 30);
}

}  // namespace
}  // namespace jv
