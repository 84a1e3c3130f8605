/*
 * Opens the technology tree over a written save and reads each node as a player would, from the
 * alpha of its overlay and frame and the sprite of its line. Open must come first, since it fills
 * tree, which the other helpers use. Study clicks a node, waits for its popup and presses the
 * study button, but runs no time afterwards, so a test can look at the save or the nodes while the
 * popup is still there.
 */
#include "game/economy/technology/TechnologyPanel.h"

#include <set>

#include "engine/ui/Image.h"
#include "framework/audio/SampleSound2D.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/UGUIAtlas.h"
#include "game/core/GameApplication.h"
#include "game/core/GameManager.h"
#include "game/core/config/Tables.h"
#include "tests/support/EngineTest.h"

namespace jv {
namespace {

SpritePtr TechSprite(const std::string& name) {
  return UGUIAtlas::GetSprite(UGUIAtlas::AtlasType::Tech, name);
}

class TechnologyPanelTest : public EngineTest {
 protected:
  void Open(const std::string& save) {
    // The save is written before the application is asked for, so that the levels and jade are
    // there when the panel is built.
    WriteSave(save);
    GameApplication::Instance();
    mLayer = Make(R"({"size": [768, 1280]})");
    tree = TechnologyPanel::ShowPanel(*mLayer);
    RunFor(1);
  }

  Image& ImageOf(int key, const char* name) const {
    return *tree->techItemDic.at(std::to_string(key)).gameObject->FindDescendant(name)->GetComponent<Image>();
  }

  // What the player sees of six nodes: S for studied, N for next, . for locked, and ? for a mixture.
  std::string Branch(int firstKey) const {
    std::string looks;
    for (int key = firstKey; key < firstKey + 6; ++key) {
      const float overlay = ImageOf(key, "selected").alpha();
      const float frame = ImageOf(key, "selectable").alpha();
      const SpritePtr& line = ImageOf(key, "line").sprite();
      // The values are compared exactly, so a node in the middle of a fade, or one with the
      // overlay of one state and the line of another, comes out as a question mark.
      const auto is = [&](float wantedOverlay, float wantedFrame, const char* wantedLine) {
        return overlay == wantedOverlay && frame == wantedFrame && line == TechSprite(wantedLine);
      };
      looks += is(1, 0, "skill_line1")   ? 'S'
               : is(0, 1, "skill_line1") ? 'N'
               : is(0, 0, "skill_line2") ? '.'
                                         : '?';
    }
    return looks;
  }

  void Study(const std::string& key) {
    tree->techItemDic.at(key).OnClickItem();
    RunFor(1);
    // Calls the button's handler directly, without a touch, so nothing that covers the button can
    // stop it.
    mLayer->FindDescendant("study")->GetComponent<CustomButton>()->onClick();
  }

  Ref<TechnologyPanel> tree;

 private:
  Ref<Node> mLayer;
};

TEST_F(TechnologyPanelTest, EveryRowHasANodeInItsBranchAndPicturesOfItsOwn) {
  Open("{}");
  std::set<SpritePtr> pictures;
  for (const TechnologyTemplate* row : TechnologyTemplate::Dic()) {
    EXPECT_EQ(tree->techItemDic.at(row->key).type, row->Type);
    const int key = std::stoi(row->key);
    // The set merges equal sprites, and a missing one is a null that is erased below. A picture
    // that is shared or missing therefore makes the final count smaller than three for each row.
    pictures.insert({ImageOf(key, "bg").sprite(), ImageOf(key, "selected").sprite(), TechSprite(row->Image)});
  }
  pictures.erase(nullptr);
  EXPECT_EQ(pictures.size(), 3 * TechnologyTemplate::Dic().size());
}

TEST_F(TechnologyPanelTest, NodesShowTheLevelsAndFollowAStudyBeforeItsPopupHasClosed) {
  Open(R"({"jade": 999999, "Industrial": 2, "Protocol": 6})");
  EXPECT_EQ(Branch(1001), "N.....");
  // Level 2 means that two nodes are studied, the third is next and the rest are locked. Framing
  // is not in the save, so its branch starts at the first node, and at level 6 no node is left to
  // be next.
  EXPECT_EQ(Branch(2001), "SSN...");
  EXPECT_EQ(Branch(3001), "SSSSSS");

  Study("2003");
  EXPECT_TRUE(SampleSound2D::IsEffectPlaying("2002"));
  RunFor(0.2);
  // The tree and the study popup are both still open, so the nodes have changed without waiting
  // for the popup to go.
  EXPECT_EQ(PopupPanel::popuPanelSum, 2);
  EXPECT_EQ(Branch(2001), "SSSN..");
  EXPECT_EQ(Branch(1001), "N.....");
}

TEST_F(TechnologyPanelTest, TheLevelAndThePriceReachTheDiskTogether) {
  Open(R"({"jade": 999999})");
  std::string midway;
  // This runs in the middle of the purchase, when the jade changes, and reads what is on disk at
  // that moment. Neither the level nor the price may be there yet, since a kill between two
  // separate writes would keep one without the other.
  GameManager::onJadeChanged.Add(this, [&](int) { midway = Saved("Framing") + " " + Saved("jade"); });
  Study("1001");
  EXPECT_EQ(midway, "none 999999");
  EXPECT_EQ(Saved("Framing"), "1");
  EXPECT_EQ(Saved("jade"), std::to_string(999999 - TechnologyTemplate::Require(1001).jadeCount));
}

TEST_F(TechnologyPanelTest, ABounceThatIsCutOffByTheNextLeavesTheNodeItsSize) {
  Open("{}");
  for (int clicks = 0; clicks < 3; ++clicks) {
    tree->techItemDic.at("1004").OnClickItem();
    // Two frames are too few for a bounce to end, so each click cuts off the one before. A bounce
    // that took the current scale for the node's own size would leave it larger or smaller for
    // good.
    RunFrames(2);
    EXPECT_NE(ImageOf(1004, "bg").transform().localScale.x, 1);
  }
  RunFor(1);
  for (const char* name : {"bg", "selected", "selectable"}) {
    EXPECT_NEAR(ImageOf(1004, name).transform().localScale.x, 1, 0.005) << name;
  }
}

}  // namespace
}  // namespace jv
