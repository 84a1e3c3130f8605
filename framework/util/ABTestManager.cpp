/*
 * Chooses and remembers which variant of a test an install sees. The setters end in Fixed, which
 * fills the table in memory that Get, abtValue and ToString read, so a test must be set before it
 * is asked for. Only SetWithWeights touches the preferences.
 */
#include "framework/util/ABTestManager.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Settings.h"

namespace jv {
namespace {

// Walks down the weights: with {1, 3}, a draw of 0 gives variant 0, and 1 to 3 give variant 1. The
// draw must stay below the total, or the loop would run past the end.
int Draw(const std::vector<int>& weights) {
  const std::int64_t total = std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
  if (total <= 0 || !std::in_range<int>(total))
    throw std::invalid_argument("the weights of an A/B test must add up to a positive int");
  std::int64_t rest = Random::Range(0, static_cast<int>(total));
  int variant = 0;
  while (rest >= weights[variant]) rest -= weights[variant++];
  return variant;
}

}  // namespace

std::string ABTestManager::autoName() { return "v" + Settings::Get().version; }

void ABTestManager::SetWithWeights(const std::string& name, const std::vector<int>& weights) {
  const std::string key = "abtest_" + name;
  const bool stored = Preferences::Describe(key).has_value();
  // When a test shrinks from 3 variants to 2, a stored 2 is drawn again and a stored 1 stays. New
  // weights alone move no install.
  if (!stored || Preferences::GetInt(key) >= std::ssize(weights)) {
    Preferences::SetInt(key, Draw(weights));
    Preferences::Save();
  }
  Fixed(name, Preferences::GetInt(key));
}

void ABTestManager::Set(const std::string& name, int variantCount) {
  // A negative count becomes an empty list, which Draw refuses.
  SetWithWeights(name, std::vector<int>(std::max(variantCount, 0), 1));
}

void ABTestManager::Fixed(const std::string& name, int value) {
  if (int* variant = Find(name)) {
    *variant = value;
  } else {
    functions.emplace_back(name, value);
  }
}

int ABTestManager::Get(const std::string& name) {
  const int* variant = Find(name);
  if (!variant) throw std::out_of_range("set the A/B test \"" + name + "\" before asking for its variant");
  return *variant;
}

std::string ABTestManager::abtValue() { return fmt::format("{}.{}", autoName(), Get()); }

std::string ABTestManager::ToString() {
  std::string text;
  for (const auto& [name, variant] : functions) text += fmt::format("{}-{},", name, variant);
  // Drops the comma after the last test.
  if (!text.empty()) text.pop_back();
  return text;
}

void ABTestManager::Log(const std::string& log) { jv::Log::Info("<color=#FFFF00>{}</color>", log); }

// The pointer goes into the vector, so it holds only until Fixed adds another test.
int* ABTestManager::Find(const std::string& name) {
  for (auto& [known, variant] : functions) {
    if (known == name) return &variant;
  }
  return nullptr;
}

}  // namespace jv
