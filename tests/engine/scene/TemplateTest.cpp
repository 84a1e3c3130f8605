/*
 * Builds nodes from JSON templates and checks the result, the errors and the lifetime of what the
 * nodes load. A test writes assets where it needs them, builds through Put under the fixture's
 * canvas, and then reads nodes, components and transforms back or runs frames to let textures go.
 * Failing templates have to throw an AssetError that names the place and leave the canvas empty.
 * The resource tests hold textures and atlases by weak pointers alone, so that the test itself
 * never keeps alive what it expects to expire.
 */
#include <gmock/gmock.h>

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/StageTest.h"

namespace jv {
namespace {

using TemplateTest = StageTest;

// Keeps a field after the build, as a component that checks a value later may.
struct Keeper : Component {
  // Static, because the component and its node are destroyed when the build fails, while the test
  // still needs the field. It outlives a test too, so whoever fills it has to reset it.
  static inline std::optional<Field> kept;
  void Read(ComponentFields& fields) override { kept = fields["later"]; }
};
// Puts the type under the name that the template below uses in its "components".
const ComponentType<Keeper> kKeeperType("Keeper");

// Fields given beside "include" win, fields left out come from the template, and an object such as
// "Image" is merged rather than replaced.
TEST_F(TemplateTest, AnIncludeIsChangedFieldByField) {
  WriteAsset("prefabs/Button.json", R"({"name": "button", "size": [80, 20], "position": [1, 2],
      "components": {"Image": {"sprite": "test/frame", "hit": true}, "Mask": {}},
      "children": [{"name": "box", "children": [{"name": "label", "components": {"Text": {"text": "OK", "size": 9}}}]}]})");
  // "Mask": null takes away a component that the template has. "overrides" finds its node by the
  // template's own name for it, here "label" two levels down, and may rename it.
  const Node& copy =
      Put(R"({"include": "Button", "position": [5, 6], "components": {"Image": {"hit": false}, "Mask": null},
      "overrides": {"label": {"name": "@1", "components": {"Text": {"size": 12}}}}, "children": [{"name": "extra"}]})");

  EXPECT_EQ(copy.name, "button");
  EXPECT_EQ(copy.transform.anchoredPosition, Vec2(5, 6));
  EXPECT_EQ(copy.transform.sizeDelta, Vec2(80, 20));
  // Image alone is left of the template's two components.
  ASSERT_EQ(copy.components().size(), 1u);
  // The sprite comes from the template and the refused hits from the include, so both sources
  // reach the same component.
  EXPECT_TRUE(copy.RequireComponent<Image>().sprite() && !copy.RequireComponent<Image>().takesHits());
  // Children of the including node follow those of the template, so "extra" stands after "box".
  EXPECT_EQ(copy.children().back()->name, "extra");
  const auto& label = copy.FindDescendant("@1")->RequireComponent<Text>();
  EXPECT_EQ(label.text(), "OK");
  EXPECT_EQ(label.fontSize(), 12);
}

