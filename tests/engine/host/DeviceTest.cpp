/*
 * Checks the form and stability of the device identifier, and which links are handed to the
 * system's opener. For the links, a script in a temporary folder stands in for xdg-open and sends
 * its argument back through a named pipe.
 */
#include "engine/host/Device.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cstdlib>

#include "engine/storage/Settings.h"
#include "tests/support/TempFolder.h"

namespace jv {
namespace {

TEST(DeviceTest, TheIdentifierIsStableAndDiffersBetweenApplications) {
  const std::string identifier = Device::UniqueIdentifier();
  EXPECT_THAT(identifier, testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(Device::UniqueIdentifier(), identifier);
  Settings::Get().applicationId = "another";
  EXPECT_NE(Device::UniqueIdentifier(), identifier);
}

TEST(DeviceTest, OnlyWebLinksReachTheBrowserAndNoShellReadsThem) {
  // The system's opener is a script that writes into a pipe, so reading waits for it.
  const TempFolder folder;
  ASSERT_EQ(mkfifo((folder.path() / "xdg-open.out").c_str(), 0600), 0);
  folder.Write("xdg-open", "#!/bin/sh\nprintf %s \"$1\" > \"$0.out\"\n");
  std::filesystem::permissions(folder.path() / "xdg-open", std::filesystem::perms::owner_all);
  // With this folder as the whole search path, the real opener cannot be found by name.
  setenv("PATH", folder.path().c_str(), 1);

  for (const char* link : {"", "file:///etc/passwd", "--help", "/bin/sh"})
    ASSERT_FALSE(Device::OpenLink(link));
  // A shell would expand or split this text at $(...), &, the quotes and the semicolon, so
  // receiving it unchanged shows that it travelled as one argument.
  const std::string link = "https://example.invalid/?a=$(echo b)&c='d'; e";
  ASSERT_TRUE(Device::OpenLink(link));
  EXPECT_EQ(folder.Read("xdg-open.out"), link);
}

}  // namespace
}  // namespace jv
