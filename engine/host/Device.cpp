/*
 * Answers questions about the machine by asking the operating system: a text file for the
 * machine's identity and its model, uname for the system, the list of network interfaces and SDL.
 * Nothing is kept between calls, so each answer is read afresh.
 */
#include "engine/host/Device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <span>

#include "engine/core/Log.h"
#include "engine/crypto/CipherLibrary.h"
#include "engine/storage/Settings.h"

namespace jv {
namespace {

// Each byte prints as two hexadecimal digits, so 16 of the digest's bytes make the 32 digits of an
// identifier.
constexpr std::size_t kIdentifierBytes = 16;

utsname System() {
  utsname system{};
  uname(&system);
  return system;
}

// A file that can't be opened leaves the line empty, just as an empty first line does, so both
// give the fallback.
std::string FirstLineOr(const char* path, const char* fallback) {
  std::string line;
  std::ifstream file(path);
  std::getline(file, line);
  return line.empty() ? fallback : line;
}

bool ReachesANetwork(const ifaddrs& entry) {
  // getifaddrs may list an interface without an address, so the pointer is tested before its
  // family is read.
  if (!entry.ifa_addr || (entry.ifa_flags & IFF_LOOPBACK) || !(entry.ifa_flags & IFF_RUNNING)) return false;
  return entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6;
}

bool IsModem(std::string_view interfaceName) {
  return std::ranges::any_of(std::array{"ww", "rmnet", "ccmni"},
                             [&](const char* prefix) { return interfaceName.starts_with(prefix); });
}

}  // namespace

std::string Device::UniqueIdentifier() {
  // Both the machine's identifier and the application's enter the digest, so two applications on
  // one machine get different results.
  const std::string machine = FirstLineOr("/etc/machine-id", System().nodename);
  const std::string& application = Settings::Get().applicationId;
  const std::array digest = CipherLibrary::Get().HmacSha256(machine, application);
  return fmt::format("{:02x}", fmt::join(std::span(digest).first(kIdentifierBytes), ""));
}

std::string Device::OperatingSystem() {
  const utsname system = System();
  return fmt::format("{} {} {}", SDL_GetPlatform(), system.release, system.machine);
}

std::string Device::Model() { return FirstLineOr("/sys/class/dmi/id/product_name", "PC"); }

Device::Reachability Device::NetworkReachability() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return Reachability::None;
  Reachability best = Reachability::None;
  for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
    if (!ReachesANetwork(*entry)) continue;
    // The enumerators rise from None to LocalArea, and std::max relies on that order: with "wwan0"
    // and "eth0" both running, the answer is LocalArea.
    best = std::max(best, IsModem(entry->ifa_name) ? Reachability::MobileNetwork : Reachability::LocalArea);
  }
  freeifaddrs(interfaces);
  return best;
}

bool Device::OpenLink(const std::string& url) {
  // Links come from servers, and the system would as readily open a local file or start a program.
  if (!url.starts_with("http://") && !url.starts_with("https://")) {
    Log::Warning("Not opening \"{}\": a link must begin with http:// or https://.", url);
    return false;
  }
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  Log::Warning("Could not open {}: {}. Check that a browser is installed.", url, SDL_GetError());
  return false;
}

}  // namespace jv
