#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace jv {

class Texture;

// The local stand-in for a platform's social service. Signing in always succeeds, and the leaderboards hold
// only this run's scores and are shown in the log.
class Social {
 public:
  struct User {
    std::string id;
    std::string userName;
    std::shared_ptr<Texture> image;
  };

  static void Authenticate(const std::function<void(bool success)>& completed);
  static bool authenticated();
  // Empty until the user has signed in.
  static User LocalUser();
  // Keeps the best score of each board.
  static void ReportScore(std::int64_t score, const std::string& boardId);
  static void ShowLeaderboardUI();
};

}  // namespace jv
