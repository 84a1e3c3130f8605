#pragma once

#include <string>
#include <utility>
#include <vector>

namespace jv {

// Gives an install its variant of each A/B test: drawn once, and kept as the preference "abtest_<name>". The
// forms without a name mean the test `autoName`.
class ABTestManager {
 public:
  // "v" and the application's version.
  static std::string autoName();

  // Takes the stored variant; draws and stores one if there is none, or if the test no longer has that many.
  static void SetWithWeights(const std::string& name, const std::vector<int>& weights);
  static void SetWithWeights(const std::vector<int>& weights) { SetWithWeights(autoName(), weights); }
  // The same with variants that are equally likely.
  static void Set(const std::string& name, int variantCount);
  static void Set(int variantCount) { Set(autoName(), variantCount); }
  // For this process only: nothing is stored.
  static void Fixed(const std::string& name, int value);

  // Throws unless the test has been set or fixed in this process.
  static int Get(const std::string& name);
  static int Get() { return Get(autoName()); }

  // For analytics: the default test as "v1.0.3.1", and all tests as "a-0,b-1".
  static std::string abtValue();
  static std::string ToString();

  static void Log(const std::string& log);

 private:
  // None for a test that this process does not know.
  static int* Find(const std::string& name);

  // Names and variants, in the order of their first setting.
  static inline std::vector<std::pair<std::string, int>> functions;
};

}  // namespace jv
