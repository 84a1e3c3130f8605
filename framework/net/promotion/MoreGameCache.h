#pragma once

#include <cstddef>
#include <filesystem>
#include <set>
#include <string>

// The promotions' videos, each a file of the folder of MoreGameManager::moreGamePath. However many videos the
// service names, and however large, they take at most `kMostBytes` of disk. A video that no site of this run
// names is stale: it gives way first when a new one needs room, and goes once every site knows its promotion.
// `named` holds the names of the files that the sites name.
namespace jv::MoreGameCache {

constexpr std::size_t kLargestVideo = 64 << 20;
constexpr std::size_t kMostBytes = 2 * kLargestVideo;

// Before any site is known: deletes the oldest files until the others fit.
void Trim(const std::filesystem::path& folder);

// The bytes that the file `name` may take, at most `kLargestVideo`: what the others leave, once stale ones,
// oldest first, have given way as far as need be.
std::size_t MakeRoom(const std::filesystem::path& folder, const std::set<std::string>& named,
                     const std::string& name);

void DeleteStale(const std::filesystem::path& folder, const std::set<std::string>& named);

}  // namespace jv::MoreGameCache
