#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/net/WebRequest.h"
#include "engine/scene/Component.h"
#include "framework/net/RetryDelay.h"
#include "framework/net/promotion/MoreGameAnswers.h"

namespace jv {

enum class MoreGameState {
  None,
  // Ready to fetch.
  Free,
  // Fetching, downloading, or waiting to try again.
  Processing,
  // The promotion is known and its whole video is on disk.
  Completed,
  Displaying,
};

// One promotion slot (site), on the node of the MoreGameManager. In any frame in which it is free it starts
// to fetch its next promotion and that promotion's video.
class MoreGameGroup : public Component {
 public:
  std::int64_t siteId = 0;
  std::int64_t adsetId = 0;
  std::optional<MoreGameMaterial> material;
  MoreGameState state = MoreGameState::None;
  // The promotion set may be shown `frequencyLimit` times in each window of `frequencyDuration` seconds.
  int frequencyDuration = 0;
  int frequencyLimit = 0;

  // The folder's path ends in "/".
  void Init(std::string moreGamePath, std::string siteName, std::string fetchApi, HttpHeaders httpHeader);
  const std::string& siteName() const { return mSiteName; }

  // The displays in the present window, and the preference that counts them. Writing saves.
  std::string playTimesKey() const;
  int playTimes() const;
  void SetPlayTimes(int times);
  bool canPlay() const { return playTimes() < frequencyLimit; }

  void OnFetchMoreGame() { StartTask(Fetch()); }
  void OnDownloadVideo() { StartTask(VerifyVideo()); }
  // The note of a failure that a retry mends. Those are routine, so it writes nothing.
  void Log(std::string_view /*text*/) const {}

  void OnFrame() override;

 private:
  Task Fetch();
  void FetchLater(std::string_view reason);
  Task VerifyVideo();
  void DownloadLater();
  // This one and the others on the manager's node.
  std::vector<MoreGameGroup*> Sites() const;
  bool IsAnySiteDownloading() const;
  // The name of the file of this site's video, and those of every site's that knows its promotion.
  std::string VideoName() const;
  std::set<std::string> NamedVideos() const;

  std::string mSiteName;
  std::string mMoreGamePath;
  std::string mFetchApi;
  HttpHeaders mHttpHeader;
  RetryDelay mNextFetchDelay;
  bool mDownloading = false;
};

}  // namespace jv
