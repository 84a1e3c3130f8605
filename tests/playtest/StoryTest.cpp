/*
 * Plays the opening story in three languages, untouched and hurried by taps, and checks its texts
 * and that it ends in the village. PlayToTheVillage starts the game in the parameter's language
 * and adds the closing checks to each script, so a script must wait long enough for the village to
 * appear.
 */
#include <fmt/core.h>

#include "tests/playtest/GameTest.h"

namespace jv {
namespace {

struct Language {
  const char* name;
  const char* firstBubble;
  // Latin texts are set smaller than the scene's, which is made for Chinese.
  int firstBubbleSize;
  const char* secondBubble;
  // The node that types on the loading cover, and the one that does not.
  const char* typing;
  const char* idle;
  // What it has typed, as the driver prints it.
  const char* typed;
};

// GoogleTest finds this by the argument's namespace and prints the name in place of the struct's
// bytes.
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
    wait 3
    expect text page01/@11001 = {}
    expect size page01/@11001 = {}
    wait 5
    expect text 2-1/@11002 = {}
    wait 15
    expect shown LoadingScene/{} = true
    expect shown LoadingScene/{} = false
    wait 9)",
                               GetParam().firstBubble, GetParam().firstBubbleSize, GetParam().secondBubble,
                               GetParam().typing, GetParam().idle));
  // The first run needed 3 + 5 + 15 + 9 = 32 seconds. Only a start that skips the story can show
  // the village after 3.
  PlayToTheVillage("wait 3");
}

TEST_P(StoryTest, ATapOnTheLoadingCoverTypesItsWholeText) {
  // 23 seconds is the moment at which the first test finds the cover (3 + 5 + 15). No wait follows
  // the tap, so the whole text must be there at once.
  PlayToTheVillage(fmt::format("wait 23\ntap 0.5,0.5\nexpect text LoadingScene/{} = {}\nwait 3",
                               GetParam().typing, GetParam().typed));
}

TEST_P(StoryTest, TapsHurryItToTheVillage) {
  std::string script;
  // 100 taps at 0.1 s apart take 10 seconds, and 1.5 more must do, against 32 without a tap.
  for (int i = 0; i < 100; ++i) script += "tap 0.5,0.1\nwait 0.1\n";
  PlayToTheVillage(script + "wait 1.5");
}

using StoryLinesTest = GameTest;

TEST_F(StoryLinesTest, EveryBubbleSaysItsLineByTheLastPage) {
  // Late enough for all the bubbles, yet before the loading cover hides the story.
  std::string script = "wait 19\nexpect shown LoadingScene = false\n";
  for (int line = 11001; line <= 11007; ++line)
    script += fmt::format("expect text StoryScene/@{0} = {1}\n", line, TextOf(fmt::format("@{}", line)));
  Play(script);
}

// In the typed texts, \\n is a backslash and an n, which keeps the expectation on one line of the
// script. The typing and idle nodes swap places between English and the two Chinese languages.
INSTANTIATE_TEST_SUITE_P(
    , StoryTest,
    testing::Values(Language{"English", "The great flood took our home. Take heart! There is light ahead.",
                             22, "Look! The river is full of green stars!", "eng", "cn",
                             "At last,\\n\u3000we are home."},
                    Language{"ChineseSimplified", "洪水冲走了我们的家园……别怕，前面有光！", 28,
                             "快看！河里藏着绿星星！", "cn", "eng", "山环水抱，\\n\u3000\u3000此处是家。"},
                    Language{"ChineseTraditional", "洪水沖走了我們的家園……別怕，前方有光！", 28,
                             "快看！河裡藏著綠星星！", "cn", "eng", "山環水抱，\\n\u3000\u3000此處是家。"}));

}  // namespace
}  // namespace jv
