/*
 * Checks which folder DataHome picks for each combination of XDG_DATA_HOME and HOME. The fixture
 * keeps both variables when it is built and puts them back when it is destroyed, as the
 * environment is shared by the whole process.
 */
#include "engine/storage/DataHome.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace jv {
namespace {

namespace fs = std::filesystem;

// Puts back the variables that a test changes.
class DataHomeTest : public testing::Test {
 protected:
  static void Set(const char* name, const char* value) {
    // Null means unset, which differs from an empty value; the cases cover both.
    if (value) {
      setenv(name, value, /*overwrite=*/1);
    } else {
      unsetenv(name);
    }
  }

  ~DataHomeTest() override {
    Set("XDG_DATA_HOME", mData ? mData->c_str() : nullptr);
    Set("HOME", mHome ? mHome->c_str() : nullptr);
  }

 private:
  static std::optional<std::string> Get(const char* name) {
    const char* value = std::getenv(name);
    // Copied into a string, as a later setenv or unsetenv may make the pointer from getenv
    // invalid.
    return value ? std::optional<std::string>(value) : std::nullopt;
  }

  std::optional<std::string> mData = Get("XDG_DATA_HOME");
  std::optional<std::string> mHome = Get("HOME");
};

TEST_F(DataHomeTest, AnEmptyOrRelativeValueIsIgnoredAndAMissingHomeComesFromThePasswordDatabase) {
  // A user that the database does not know has no home at all.
  const passwd* user = getpwuid(getuid());
  // Needs the real user's entry, so the expected path is worked out at run time and is empty if
  // there is none.
  const std::optional<fs::path> usersOwn =
      user ? std::optional(fs::path(user->pw_dir) / ".local/share") : std::nullopt;
  struct Case {
    const char* data;
    const char* home;
    std::optional<fs::path> expected;
  };
  for (const Case& test :
       {Case{"/var/games", "/home/ann", "/var/games"}, Case{"", "/home/ann", "/home/ann/.local/share"},
        Case{"games", "/home/ann", "/home/ann/.local/share"},
        Case{"./games", "/home/ann", "/home/ann/.local/share"},
        Case{nullptr, "/home/ann", "/home/ann/.local/share"}, Case{nullptr, nullptr, usersOwn},
        Case{"", "", usersOwn}, Case{"games", "ann", usersOwn}}) {
    SCOPED_TRACE(std::string("XDG_DATA_HOME=") + (test.data ? test.data : "(unset)") +
                 " HOME=" + (test.home ? test.home : "(unset)"));
    Set("XDG_DATA_HOME", test.data);
    Set("HOME", test.home);
    EXPECT_EQ(DataHome(), test.expected);
  }
}

}  // namespace
}  // namespace jv