TEST_F(TemplateTest, ABadTemplateIsNamedWithItsNodeAndFieldAndLeavesNothing) {
  WriteAsset("prefabs/Loop.json", R"({"children": [{"include": "Loop"}]})");
  WriteAsset("skeletons/Odd.json", R"({"bones": [{"name": "arm", "parent": "body"}]})");
  // The value "up" is at index 1 of the first key, hence rotation[0][1] in the expected message.
  WriteAsset("skeletons/Wave.json", R"({"bones": [{"name": "arm"}],
      "animations": {"wave": {"duration": 1, "bones": {"arm": {"rotation": [[0, "up"]]}}}}})");
  // Each pair holds a template and a part of the message that it must give. Where the message has
  // a path such as "a/b", it leads from the template's root to the failing node, with an empty
  // last part if that node's name is itself bad.
  const std::pair<std::string, std::string> cases[] = {
      {"{\n\"name\": }", "line 2"},
      {"[]", "must be an object"},
      {std::string(5000, '['), "nested too deeply"},
      {R"({"name": "a", "children": [{"name": "b", "size": [1]}]})",
       "a/b: size: must be a list of 2 numbers"},
      {R"({"name": "a", "colour": 1})", "a: has no field \"colour\""},
      {R"({"name": "a", "children": [{"name": 5}]})", ".json: a/: name: must be a text"},
      {R"({"name": "a", "components": {"Imag": {}}})",
       "a: components: Imag: there is no such component type"},
      {R"({"components": {"Image": {"sprite": "test/none"}}})",
       "Image: sprite: there is no sprite test/none"},
      {R"({"components": {"Image": {"color": "#12"}}})", "color: must be a colour"},
      {R"({"components": {"Image": {"type": "tiled"}}})", "must be one of simple, sliced, filled"},
      {R"({"components": {"RawImage": {"texture": "None"}}})", "textures/None.json: there is no such asset"},
      {R"({"components": {"ScrollView": {"content": "gone"}}})", "content: there is no node named \"gone\""},
      {R"({"components": {"SkeletonGraphic": {"skeleton": "Odd"}}})", "skeletons/Odd.json: bones[0]: parent"},
      {R"({"components": {"SkeletonGraphic": {"skeleton": "Wave"}}})",
       "skeletons/Wave.json: animations: wave: bones: arm: rotation[0][1]: must be a list"},
      {R"({"include": "Missing"})", "prefabs/Missing.json: there is no such asset"},
      {R"({"include": "Loop"})", "prefabs/Loop.json: includes itself"},
      {R"({"overrides": {"label": {}}})", "overrides: label: the included template has no node"},
  };
  for (const auto& [json, problem] : cases) {
    // The text is copied by an init-capture, as a structured binding can't be captured by name
    // before C++20.
    const auto put = [this, text = json] { Put(text); };
    EXPECT_THAT(put, testing::ThrowsMessage<AssetError>(
                         testing::AllOf(testing::StartsWith("prefabs/Test"), testing::HasSubstr(problem))));
  }
  // A case may fail deep in the tree, after its outer nodes have been made, and even those must
  // not stay on the canvas.
  EXPECT_TRUE(canvas.children().empty());
}

TEST_F(TemplateTest, AFieldKeptFromABuildThatFailedStillSaysWhereItWas) {
  // The image fails after the keeper has read its field, so the builder and its nodes are gone.
  const auto put = [this] {
    // The name is too long for a string's inner buffer, so a field that merely pointed at it would
    // now read freed memory instead of giving the right path.
    Put(R"({"name": "top", "children": [{"name": "aNodeWhoseNameLivesOnTheHeap",
        "components": {"Keeper": {"later": 1}, "Image": {"sprite": "test/none"}}}]})");
  };
  EXPECT_THROW(put(), AssetError);
  EXPECT_TRUE(canvas.children().empty());
  // Stops the test here if nothing was kept, since the next step dereferences it.
  ASSERT_TRUE(Keeper::kept);
  EXPECT_THAT([] { Keeper::kept->As<std::string>(); },
              testing::ThrowsMessage<AssetError>(testing::EndsWith(
                  ".json: top/aNodeWhoseNameLivesOnTheHeap: components: Keeper: later: must be a text")));
  Keeper::kept.reset();
}

// The bar spans the width of the canvas at its top edge. Its width is 200 - 40 = 160, and its
// pivot at the middle of its own top edge gives x from -80 to 80 and y from -30 to 0.
TEST_F(TemplateTest, RectanglesFollowTheirAnchorsAndPointsMapBothWays) {
  const Node& bar =
      Put(R"({"anchor": [0, 1, 1, 1], "pivot": [0.5, 1], "position": [0, -10], "size": [-40, 30], "scale": 2,
                            "children": [{"anchor": [1, 0], "rotation": 90, "size": [4, 4]},
                                         {"anchor": [0, 0], "position": [3, 5], "scale": [1.5, 0.5]}]})");
  EXPECT_EQ(bar.transform.rect(), (Rect{{-80, -30}, {80, 0}}));
  Transform& corner = bar.children().front()->transform;
  // The anchor [1, 0] is the bar's corner (80, -30). Scaled by 2 and moved by the bar's pivot at
  // (0, 90), it comes to (160, 30).
  EXPECT_EQ(corner.position(), Vec3(160, 30, 0));
  // The quarter turn sends (1, 0, 0) to (0, 1, 0), which the bar's scale makes 2 units up. The
  // sine and cosine are rounded, so this compares within a tolerance.
  EXPECT_LT(glm::distance(TransformPoint(corner.localToWorld(), {1, 0, 0}), Vec3(160, 32, 0)), 1e-4f);
  // Traversals down the tree compose the matrices in a quicker way, which must come to the same.
  for (const auto& child : bar.children()) {
    const Mat4 parentToWorld = bar.transform.localToWorld();
    EXPECT_EQ(child->transform.MatrixIn(bar.transform.rect(), parentToWorld),
              parentToWorld * child->transform.MatrixIn(bar.transform.rect()));
  }

  // The bar grows to 300 - 40 = 260, so its corner is at 130 * 2 = 260, with no call needed to lay
  // it out again.
  canvas.transform.sizeDelta.x = 300;
  EXPECT_EQ(corner.position(), Vec3(260, 30, 0));
  // The way back takes off the bar's pivot and divides by its scale: (10 - 0) / 2 = 5, (20 - 90) /
  // 2 = -35 and 4 / 2 = 2.
  corner.SetPosition({10, 20, 4});
  EXPECT_EQ(corner.localPosition(), Vec3(5, -35, 2));
}

