/*
 * Checks that loading a settings file changes only the fields it names, and that a faulty or
 * absent file throws an error naming the cause.
 */
#include "engine/storage/Settings.h"

#include <gmock/gmock.h>

#include "engine/assets/AssetError.h"
#include "tests/support/TempFolder.h"

namespace jv {
namespace {

TEST(SettingsTest, AFileChangesWhatItNamesAndABadOneNothing) {
  const TempFolder folder;
  folder.Write("good.json", R"({"promotionUrl": "http://127.0.0.1:9"})");
  // The valid version comes along with the unknown key, so a loader that applied fields before
  // checking them all would be caught.
  folder.Write("misspelt.json", R"({"version": "9", "promotionURL": ""})");
  const std::string shippedVersion = Settings::Get().version;
  ASSERT_NE(shippedVersion, "");

  Settings::Load(folder.path() / "good.json");
  EXPECT_THAT([&] { Settings::Load(folder.path() / "misspelt.json"); },
              testing::ThrowsMessage<AssetError>(testing::HasSubstr("promotionURL")));
  EXPECT_THAT([&] { Settings::Load(folder.path() / "absent.json"); },
              testing::ThrowsMessage<AssetError>(testing::HasSubstr("absent.json")));
  EXPECT_EQ(Settings::Get().promotionUrl, "http://127.0.0.1:9");
  EXPECT_EQ(Settings::Get().version, shippedVersion);
}

}  // namespace
}  // namespace jv
