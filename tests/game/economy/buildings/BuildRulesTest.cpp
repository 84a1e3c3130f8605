/*
 * Checks the pure rules of buying and icon sizes on hand-made steps, and then walks the real
 * tables and assets to see that each building step can be shown. The hand-made cases need no
 * table, while the walk fails as soon as a row, a background or an icon is absent.
 */
#include "game/economy/buildings/BuildRules.h"

#include <set>

#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/ui/UGUIAtlas.h"
#include "game/core/config/Tables.h"
#include "tests/support/EngineTest.h"

namespace jv {
namespace {

using BuildRulesTest = EngineTest;

TEST_F(BuildRulesTest, AStepCostsExactlyItsPriceAndAFullBuildingHasNone) {
  BuildTemplate step;
  step.jadeCount = 100;
  EXPECT_TRUE(CanBuyBuildStep(1, step, 100));
  EXPECT_FALSE(CanBuyBuildStep(1, step, 99));
  // Level 5 is the last that can be bought; at level 6 even enough jade buys nothing.
  EXPECT_TRUE(CanBuyBuildStep(5, step, 100));
  EXPECT_FALSE(CanBuyBuildStep(6, step, 100));
}

TEST_F(BuildRulesTest, AnIconSizeIsTwoDecimals) {
  BuildTemplate step;
  step.IconSize = "120.5_80";
  EXPECT_EQ(IconSizeOf(step), Vec2(120.5f, 80));
  // Both numbers must be there, be numeric and be the only two.
  for (const char* bad : {"", "120", "120_", "wide_80", "1_2_3"}) {
    step.IconSize = bad;
    EXPECT_THROW(IconSizeOf(step), std::runtime_error) << bad;
  }
}

TEST_F(BuildRulesTest, EveryStepHasItsOwnNameAndPictureWhichTheListDoesNotDistort) {
  std::set<std::string> names;
  std::set<std::string> icons;
  for (int index = 1; index <= kBuildingCount; ++index) {
    for (int level = 1; !IsFullyBuilt(level); ++level) {
      // A step's key joins building and level: building 3 at level 2 is row 3002.
      const BuildTemplate& step = BuildTemplate::Require(index * 1000 + level);
      SCOPED_TRACE(step.key);
      EXPECT_EQ(step.Type, BuildKeyOf(index));
      // Inserting into a set reports false for a duplicate, so this fails on a name used before.
      EXPECT_TRUE(names.insert(step.Name).second);
      EXPECT_TRUE(icons.insert(step.Icon).second);
      EXPECT_NO_THROW(Resources::Load<Texture>("UI/" + step.BgImage));
      const auto icon = UGUIAtlas::GetSprite(UGUIAtlas::AtlasType::Build, step.Icon);
      // Has to stop the test, since the next check reads through the icon.
      ASSERT_TRUE(icon);
      // Compares width to height and not the sizes, so the list may scale a picture but not
      // stretch it.
      EXPECT_NEAR(IconSizeOf(step).x / IconSizeOf(step).y, icon->size.x / icon->size.y, 0.03);
    }
  }
}

}  // namespace
}  // namespace jv