// Textures go at the end of the frame in which nothing holds them any more; an atlas's description, which
// holds no page, waits for the next scene, as a panel that opens again would read it again.
TEST_F(TemplateTest, ResourcesAreSharedAndFreedOnceNothingHoldsThem) {
  Node& node = Put(R"({"components": {"Image": {"sprite": "test/frame"}}})");
  const std::weak_ptr<SpriteAtlas> atlas = Resources::Load<SpriteAtlas>("UI/test");
  const std::weak_ptr<Texture> page = node.RequireComponent<Image>().sprite()->texture;
  // The node still holds the sprite, so neither this nor a frame may free it, and loading it again
  // must give the very same object.
  Resources::UnloadUnused();
  RunFrames();
  EXPECT_EQ(Sprite::Load("test/frame"), node.RequireComponent<Image>().sprite());
  node.Destroy();
  RunFrames();
  EXPECT_TRUE(page.expired());
  EXPECT_FALSE(atlas.expired());
  Resources::UnloadUnused();
  EXPECT_TRUE(atlas.expired());
}

// A sprite brings its own page of the atlas alone, and keeps it while anything holds the sprite; a hidden
// image holds its sprite's description alone.
TEST_F(TemplateTest, AnAtlasPageIsLoadedWhileOneOfItsSpritesIsHeld) {
  for (const char* page : {"textures/UI/pair-0", "textures/UI/pair-1"}) {
    WriteAsset(std::string(page) + ".third.png", Bitmap(8, 8).EncodePng());
    WriteAsset(std::string(page) + ".json", R"({"size": [8, 8]})");
  }
  WriteAsset("textures/UI/pair.atlas.json", R"({
      "near": {"page": 0, "uv": [0, 0, 1, 1], "kept": [0, 0, 1, 1], "size": [8, 8], "slice": [0, 0, 0, 0]},
      "far": {"page": 1, "uv": [0, 0, 1, 1], "kept": [0, 0, 1, 1], "size": [8, 8], "slice": [0, 0, 0, 0]}})");
  Node& node = Put(R"({"components": {"Image": {"sprite": "pair/near"}}})");
  RunFrames();
  const std::weak_ptr<Texture> near = node.RequireComponent<Image>().sprite()->texture;
  EXPECT_EQ(Sprite::Load("pair/near")->texture, near.lock());
  // The sprite is a temporary that dies with this statement, so nothing holds the second page when
  // the frame ends.
  const std::weak_ptr<Texture> far = Sprite::Load("pair/far")->texture;
  RunFrames();
  EXPECT_TRUE(far.expired());
  EXPECT_FALSE(near.expired());

  Node& hidden = Put(R"({"active": false, "components": {"Image": {"sprite": "pair/far"}}})");
  RunFrames();
  // The name is answered from the description, without bringing the page back.
  EXPECT_EQ(hidden.RequireComponent<Image>().sprite()->name, "far");
  EXPECT_TRUE(far.expired());
  hidden.SetActive(true);
  EXPECT_EQ(hidden.RequireComponent<Image>().sprite(), Sprite::Load("pair/far"));
  node.SetActive(false);
  RunFrames();
  EXPECT_TRUE(near.expired());
  EXPECT_EQ(node.RequireComponent<Image>().sprite()->size, Vec2(8));
  node.SetActive(true);
  // A new weak pointer is needed, because the page was freed and loaded again as another object,
  // and the old pointer stays expired.
  const std::weak_ptr<Texture> shown = node.RequireComponent<Image>().sprite()->texture;
  EXPECT_FALSE(shown.expired());
  node.Destroy();
  hidden.Destroy();
  RunFrames();
  EXPECT_TRUE(shown.expired());
}

}  // namespace
}  // namespace jv
