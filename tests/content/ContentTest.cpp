#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Skeleton.h"
#include "engine/assets/Fields.h"
#include "engine/assets/PackagedAssets.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"
#include "engine/render/Bitmap.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Preloader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "engine/scene/TreeBuilder.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/app/IapCatalogue.h"
#include "game/core/GameManager.h"
#include "game/core/config/LocalizedTexts.h"
#include "game/core/config/Tables.h"
#include "game/economy/ambient/AnimalPathEvent.h"
#include "game/economy/buildings/BuildRules.h"
#include "tests/content/Sources.h"
#include "tests/support/EngineTest.h"

namespace jv {
namespace {

// The shipped assets as a whole, and the code's literals that name them.
class ContentTest : public EngineTest {
 protected:
  // A missing text or video is not thrown, only logged.
  ContentTest() {
    Log::onLine.Add(this, [](Log::Level level, const std::string& line) {
      EXPECT_TRUE(level == Log::Level::Info) << line;
    });
  }

  bool IsProduct(const std::string& id) { return mCatalogue.productsById().count(id) > 0; }

 private:
  IapCatalogue mCatalogue{[] { return "android_googleplay"; }};
};

bool IsSprite(const std::string& atlas, std::string_view name) {
  return Resources::Load<SpriteAtlas>("UI/" + atlas)->GetSprite(name) != nullptr;
}

// The nodes of a template, whose components have read their fields and started nothing.
Node& Read(const std::string& path) {
  Node& parent = World::CreateNode("");
  const TreeBuilder reading(Resources::Load<Template>(path + ".json"), parent);
  return parent;
}

bool IsTemplate(const std::string& path) { return PackagedAssets::Exists("prefabs/" + path + ".json"); }

void ExpectDrawable(const std::string& text) {
  for (std::size_t offset = 0; offset < text.size();) {
    const char32_t character = NextCharacter(text, offset);
    if (character == '\n') continue;
    EXPECT_TRUE(character != U'\uFFFD' && Font::Get(false).Has(character) && Font::Get(true).Has(character))
        << fmt::format("the font lacks U+{:04X} of: {}", static_cast<int>(character), text);
    EXPECT_NE(character, U'’') << "the font's curly apostrophe is as wide as a Chinese character: " << text;
  }
}

// Every row of a string table as its key and its placeholders: "@2008{0}".
std::vector<std::string> OutlineOf(const std::string& table) {
  static const std::regex kPlaceholder(R"(\{[^{}]*\}|[{}])");
  ConfigManager::Initialize();
  StringTemplate::SetSerializeCsv(ConfigManager::GetConfigText(table));
  std::vector<std::string> outline;
  for (const StringTemplate* row : StringTemplate::Dic()) {
    EXPECT_NE(row->text, "") << table << ' ' << row->key;
    ExpectDrawable(UnescapeText(row->text));
    const std::set<std::string> placeholders(
        std::sregex_token_iterator(row->text.begin(), row->text.end(), kPlaceholder), {});
    outline.push_back(fmt::format("{}{}", row->key, fmt::join(placeholders, "")));
  }
  return outline;
}

// Whether the skeletons that the literal's file names have the animation. A name that ends in "/" stands for
// all in that folder. A file that names none plays what it is handed, so any skeleton will do.
bool IsAnimation(const Literal& animation, const std::vector<Literal>& code) {
  const std::vector<std::string> skeletons = AssetsIn("skeletons");
  const auto hasIt = [&](const std::string& path) {
    return Resources::Load<SkeletonData>(path)->animations.contains(animation.text);
  };
  bool namesOne = false;
  for (const Literal& path : code) {
    if (path.file != animation.file || path.text.find('/') == std::string::npos) continue;
    std::vector<std::string> named = skeletons;
    std::erase_if(named, [&](const std::string& skeleton) { return !skeleton.starts_with(path.text); });
    if (named.empty()) continue;
    if (std::all_of(named.begin(), named.end(), hasIt)) return true;
    namesOne = true;
  }
  return !namesOne && std::any_of(skeletons.begin(), skeletons.end(), hasIt);
}

TEST_F(ContentTest, TheLanguagesHaveTheSameKeysAndPlaceholdersAndTheFontDrawsThem) {
  const std::vector<std::string> english = OutlineOf("StringTemplate");
  EXPECT_THAT(OutlineOf("StringTemplate_Chinese"), testing::ContainerEq(english));
  EXPECT_THAT(OutlineOf("StringTemplate_ChineseTraditional"), testing::ContainerEq(english));
}

TEST_F(ContentTest, TheStringTableHasExactlyTheKeysThatAreNamed) {
  const std::regex key("@[0-9]+");
  std::set<std::string> named;
  for (const Literal& literal : LiteralsIn({"game", "tools", "assets/prefabs", "assets/scenes"})) {
    if (literal.text.starts_with('@') && literal.text != "@") named.insert(literal.text);
  }
  for (const auto table : {BuildTemplate::kTable, MessageTemplate::kTable, TechnologyTemplate::kTable}) {
    const std::string text = ConfigManager::GetConfigText(std::string(table));
    named.insert(std::sregex_token_iterator(text.begin(), text.end(), key), {});
  }
  std::set<std::string> rows;
  for (const StringTemplate* row : StringTemplate::Dic()) rows.insert(row->key);
  EXPECT_THAT(rows, testing::ContainerEq(named));
}

TEST_F(ContentTest, EveryTemplateSceneAndSkeletonLoads) {
  for (const std::string& path : AssetsIn("skeletons")) EXPECT_NO_THROW(Resources::Load<SkeletonData>(path));
  for (const char* folder : {"prefabs", "scenes"}) {
    for (const std::string& path : AssetsIn(folder)) {
      SCOPED_TRACE(path);
      Node& parent = World::CreateNode("");
      // Reading the fields finds the sprites, textures, videos and animations. Nothing is started.
      EXPECT_NO_THROW(
          TreeBuilder(Resources::Load<Template>(fmt::format("{}/{}.json", folder, path)), parent));
      for (const Text* text : parent.GetComponentsInChildren<Text>(Search::All)) ExpectDrawable(text->text());
      for (const AnimalPathEvent* animal : parent.GetComponentsInChildren<AnimalPathEvent>(Search::All)) {
        const Skeleton* body = animal->node().GetComponentInChildren<Skeleton>(Search::All);
        EXPECT_TRUE(body && body->DurationOf(animal->runAniName) && body->DurationOf(animal->idleAniName))
            << animal->name() << " lacks one of its animations";
      }
      World::Clear();
    }
  }
}

TEST_F(ContentTest, WhatTheTablesNameExists) {
  for (const BuildTemplate* row : BuildTemplate::Dic()) {
    EXPECT_TRUE(IsSprite("Build", row->Icon)) << row->Icon;
    EXPECT_TRUE(PackagedAssets::Exists("textures/UI/" + row->BgImage + ".png")) << row->BgImage;
  }
  for (const TechnologyTemplate* row : TechnologyTemplate::Dic()) {
    for (const std::string& sprite : {row->Icon, row->Icon + "a", row->Image})
      EXPECT_TRUE(IsSprite("Tech", sprite)) << sprite;
  }
  for (const SigninTemplate* row : SigninTemplate::Dic()) {
    for (const std::string_view icon : Split(row->icon, "|")) EXPECT_TRUE(IsSprite("game", icon)) << icon;
  }
  for (const StoreTemplate* row : StoreTemplate::Dic()) {
    EXPECT_TRUE(IsSprite("game", row->icon)) << row->icon;
    EXPECT_TRUE(IsProduct(row->iapID)) << row->iapID;
  }
  for (const SoundTemplate* row : SoundTemplate::Dic())
    EXPECT_NO_THROW(Resources::Load<AudioClip>(row->ClipPath));
}

// The village's first frame loads nothing that the splash did not, and a sliding panel's first opening only
// its own textures, which the splash leaves out: what it loads stays for as long as the game runs. The
// buildings' stages are those of a village half built, with one building of each level.
TEST_F(ContentTest, TheSplashPreloadsAllThatTheVillageShowsAndNoTextureOfAPanelAlone) {
  for (int index = 1; index <= kBuildingCount; ++index) Preferences::SetInt(BuildKeyOf(index), index);
  const Preloader* preloader = Read("scenes/SplashScene").GetComponentInChildren<Preloader>(Search::All);
  ASSERT_NE(preloader, nullptr);
  const std::set<std::string> village{"scenes/MainScene", "prefabs/UI/Prefabs/TokenBox"};
  for (const char* layout :
       {"scenes/MainScene", "prefabs/UI/Prefabs/TokenBox", "prefabs/UI/Prefabs/WorkPanel",
        "prefabs/UI/Prefabs/TechnologyPanel", "prefabs/UI/Prefabs/BuildPanel"})
    EXPECT_THAT(preloader->layouts, testing::Contains(layout));
  std::vector<std::shared_ptr<const void>> held;
  std::set<const void*> preloaded;
  std::map<const Texture*, std::string> pictures;
  const auto preload = [&](std::shared_ptr<const void> resource) {
    preloaded.insert(resource.get());
    held.push_back(std::move(resource));
  };
  const auto preloadPicture = [&](const std::shared_ptr<Texture>& texture, const std::string& name) {
    pictures.emplace(texture.get(), name);
    preload(texture);
  };
  for (const std::string& picture : preloader->pictures) {
    if (!PackagedAssets::Exists(fmt::format("textures/{}.atlas.json", picture))) {
      preloadPicture(Resources::Load<Texture>(picture), picture);
      continue;
    }
    held.push_back(Resources::Load<SpriteAtlas>(picture));
    for (int page = 0; PackagedAssets::Exists(fmt::format("textures/{}-{}.json", picture, page)); ++page) {
      const std::string name = fmt::format("{}-{}", picture, page);
      preloadPicture(Resources::Load<Texture>(name), name);
    }
  }
  // As the game adds them.
  for (const std::string& path : ShownStageSprites()) {
    const SpritePtr sprite = Sprite::Load(path);
    preloadPicture(sprite->texture, path);
    held.push_back(sprite);
  }
  for (const std::string& path : preloader->skeletons) {
    const std::shared_ptr<SkeletonData> skeleton = Resources::Load<SkeletonData>(path);
    // A description, which holds no page: the skeletons that show it hold their sprites' pages.
    for (const SkeletonData::Slot& slot : skeleton->slots) EXPECT_FALSE(slot.sprite->texture) << path;
    preload(skeleton);
  }
  for (const std::string& sound : preloader->sounds) EXPECT_NO_THROW(Resources::Load<AudioClip>(sound));
  for (const std::string& atlas : preloader->atlases) EXPECT_NO_THROW(Resources::Load<SpriteAtlas>(atlas));

  // The village's textures and skeletons are preloaded; the panels' textures are not, unless the village
  // shows them too.
  std::set<const Texture*> shownByVillage;
  std::set<std::string> spritesOfVillage;
  for (const std::string& path : preloader->layouts) {
    SCOPED_TRACE(path);
    const bool ofVillage = village.contains(path);
    const auto expectPicture = [&](const std::shared_ptr<Texture>& texture, const std::string& what) {
      if (!texture || !ofVillage) return;
      shownByVillage.insert(texture.get());
      EXPECT_TRUE(pictures.contains(texture.get())) << what;
    };
    const auto expectSprite = [&](const SpritePtr& sprite, const std::string& what) {
      if (sprite && ofVillage) spritesOfVillage.insert(sprite->name);
      expectPicture(sprite ? sprite->texture : nullptr, what);
    };
    const Node& parent = Read(path);
    for (const Image* image : parent.GetComponentsInChildren<Image>(Search::All))
      expectSprite(image->sprite(), image->name());
    for (const ParticleSystem* particles : parent.GetComponentsInChildren<ParticleSystem>(Search::All))
      expectSprite(particles->sprite(), particles->name());
    for (const RawImage* image : parent.GetComponentsInChildren<RawImage>(Search::All))
      expectPicture(image->texture, image->name());
    for (const MeshRenderer* mesh : parent.GetComponentsInChildren<MeshRenderer>(Search::All))
      expectPicture(mesh->texture, mesh->name());
    for (const Skeleton* skeleton : parent.GetComponentsInChildren<Skeleton>(Search::All)) {
      EXPECT_TRUE(!ofVillage || !skeleton->data() || preloaded.contains(skeleton->data().get()))
          << skeleton->name();
      if (!skeleton->data()) continue;
      for (const SkeletonData::Slot& slot : skeleton->data()->slots)
        expectSprite(slot.sprite->atlas->GetSprite(slot.sprite->name), skeleton->name() + " " + slot.name);
    }
    // A hidden stage holds no page; a building shows the stage of its level.
    for (int index = 1; path == "scenes/MainScene" && index <= kBuildingCount; ++index) {
      const Node* building = parent.FindDescendant(BuildKeyOf(index));
      ASSERT_NE(building, nullptr);
      std::vector<const Node*> stages;
      for (const auto& child : building->children()) {
        EXPECT_FALSE(child->GetComponent<Image>()->sprite()->texture) << child->Describe();
        if (!child->name.starts_with("buildSpine")) stages.push_back(child.get());
      }
      const int level = GameManager::GetBuildLevel(BuildKeyOf(index));
      if (level == GameManager::kUnbuiltLevel) continue;
      const std::string& look = stages.at(level - 2)->GetComponent<Image>()->sprite()->name;
      expectSprite(Sprite::Load("Build/" + look), building->name + " " + look);
    }
  }
  for (const auto& [picture, name] : pictures) EXPECT_TRUE(shownByVillage.contains(picture)) << name;
  // Nor do the village's pages hold a sprite that only a panel shows, which would stay on the GPU for
  // nothing: each is the village's, or a button's pressed look of it.
  std::set<std::string> preloadedNames;
  for (const auto& [picture, name] : pictures) preloadedNames.insert(name);
  for (const char* atlas : {"game", "Build"}) {
    const Json sprites = ReadJsonAsset(fmt::format("textures/UI/{}.atlas.json", atlas));
    for (const auto& [sprite, place] : sprites.items()) {
      if (!preloadedNames.contains(fmt::format("UI/{}-{}", atlas, place.at("page").get<int>()))) continue;
      const bool pressed =
          sprite.ends_with('1') && spritesOfVillage.contains(sprite.substr(0, sprite.size() - 1));
      EXPECT_TRUE(spritesOfVillage.contains(sprite) || pressed) << atlas << "/" << sprite;
    }
  }
}

// The engine leaves out the middle of a sliced sprite that its atlas calls clear, and lets one that it calls
// opaque hide what lies under it: every texel that the GPU may read for the middle must be so, at every
// level.
TEST_F(ContentTest, ASlicedSpritesMiddleIsAsItsAtlasSaysAtEveryLevel) {
  int checked = 0;
  for (const char* atlas : {"game", "Build", "Tech"}) {
    const Json sprites = ReadJsonAsset(fmt::format("textures/UI/{}.atlas.json", atlas));
    for (const auto& [sprite, entry] : sprites.items()) {
      if (!entry.contains("centre")) continue;
      const int shown = entry.at("centre") == "clear" ? 0 : 255;
      // Each listed as left, top, right, bottom.
      const auto uv = entry.at("uv").get<std::array<float, 4>>();
      const auto slice = entry.at("slice").get<std::array<float, 4>>();
      const auto size = entry.at("size").get<std::array<float, 2>>();
      for (const char* level : {"", ".half", ".third"}) {
        const Bitmap page = Bitmap::Load(PackagedAssets::PathOf(
            fmt::format("textures/UI/{}-{}{}.png", atlas, entry.at("page").get<int>(), level)));
        const Vec2 pixels(page.width, page.height);
        const Vec2 corner = Vec2(uv[0], uv[1]) * pixels;
        const Vec2 perUnit = (Vec2(uv[2], uv[3]) * pixels - corner) / Vec2(size[0], size[1]);
        // The middle, and the texel beyond each of its sides that the filter blends in.
        const glm::ivec2 first(glm::floor(corner + Vec2(slice[0], slice[1]) * perUnit) - 1.0f);
        const glm::ivec2 last(
            glm::ceil(corner + (Vec2(size[0], size[1]) - Vec2(slice[2], slice[3])) * perUnit));
        int unlike = 0;
        for (int y = first.y; y <= last.y; ++y) {
          for (int x = first.x; x <= last.x; ++x) unlike += page.At(x, y)[3] != shown;
        }
        EXPECT_EQ(unlike, 0) << atlas << "/" << sprite << level;
      }
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
}

// A literal's kind is told from its form, or from the call that it stands in.
TEST_F(ContentTest, WhatTheCodeNamesExists) {
  const std::regex playing(R"(.*(PlayOnceThen|PlaySkeleton\w+)\(.*)");
  const std::regex opening(R"(.*(Create|Open)<\w+>\(".*)");
  const std::regex snakeCase("[a-z]+(_[a-z0-9]+)+");
  const std::regex soundKey("[12]0[0-9][0-9]");
  const std::regex pack("(jade|food)[0-9][0-9]");
  const std::regex reminder("notify:.*");
  const std::regex win("[a-z]+Times");
  const std::regex path(R"(\w+(/\w+)+)");

  const std::vector<Literal> code = LiteralsIn({"game", "framework/ui"});
  ASSERT_FALSE(code.empty());
  for (const Literal& literal : code) {
    const std::string& name = literal.text;
    SCOPED_TRACE(fmt::format("\"{}\" in {}", name, literal.file));
    if (std::regex_match(literal.line, playing)) {
      EXPECT_TRUE(IsAnimation(literal, code));
    } else if (std::regex_match(literal.line, opening)) {
      EXPECT_TRUE(IsTemplate("UI/Prefabs/" + name));
    } else if (std::regex_match(name, snakeCase)) {
      EXPECT_TRUE(IsSprite("game", name) || IsSprite("Build", name) || IsSprite("Tech", name) ||
                  IsProduct(name));
    } else if (std::regex_match(name, soundKey)) {
      EXPECT_TRUE(SoundTemplate::Tem(name));
    } else if (std::regex_match(name, pack)) {
      EXPECT_TRUE(StoreTemplate::Tem(name));
    } else if (std::regex_match(name, reminder)) {
      EXPECT_TRUE(MessageTemplate::Tem(name));
    } else if (std::regex_match(name, win)) {
      EXPECT_TRUE(IsTemplate("Skeletal/jade/" + name));
    } else if (std::regex_match(name, path)) {
      EXPECT_TRUE(IsTemplate(name) || IsTemplate("Skeletal/" + name) ||
                  PackagedAssets::Exists("textures/" + name + ".atlas.json") ||
                  PackagedAssets::Exists(name + ".mp4"));
    }
  }
}

}  // namespace
}  // namespace jv
