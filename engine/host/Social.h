#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace jv {

// The local stand-in for a platform's social service. Signing in always succeeds, and the leaderboards hold
// only this run's scores and are shown in the log.
class Social {
 public:
  static void Authenticate(const std::function<void(bool success)>& completed);
  static bool authenticated();
  // Keeps the best score of each board.
  static void ReportScore(std::int64_t score, const std::string& boardId);
  static void ShowLeaderboardUI();
};

}  // namespace jv
