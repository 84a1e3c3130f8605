#include <fmt/core.h>

#include "tests/playtest/GameTest.h"

namespace jv {
namespace {

struct Language {
  const char* name;
  const char* secondBubble;
  // The node that types on the loading cover, and the one that does not.
  const char* typing;
  const char* idle;
};

void PrintTo(const Language& language, std::ostream* out) { *out << language.name; }

class StoryTest : public GameTest, public testing::WithParamInterface<Language> {
 protected:
  void PlayToTheVillage(const std::string& script) const {
    Play(script + R"(
      expect shown MainScene = true
      expect shown StoryScene = false
      expect shown LoadingScene = false)",
         fmt::format("--lang {}", GetParam().name));
  }
};

TEST_P(StoryTest, ReachesTheVillageWithoutATapAndIsNotToldAgain) {
  PlayToTheVillage(fmt::format(R"(
    wait 8
    expect text 2-1/@11002 = {}
    wait 15
    expect shown LoadingScene/{} = true
    expect shown LoadingScene/{} = false
    wait 9)",
                               GetParam().secondBubble, GetParam().typing, GetParam().idle));
  PlayToTheVillage("wait 3");
}

TEST_P(StoryTest, TapsHurryItToTheVillage) {
  std::string script;
  for (int i = 0; i < 100; ++i) script += "tap 0.5,0.1\nwait 0.1\n";
  PlayToTheVillage(script + "wait 1.5");
}

INSTANTIATE_TEST_SUITE_P(
    , StoryTest,
    testing::Values(Language{"English", "Look! The river is full of green stars!", "eng", "cn"},
                    Language{"ChineseSimplified", "快看！河里藏着绿星星！", "cn", "eng"},
                    Language{"ChineseTraditional", "快看！河裡藏著綠星星！", "cn", "eng"}));

}  // namespace
}  // namespace jv
