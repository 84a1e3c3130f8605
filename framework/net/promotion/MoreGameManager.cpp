/*
 * Registers the launch with the promotion service, turns the sites it names into groups, and hands
 * ready groups to views. Setup stores the key, the channel and the version, then OnLaunch starts
 * RegisterLaunch, whose accepted answer goes to AddSites. ShowInNode later gives a Completed group
 * to a new view, and the view's static events come back here as display and click reports. The
 * manager's own requests are built by Post, which adds the cached device description to their
 * fields.
 */
#include "framework/net/promotion/MoreGameManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/WallClock.h"
#include "engine/host/Device.h"
#include "engine/host/SystemLanguage.h"
#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Settings.h"
#include "framework/net/promotion/MoreGameCache.h"
#include "framework/net/promotion/MoreGameGroup.h"
#include "framework/net/promotion/MoreGameView.h"

namespace jv {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kUserIdKey = "mg_UserId";
constexpr const char* kFirstGameKey = "mg_firstGame";

// A stored id wins, so it stays the same from launch to launch. A new one joins the milliseconds
// since 1 January of year 1 to a random number, so that two devices starting in the same
// millisecond are unlikely to share it. At the Unix epoch the first part would be 62135596800000.
std::string LoadOrCreateUserId() {
  using namespace std::chrono;
  std::string id = Preferences::GetString(kUserIdKey);
  if (!id.empty()) return id;
  const auto sinceYearOne = floor<milliseconds>(WallClock::UtcNow()) - sys_days(1y / January / 1);
  id = fmt::format("{}-{}", sinceYearOne.count(), Random::Range(0, std::numeric_limits<int>::max()));
  Preferences::SetString(kUserIdKey, id);
  Preferences::Save();
  return id;
}

// The options are taken by value because the coroutine outlives the statement in Track that starts
// it. The request lives in the coroutine's frame until it is done; its response is not read, so a
// failed report is not repeated.
Task SendAndForget(WebRequest::Options options) {
  const WebRequest request(options);
  co_await request.Done();
}

}  // namespace

std::string MoreGameManager::c_UrlHost() { return Settings::Get().promotionUrl + "/api/sdk/v3/"; }

MoreGameManager& MoreGameManager::Instance() {
  return _Instance ? *_Instance : World::CreateNode("__moregamemanager__").AddComponent<MoreGameManager>();
}

void MoreGameManager::OnCreate() {
  _Instance = this;
  node().KeepAcrossScenes();
  mUserId = LoadOrCreateUserId();
  mHttpHeader["Content-Type"] = "application/json";
  MoreGameView::onClick.Add(this, &MoreGameManager::OnTrackClick);
  MoreGameView::onDisplay.Add(this, &MoreGameManager::OnTrackDisplay);
}

void MoreGameManager::Setup(std::string apiKey, std::string channel) {
  // The exchange sets the flag and yields its old value, so a second call returns before it can
  // touch the key or the channel.
  if (std::exchange(mHasSetup, true)) return;
  mChannel = std::move(channel);
  mApiKey = std::move(apiKey);
  // With "1.2" in the settings this gives "1.2|3.0.4".
  mVersion = Settings::Get().version + "|" + version;
  OnLaunch();
}

void MoreGameManager::OnLaunch() {
  if (!Settings::Get().promotionUrl.empty()) StartTask(RegisterLaunch());
}

std::string MoreGameManager::moreGamePath() { return DataFolder::CreateFolder("MoreGame").string() + "/"; }

// The preference holds the inverse of the answer: 0 means that no launch has been registered, 1
// that one has.
bool MoreGameManager::firstGame() { return Preferences::GetInt(kFirstGameKey) == 0; }

void MoreGameManager::SetFirstGame(bool first) {
  Preferences::SetInt(kFirstGameKey, first ? 0 : 1);
  Preferences::Save();
}

// The object is built on the first call and then kept, so OnCreate and Setup must have filled in
// the user id, key, channel and version by then; later changes to them would not show. Only "wifi"
// is written anew on each call, since the connection can change during a run.
const Json& MoreGameManager::InfoJsonData() {
  if (!mInfoJsonData) {
    mInfoJsonData = std::make_shared<Json>(Json{
        {"advertisingId", Device::UniqueIdentifier()},
        {"os", "Android OS"},
        {"osVersion", Device::OperatingSystem()},
        {"apiKey", mApiKey},
        {"bundleId", Settings::Get().applicationId},
        {"appVersion", mVersion},
        {"channel", mChannel},
        {"language", SystemLanguage::name()},
        {"model", Device::Model()},
        {"userId", mUserId},
    });
  }
  (*mInfoJsonData)["wifi"] = Device::NetworkReachability() == Device::Reachability::LocalArea;
  return *mInfoJsonData;
}

