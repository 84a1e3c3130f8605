#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "tests/playtest/GameTest.h"
#include "tests/support/LoopbackServer.h"

namespace jv {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class ServicesTest : public GameTest {
 protected:
  static constexpr const char* kApiKey = "TestKey0TestKey1TestKey2TestKey3TestKey4";

  // The driver's options for a build whose services are all at this address.
  std::string ServicesAt(const std::string& url) const {
    const nlohmann::json settings = {{"applicationId", "the.game"},
                                     {"geolocationUrl", url},
                                     {"remoteConfigUrl", url},
                                     {"promotionUrl", url},
                                     {"promotionApiKey", kApiKey}};
    mSettings.Write("settings.json", settings.dump());
    return "--settings " + (mSettings.path() / "settings.json").string();
  }

  LoopbackServer server;

 private:
  TempFolder mSettings;
};

TEST_F(ServicesTest, TheGamePlaysTheSameWithEveryServiceUnreachable) {
  const auto play = [this](const std::string& options) {
    // The first spins are scripted; these are drawn.
    GiveVeteranSave(R"({"FoodCount": 20, "jade": 0, "luckyDrawCount": 100})");
    const Run run = PlayInVillage("tap workBtn\nwait 1.5\ndown startBtn\nwait 3\nup\nwait 40", options);
    return run.log;
  };
  EXPECT_THAT(play(""), Not(HasSubstr("获取失败")));
  const std::string save = data.Read("prefs.json");
  EXPECT_GT(std::stoi(Saved("luckyDrawCount")), 102);

  const std::string log = play(ServicesAt(LoopbackServer::kClosedPort));
  EXPECT_EQ(data.Read("prefs.json"), save);
  EXPECT_THAT(log, HasSubstr("澜栖云参数获取失败 32s"));
  EXPECT_THAT(log, HasSubstr("MoreGame 位获取失败:"));
  EXPECT_THAT(log, Not(HasSubstr(kApiKey)));
}

TEST_F(ServicesTest, TheStartRegistersTheLaunchAndObeysItsCountrysPurchaseSwitch) {
  program = "playtest-android";
  server.On("/json/", {.body = R"({"countryCode": "NZ"})"});
  server.On("/api/sdk/v3/appLaunch", {.body = R"({"code": 0, "data": []})"});
  const auto buy = [this](const char* document) {
    server.On("/RemoteConfiguration/the.game.nz.config", {.body = document});
    GiveVeteranSave();
    return PlayInVillage("tap TokenBox/jadeBg\nwait 1\ntap jadeGrid/item03\nwait 1", ServicesAt(server.url()))
        .answers;
  };
  EXPECT_THAT(buy("{}"), Contains(HasSubstr("RequestBuy")));
  EXPECT_THAT(buy(R"({"iap": false})"), Not(Contains(HasSubstr("RequestBuy"))));
  EXPECT_EQ(Saved("mg_firstGame"), "1");
}

}  // namespace
}  // namespace jv
