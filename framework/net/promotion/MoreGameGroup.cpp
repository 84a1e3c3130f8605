/*
 * Fetches one site's promotion and gets its video onto the disk. OnFrame moves a Free group to
 * Processing and sets the fetch going; Fetch stores the answer and hands on to the download, and
 * VerifyVideo sets Completed once the file is there. Failures are tried again through FetchLater
 * and DownloadLater, which share mNextFetchDelay. Groups on the same node watch one another, so
 * that they take turns at downloading and spare the videos that others name. Init must come first,
 * as it sets the paths and the Free state.
 */
#include "framework/net/promotion/MoreGameGroup.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/storage/BackgroundWrite.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "framework/net/promotion/MoreGameCache.h"
#include "framework/net/promotion/MoreGameManager.h"
#include "framework/util/GPFUtils.h"

namespace jv {
namespace {

constexpr std::chrono::minutes kVideoTimeout{10};

// Other statuses of success stand for no content, or for a part of it.
bool IsWholeFile(const HttpResponse& response) {
  return !response.failed() && response.status == 200 && !response.body.empty();
}

// No retry mends this one.
void WarnMalformed() {
  Log::Warning("A site stays empty: its promotion is malformed. Check the promotion service.");
}

}  // namespace

void MoreGameGroup::Init(std::string moreGamePath, std::string siteName, std::string fetchApi,
                         HttpHeaders httpHeader) {
  mMoreGamePath = std::move(moreGamePath);
  mSiteName = std::move(siteName);
  mFetchApi = std::move(fetchApi);
  mHttpHeader = std::move(httpHeader);
  state = MoreGameState::Free;
}

std::string MoreGameGroup::playTimesKey() const {
  const auto now = static_cast<std::int64_t>(GPFUtils::GetSecondsByCurrentTime());
  // The window's number is part of the key, so counting starts afresh with each window. With a
  // duration of 3600, second 7300 falls in window 2 and second 10800 opens window 3. A duration of
  // 0 has the single window 0, which avoids dividing by it.
  return fmt::format("mg_{}_{}", adsetId, frequencyDuration == 0 ? 0 : now / frequencyDuration);
}

int MoreGameGroup::playTimes() const {
  // The upper bound leaves room to add one play without overflowing an int.
  return Preferences::GetIntWithin(playTimesKey(), 0, 0, std::numeric_limits<int>::max() - 1);
}

void MoreGameGroup::SetPlayTimes(int times) {
  Preferences::SetInt(playTimesKey(), times);
  Preferences::Save();
}

void MoreGameGroup::OnFrame() {
  if (state != MoreGameState::Free) return;
  state = MoreGameState::Processing;
  mNextFetchDelay = {};
  OnFetchMoreGame();
}

Task MoreGameGroup::Fetch() {
  const std::string body = MoreGameManager::Instance().RequestBody({{"site", mSiteName}});
  const WebRequest request({.url = mFetchApi, .body = body, .headers = mHttpHeader});
  co_await request.Done();
  if (request.response().failed()) co_return FetchLater(request.response().error);

  const AdListAnswer answer = ParseAdListAnswer(request.response().body);
  if (answer.verdict == MoreGameAnswer::Verdict::Refused) co_return FetchLater(answer.msg);
  if (answer.verdict == MoreGameAnswer::Verdict::Malformed) {
    WarnMalformed();
    // The state stays Processing, so OnFrame does not fetch again.
    co_return;
  }
  siteId = answer.siteId;
  adsetId = answer.adsetId;
  frequencyDuration = answer.frequencyDuration;
  frequencyLimit = answer.frequencyLimit;
  material = answer.material;
  // No separator is added, so mMoreGamePath must end with one.
  material->videoFilePath = mMoreGamePath + material->videoHash + ".mp4";
  // The material is set even when the cap is reached, so NamedVideos lists its video and
  // DeleteStale keeps it.
  if (!canPlay()) co_return FetchLater("the frequency cap is reached");
  OnDownloadVideo();
}

void MoreGameGroup::FetchLater(std::string_view reason) {
  Log(reason);
  Invoke("OnFetchMoreGame", mNextFetchDelay.Take(), [this] { OnFetchMoreGame(); });
}

Task MoreGameGroup::VerifyVideo() {
  const std::string file = material.value().videoFilePath;
  // So only one video at a time is held in memory, and sites that share a video download it once.
  while (IsAnySiteDownloading()) co_await NextFrame();
  if (!DataFolder::Exists(file)) {
    const std::size_t room = MoreGameCache::MakeRoom(mMoreGamePath, NamedVideos(), VideoName());
    if (room == 0) co_return DownloadLater();
    WebRequest request({.url = material->videoUrl, .timeout = kVideoTimeout, .maxBytes = room});
    // Nothing suspends between the end of the wait and this line, so no other site can start a
    // download in between.
    mDownloading = true;
    co_await request.Done();
    bool kept = IsWholeFile(request.response());
    if (kept) {
      // Megabytes that no frame waits for while they reach the disk.
      BackgroundWrite write(file, request.TakeBody());
      while (!write.isDone()) co_await NextFrame();
      kept = write.succeeded();
    }
    // Cleared after the write, so that waiting sites find the finished file, and before the
    // failure branch, or they would wait forever.
    mDownloading = false;
    if (!kept) co_return DownloadLater();
  }
  state = MoreGameState::Completed;
  // A site without a promotion may yet name a video that is already cached, so nothing stale is
  // deleted until each has one.
  if (std::ranges::all_of(Sites(), [](const MoreGameGroup* site) { return site->material.has_value(); }))
    MoreGameCache::DeleteStale(mMoreGamePath, NamedVideos());
}

void MoreGameGroup::DownloadLater() {
  // Only the download is repeated. The delay goes on from the fetch: after waits of 2 and 4
  // seconds there, the first one here is 8.
  Invoke("OnDownloadVideo", mNextFetchDelay.Take(), [this] { OnDownloadVideo(); });
}

std::vector<MoreGameGroup*> MoreGameGroup::Sites() const { return node().GetComponents<MoreGameGroup>(); }

bool MoreGameGroup::IsAnySiteDownloading() const {
  return std::ranges::any_of(Sites(), [](const MoreGameGroup* site) { return site->mDownloading; });
}

std::string MoreGameGroup::VideoName() const {
  return std::filesystem::path(material.value().videoFilePath).filename().string();
}

std::set<std::string> MoreGameGroup::NamedVideos() const {
  std::set<std::string> named;
  for (const MoreGameGroup* site : Sites()) {
    if (site->material) named.insert(site->VideoName());
  }
  return named;
}

}  // namespace jv
