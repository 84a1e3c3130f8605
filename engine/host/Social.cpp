#include "engine/host/Social.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"

namespace jv {
namespace {

bool sAuthenticated = false;
std::map<std::string, std::int64_t> sBestScores;

}  // namespace

void Social::Authenticate(const std::function<void(bool)>& completed) {
  sAuthenticated = true;
  if (completed) completed(true);
}

bool Social::authenticated() { return sAuthenticated; }

void Social::ReportScore(std::int64_t score, const std::string& boardId) {
  std::int64_t& best = sBestScores.try_emplace(boardId, score).first->second;
  best = std::max(best, score);
}

void Social::ShowLeaderboardUI() {
  for (const auto& [boardId, score] : sBestScores) Log::Info("Leaderboard {}: {}", boardId, score);
}

}  // namespace jv
