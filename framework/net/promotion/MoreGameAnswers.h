#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace jv {

// What one promotion shows and opens.
struct MoreGameMaterial {
  std::int64_t adId = 0;
  std::string videoUrl;
  std::string videoHash;
  // Where the video is cached; not part of an answer.
  std::string videoFilePath;
  std::string url;
  std::string title;
  std::string description;
};

// An answer of the promotion service. The fields of the two kinds below count only when it is accepted.
struct MoreGameAnswer {
  enum class Verdict {
    // Not JSON, or without a usable value for a field that is read.
    Malformed,
    // With a code other than 0, or without data.
    Refused,
    Accepted,
  };

  Verdict verdict = Verdict::Malformed;
  std::string msg;
};

struct AppLaunchAnswer : MoreGameAnswer {
  std::vector<std::string> sites;
};

struct AdListAnswer : MoreGameAnswer {
  std::int64_t siteId = 0;
  std::int64_t adsetId = 0;
  // At least 1.
  int frequencyDuration = 0;
  int frequencyLimit = 0;
  // Its `videoHash` is safe as a file's name: 1 to 128 letters, digits, "-" and "_".
  MoreGameMaterial material;
};

AppLaunchAnswer ParseAppLaunchAnswer(std::string_view text);
AdListAnswer ParseAdListAnswer(std::string_view text);

}  // namespace jv
