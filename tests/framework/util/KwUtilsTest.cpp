/*
 * Checks helpers that copy and search nodes, set layers, take snapshots, move a skin onto another
 * skeleton and load the settings asset. Most tests build a small tree from JSON, call one helper
 * and compare the tree with what is expected. The names in these trees repeat on purpose, because
 * the order of a search and the matching of bones depend on them.
 */
#include "framework/util/KwUtils.h"

#include <gmock/gmock.h>

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "framework/util/GPFUtils.h"
#include "framework/util/SettingReader.h"
#include "tests/support/EngineTest.h"

namespace jv {
namespace {

using KwUtilsTest = EngineTest;

TEST_F(KwUtilsTest, ACopyKeepsTheTemplatesPlacementUnlessGivenOne) {
  WriteAsset("prefabs/Box.json", R"({"position": [5, 6], "scale": 2})");
  Node& parent = Make(R"({"position": [100, 0]})");
  // The template's own position counts from the parent: 100 + 5.
  EXPECT_EQ(KwUtils::Instantiate("Box", parent).transform.position(), Vec3(105, 6, 0));
  Node& placed = KwUtils::Instantiate("Box", parent, Vec3(1, 2, 0), kNoRotation, Vec3(3));
  EXPECT_EQ(placed.transform.position(), Vec3(101, 2, 0));
  EXPECT_EQ(placed.transform.localScale, Vec3(3));
  // A child added this way gets scale 1, although its source has 3.
  EXPECT_EQ(KwUtils::AddChild(placed, parent).transform.localScale, Vec3(1));
}

TEST_F(KwUtilsTest, ASearchPrefersDirectChildrenAndThenEarlierSubtrees) {
  Node& root = Make(R"({"name": "root", "children": [
      {"name": "a", "children": [{"name": "title"}, {"name": "b", "active": false, "children": [{"name": "deep"}]}]},
      {"name": "title", "children": [{"name": "deep"}]}]})");
  // The title under "a" comes first in the tree, but a direct child wins.
  EXPECT_EQ(KwUtils::FindGameObjectByNameInAllChildren(root, "title")->Describe(), "root/title");
  // With no direct child of that name, the subtree of "a" is searched to its full depth before the
  // next child. So this one is found, under an inactive node, ahead of the shallower
  // root/title/deep.
  EXPECT_EQ(KwUtils::FindGameObjectByNameInAllChildren(root, "deep")->Describe(), "root/a/b/deep");
  EXPECT_EQ(KwUtils::FindGameObjectByName(root, "deep"), nullptr);
  EXPECT_EQ(KwUtils::FindComponent<Component>(root, "title"), nullptr);
  EXPECT_EQ(KwUtils::FindComponent<Component>(nullptr, "title"), nullptr);
}

TEST_F(KwUtilsTest, AnUnknownLayerIsTheMasksTopBit) {
  EXPECT_EQ(KwUtils::NameToLayer({}), 0u);
  // Default is bit 0 and Effect bit 2, which makes 5; the unknown name adds bit 31.
  EXPECT_EQ(KwUtils::NameToLayer({"Default", "Effect", "Unknown"}), 0x80000005u);
}

TEST_F(KwUtilsTest, OnlyActiveNodesThatDrawAreMovedToALayer) {
  Node& root = Make(R"({"children": [{"name": "shown", "components": {"Image": {}}},
                                     {"name": "hidden", "active": false, "components": {"Image": {}}}]})");
  KwUtils::SetAllRenderersLayer(root, "UI");
  // The root draws nothing and the hidden child is inactive, so both stay on layer 0.
  EXPECT_EQ(std::tuple(root.layer, root.FindChild("shown")->layer, root.FindChild("hidden")->layer),
            std::tuple(0, 1, 0));
}

TEST_F(KwUtilsTest, ASnapshotHoldsTheCamerasViewAndItsCopyIsIndependent) {
  Make(R"({"name": "Canvas", "components": {"Camera": {"background": "#ff0000"}, "Canvas": {}}})");
  const auto snapshot = KwUtils::Snapshoot(KwUtils::RootCanvas()->worldCamera(), 6, 4);
  const auto copy = GPFUtils::TextureToTexture2D(*snapshot);
  // Clears the last pixel of the 6 by 4 original; the copy must still show the red background
  // there.
  snapshot->EditPixels().At(5, 3) = {};
  EXPECT_EQ(copy->size(), Vec2(6, 4));
  EXPECT_EQ(copy->ReadPixels().At(5, 3), (Pixel{255, 0, 0, 255}));
}

TEST_F(KwUtilsTest, ASkinIsRebuiltOnTheBonesOfTheSameNames) {
  Node& body = Make(R"({"children": [{"name": "arm"}, {"name": "hip"},
      {"name": "skin", "children": [{"name": "mesh"}, {"name": "hip"}, {"name": "tail"}, {"name": "arm"}]}]})");
  const Ref<Node> skin = body.FindChild("skin");
  const Ref<Node> arm = body.FindChild("arm");
  const Ref<Node> hip = body.FindChild("hip");
  auto& mesh = skin->FindChild("mesh")->AddComponent<SkinnedMeshRenderer>();
  // These are the skin's own nodes. The body has others named "hip" and "arm", and none named
  // "tail".
  mesh.bones = {skin->FindChild("hip"), skin->FindChild("tail"), skin->FindChild("arm")};
  mesh.rootBone = mesh.bones.front();

  EXPECT_EQ(&KwUtils::Skin2Skeleton(*skin, {arm, hip}), &mesh);
  // The emptied skin node is gone once frames have run, while the mesh lives on under the body.
  RunFrames();
  EXPECT_FALSE(skin);
  EXPECT_EQ(mesh.node().parent(), &body);
  // The order follows the mesh's old bones, not the list passed in, and "tail" is left out for
  // want of a match.
  EXPECT_THAT(mesh.bones, testing::ElementsAre(hip, arm));
  EXPECT_EQ(mesh.rootBone, hip);
}

TEST_F(KwUtilsTest, AMissingSettingsAssetIsLoggedAndLookedForAgain) {
  EXPECT_EQ(SettingReader::Asset(), nullptr);
  EXPECT_EQ(Logged("配置文件 -> SettingAsset"), 1);
  WriteAsset("SettingAsset.json", R"({"Language": "ChineseSimplified"})");
  // The earlier failure is not remembered, so the new file is found without a restart.
  ASSERT_NE(SettingReader::Asset(), nullptr);
  EXPECT_EQ(SettingReader::Asset()->Language, "ChineseSimplified");
}

}  // namespace
}  // namespace jv
