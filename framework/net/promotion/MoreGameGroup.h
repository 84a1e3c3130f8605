#pragma once

#include <cstdint>
#include <optional>
#include <string>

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
  bool IsAnySiteDownloading(const std::string& file) const;

  std::string mSiteName;
  std::string mMoreGamePath;
  std::string mFetchApi;
  HttpHeaders mHttpHeader;
  RetryDelay mNextFetchDelay;
  // The file whose download is in flight, if any.
  std::string mDownloading;
};

}  // namespace jv
