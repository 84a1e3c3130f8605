/*
 * Holds a sign-in flag and a table of best scores in memory for as long as the process runs.
 * Signing in calls back before it returns, and from then on the local user comes with a painted
 * portrait. Scores are accepted whether or not anyone has signed in.
 */
#include "engine/host/Social.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace jv {
namespace {

bool sAuthenticated = false;
std::map<std::string, std::int64_t> sBestScores;

// A plain head and shoulders.
Bitmap Portrait() {
  constexpr int kSide = 128;
  const glm::vec4 ground(231, 209, 186, 255);
  const glm::vec4 figure(107, 58, 42, 255);
  Bitmap picture(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Positive inside a circle and negative outside. Clamped to 0..1 it softens the edge over
      // one pixel: 24.5 from the head's centre gives 0.5, an even blend. The larger of the two
      // values joins both shapes.
      const float head = 25 - glm::distance(Vec2(x, y), Vec2(64, 50));
      const float shoulders = 52 - glm::distance(Vec2(x, y), Vec2(64, 132));
      const glm::u8vec4 color = glm::mix(ground, figure, std::clamp(std::max(head, shoulders), 0.0f, 1.0f));
      picture.At(x, y) = {color.r, color.g, color.b, color.a};
    }
  }
  return picture;
}

}  // namespace

void Social::Authenticate(const std::function<void(bool)>& completed) {
  sAuthenticated = true;
  if (completed) completed(true);
}

bool Social::authenticated() { return sAuthenticated; }

Social::User Social::LocalUser() {
  return sAuthenticated ? User{"local", "Player", Texture::Create(Portrait())} : User{};
}

void Social::ReportScore(std::int64_t score, const std::string& boardId) {
  // An existing entry is left alone and a new one starts at this score, so a first score of -5 is
  // kept as -5 and not raised to 0.
  std::int64_t& best = sBestScores.try_emplace(boardId, score).first->second;
  best = std::max(best, score);
}

void Social::ShowLeaderboardUI() {
  for (const auto& [boardId, score] : sBestScores) Log::Info("Leaderboard {}: {}", boardId, score);
}

}  // namespace jv
