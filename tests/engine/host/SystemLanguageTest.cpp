/*
 * Sets the locale through the environment and checks the language name derived from it, including
 * the script of Chinese, the C locale and a language without a name of its own.
 */
#include "engine/host/SystemLanguage.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace jv {
namespace {

TEST(SystemLanguageTest, FollowsTheLocale) {
  const std::pair<const char*, const char*> cases[] = {{"zh_CN.UTF-8", "ChineseSimplified"},
                                                       {"zh_TW.UTF-8", "ChineseTraditional"},
                                                       {"zh_HK", "ChineseTraditional"},
                                                       {"zh", "Chinese"},
                                                       {"ja_JP.UTF-8", "Japanese"},
                                                       {"C.UTF-8", "English"},
                                                       {"fi_FI", "Unknown"}};
  // On systems with gettext this variable takes precedence over LANG, so it must not linger.
  unsetenv("LANGUAGE");
  for (const auto& [locale, name] : cases) {
    setenv("LANG", locale, 1);
    // Clearing the chosen language after changing LANG makes the name follow the new locale.
    SystemLanguage::Set({});
    EXPECT_EQ(SystemLanguage::name(), name) << locale;
  }
}

}  // namespace
}  // namespace jv
