/*
 * Checks a static key-value store that is written to JSON text and read back with the type of each
 * value intact. The store outlives a single test: the first test expects it empty, and the second
 * clears it at its end.
 */
#include "framework/util/KwPlayerPrefs.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace jv {
namespace {

using Prefs = KwPlayerPrefs;

TEST(KwPlayerPrefsTest, ValuesKeepTheirKindsThroughTheText) {
  EXPECT_EQ(Prefs::ToJson(), "{}");
  Prefs::SetInt("whole", 3);
  Prefs::SetFloat("float", 2);
  Prefs::SetString("text", "玉");
  Prefs::SetInt("gone", 1);
  Prefs::DeleteKey("gone");
  Prefs::DeleteKey("never");
  const std::string text = Prefs::ToJson();
  // 2.0 keeps its point so that it reads back as a float. Deleting an existing key leaves a null,
  // while deleting an unknown one leaves nothing.
  EXPECT_EQ(text, R"({"whole":3,"float":2.0,"text":"玉","gone":null})");

  Prefs::Clear();
  EXPECT_EQ(Prefs::GetInt("whole"), 0);
  Prefs::Serialize(text);
  for (const std::string key : {"whole", "float", "text", "gone", "never"}) {
    EXPECT_EQ(Prefs::GetInt(key, 7), key == "whole" ? 3 : 7);
    EXPECT_EQ(Prefs::GetFloat(key, 7), key == "float" ? 2 : 7);
    EXPECT_EQ(Prefs::GetString(key, "7"), key == "text" ? "玉" : "7");
  }
}

TEST(KwPlayerPrefsTest, ABadTextChangesNothingAndAValueStaysShared) {
  const auto shared = std::make_shared<Prefs::Json>(Prefs::Json{{"wide", 1LL << 31}});
  Prefs::Serialize(shared);
  // 2^31 is one more than an int holds, so the default is returned.
  EXPECT_EQ(Prefs::GetInt("wide", 7), 7);
  EXPECT_THROW(Prefs::Serialize("{oops"), Prefs::Json::parse_error);
  EXPECT_ANY_THROW(Prefs::Serialize(std::string(100'000, '[') + std::string(100'000, ']')));
  Prefs::SetInt("wide", 5);
  // The write lands in the caller's object, so neither bad text has replaced the store.
  EXPECT_EQ(shared->dump(), R"({"wide":5})");
  Prefs::Clear();
  EXPECT_TRUE(shared->empty());
}

}  // namespace
}  // namespace jv
