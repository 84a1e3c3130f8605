/*
 * Gives the promotion tests a local service with working answers for launch, promotion and video,
 * which a test can replace through Serve before or after Start. The constructor points the
 * settings at that server, and Start then adds the application component that sets up the manager.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/storage/Settings.h"
#include "framework/app/KwApplicationStandaloneImp.h"
#include "framework/net/promotion/MoreGameManager.h"
#include "tests/support/OnlineTest.h"

namespace jv {

// The promotion service, with the one site "home" and its promotion.
class MoreGameTest : public OnlineTest {
 protected:
  using Json = nlohmann::ordered_json;

  static constexpr const char* kApiKey = "TestKey0TestKey1TestKey2TestKey3TestKey4";
  static constexpr const char* kVideoFile = "MoreGame/a-B_9.mp4";

  MoreGameTest() {
    Settings::Get().promotionUrl = server.url();
    Settings::Get().promotionApiKey = kApiKey;
    Serve("appLaunch", {.body = R"({"code": 0, "data": ["home"]})"});
    Serve("adList", {.body = Promotion()});
    server.On("/video", {.body = "the video"});
  }

  void Serve(const std::string& api, LoopbackServer::Reply reply) {
    server.On("/api/sdk/v3/" + api, std::move(reply));
  }

  // An answer to "adList", with a merge patch applied to its data.
  std::string Promotion(const std::string& patch = "{}") const {
    // siteId and frequencyDuration come as text and the other numbers as numbers, so both forms
    // are exercised. The two large ids do not fit into 32 bits.
    Json data = Json::parse(R"({"siteId": "5000000000", "adsetId": 77, "frequencyDuration": "60",
        "frequencyLimit": 2, "material": {"adId": 6000000000, "videoHash": "a-B_9", "url": "shop://river",
        "title": "River Race", "description": "Paddle home."}})");
    data["material"]["videoUrl"] = server.url() + "/video";
    // Applied last, so a patch can replace any field, videoUrl included, or remove one by giving
    // null.
    data.merge_patch(Json::parse(patch));
    return Json{{"code", 0}, {"data", data}}.dump();
  }

  // Runs the facade's start-up.
  static MoreGameManager& Start() {
    World::CreateNode("").AddComponent<KwApplicationStandaloneImp>();
    return MoreGameManager::Instance();
  }
  static MoreGameManager& StartAndSettle() {
    MoreGameManager& manager = Start();
    RunOnline(0.2);
    return manager;
  }

  Json LastSent(const std::string& api) const {
    // Reads the newest request. If none was sent, the index is out of range and at() throws.
    return Json::parse(server.Received(api).at(server.Count(api) - 1).body);
  }
};

}  // namespace jv
