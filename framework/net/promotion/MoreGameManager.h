#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/net/WebRequest.h"
#include "engine/scene/Component.h"
#include "framework/net/RetryDelay.h"

namespace jv {

class MoreGameGroup;
class MoreGameView;

// The client of the cross-promotion service, one for the life of the process. `Setup` registers the launch,
// and each site that the service then names gets a MoreGameGroup, which keeps a promotion ready to show.
// While the settings give the service no address there are no sites, and nothing is sent.
class MoreGameManager : public Component {
 public:
  static constexpr const char* c_ApiAppLaunch = "appLaunch";
  static constexpr const char* c_ApiAdList = "adList";
  static constexpr const char* c_ApiClick = "click";
  static constexpr const char* c_ApiDisplay = "display";
  static constexpr const char* version = "3.0.4";
  static constexpr const char* kDefaultTemplate = "Prefabs/MoreGameTemplate";
  // The sites kept: those that the service names first. Each holds a request and a video.
  static constexpr std::size_t kMostSites = 16;

  // What the name of every request is appended to.
  static std::string c_UrlHost();
  // Creates the manager if there is none.
  static MoreGameManager& Instance();

  // Only the first call counts.
  void Setup(std::string apiKey, std::string channel);
  void OnLaunch();

  // The folder of the videos, with a final "/". It is created if it is missing.
  static std::string moreGamePath();
  // True until a launch has been registered. Writing saves.
  static bool firstGame();
  static void SetFirstGame(bool first);
  // What the service is told about the device. It holds the API key, so it must not be logged.
  const nlohmann::ordered_json& InfoJsonData();
  // The text of a request: the object's own fields, then "info".
  std::string RequestBody(nlohmann::ordered_json fields);

  // The site's group if its promotion is ready. Here and below, the empty name stands for the first ready
  // site.
  MoreGameGroup* GetValidMoreGame(const std::string& site) const;
  bool IsReady(const std::string& site = {}) const { return GetValidMoreGame(site) != nullptr; }

  // All of these answer none while a view is alive or the site is not ready.
  MoreGameView* ShowWithSite(const std::string& site, const std::string& templatePath, Node& parent);
  MoreGameView* ShowWithSite(const std::string& site, Node& parent) {
    return ShowWithSite(site, kDefaultTemplate, parent);
  }
  MoreGameView* Show(const std::string& templatePath, Node& parent) {
    return ShowWithSite({}, templatePath, parent);
  }
  MoreGameView* Show(Node& parent) { return Show(kDefaultTemplate, parent); }
  MoreGameView* ShowInNode(const std::string& site, Node& node);
  MoreGameView* ShowInNode(Node& node) { return ShowInNode({}, node); }
  void Hide();

  void OnTrackClick(MoreGameGroup& group) { Track(c_ApiClick, group); }
  void OnTrackDisplay(MoreGameGroup& group) { Track(c_ApiDisplay, group); }

  void OnCreate() override;

 private:
  WebRequest::Options Post(const char* api, nlohmann::ordered_json fields);
  Task RegisterLaunch();
  void AddSites(const std::vector<std::string>& sites);
  bool CanShow(const std::string& site) const;
  void Track(const char* api, const MoreGameGroup& group);

  static inline Ref<MoreGameManager> _Instance;  // NOLINT(bugprone-reserved-identifier)

  std::shared_ptr<nlohmann::ordered_json> mInfoJsonData;
  std::string mChannel;
  std::string mApiKey;
  std::string mUserId;
  std::string mVersion;
  bool mHasSetup = false;
  RetryDelay mNextFetchDelay;
  // In the order in which the service named the sites.
  std::vector<Ref<MoreGameGroup>> mGroups;
  HttpHeaders mHttpHeader;
};

}  // namespace jv