std::string MoreGameManager::RequestBody(Json fields) {
  fields["info"] = InfoJsonData();
  // What the system says about itself need not be UTF-8.
  return fields.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A group that is Displaying or Processing does not match. With A processing and B completed, the
// empty name finds B, while "A" finds none.
MoreGameGroup* MoreGameManager::GetValidMoreGame(const std::string& site) const {
  for (const Ref<MoreGameGroup>& group : mGroups) {
    if (group->state == MoreGameState::Completed && (site.empty() || group->siteName() == site))
      return group.get();
  }
  return nullptr;
}

MoreGameView* MoreGameManager::ShowWithSite(const std::string& site, const std::string& templatePath,
                                            Node& parent) {
  // The test comes before Instantiate, so that no node is made from the template when there is
  // nothing to show.
  return CanShow(site) ? ShowInNode(site, World::Instantiate(templatePath, &parent)) : nullptr;
}

MoreGameView* MoreGameManager::ShowInNode(const std::string& site, Node& node) {
  if (!CanShow(site)) return nullptr;
  MoreGameView& view = node.AddComponent<MoreGameView>();
  // CanShow has passed, so there is a Completed group to dereference. CanShow itself could not be
  // asked again here, as the new view's OnCreate registers it as the live one.
  view.SetMoreGameGroup(*GetValidMoreGame(site));
  return &view;
}

void MoreGameManager::Hide() {
  if (MoreGameView::sLastMoreGameView) MoreGameView::sLastMoreGameView->Close();
}

WebRequest::Options MoreGameManager::Post(const char* api, Json fields) {
  return {.url = c_UrlHost() + api, .body = RequestBody(std::move(fields)), .headers = mHttpHeader};
}

Task MoreGameManager::RegisterLaunch() {
  const WebRequest request(Post(c_ApiAppLaunch, {{"firstGame", firstGame()}}));
  co_await request.Done();
  if (request.response().failed()) {
    Log::Info("MoreGame 位获取失败:{}", request.response().error);
    // Only a failed request is tried again, through OnLaunch after the next delay. A malformed or
    // refused answer ends the attempt.
    co_return Invoke("OnLaunch", mNextFetchDelay.Take(), [this] { OnLaunch(); });
  }

  const AppLaunchAnswer answer = ParseAppLaunchAnswer(request.response().body);
  switch (answer.verdict) {
    case MoreGameAnswer::Verdict::Malformed:
      Log::Warning("There are no promotions: the list of sites is malformed. Check the promotion service.");
      break;
    case MoreGameAnswer::Verdict::Refused:
      // A service that refuses a key may well quote it.
      Log::Warning("moregame 拉取失败:{}",
                   mApiKey.empty() ? answer.msg : ReplaceAll(answer.msg, mApiKey, "***"));
      break;
    case MoreGameAnswer::Verdict::Accepted:
      AddSites(answer.sites);
      // Reached only for an accepted answer, so after a failure or a refusal the next request
      // still reports a first game.
      SetFirstGame(false);
      Log::Info("MoreGame 位获取完毕！");
      break;
  }
}

void MoreGameManager::AddSites(const std::vector<std::string>& sites) {
  const std::string folder = moreGamePath();
  // Trimming happens only while there are no groups, before any of them has been given the folder.
  if (mGroups.empty()) MoreGameCache::Trim(folder);
  int ignored = 0;
  for (const std::string& site : sites) {
    // Groups are appended inside the loop, so this also catches a name repeated within one answer:
    // "a", "b", "a" makes two groups.
    const bool known =
        std::ranges::any_of(mGroups, [&](const auto& group) { return group->siteName() == site; });
    if (known) continue;
    // The loop goes on past the limit just to count. Of 18 different new names, 16 get groups and
    // the warning speaks of 2.
    if (mGroups.size() == kMostSites) {
      ++ignored;
      continue;
    }
    MoreGameGroup& group = node().AddComponent<MoreGameGroup>();
    group.Init(folder, site, c_UrlHost() + c_ApiAdList, mHttpHeader);
    mGroups.emplace_back(group);
  }
  if (ignored > 0) {
    Log::Warning("The promotion service names {} sites more than the {} that are kept. Check the service.",
                 ignored, kMostSites);
  }
}

bool MoreGameManager::CanShow(const std::string& site) const {
  return !MoreGameView::sLastMoreGameView && IsReady(site);
}

void MoreGameManager::Track(const char* api, const MoreGameGroup& group) {
  // The body is built now, so it carries the ids of the promotion that was shown or tapped, even
  // if the group moves on before the request is done.
  StartTask(SendAndForget(Post(api, {{"siteId", group.siteId}, {"adId", group.material.value().adId}})));
}

}  // namespace jv
