/*
 * Keeps loaded resources in one cache, shared by all callers, and hands out shared pointers to
 * them. Since the cache holds one reference itself, a use count of 1 means that nobody else holds
 * the resource, and the unloading methods go by that.
 */
#include "engine/assets/Resources.h"

#include <map>
#include <typeindex>

#include "engine/core/Immortal.h"

namespace jv {
namespace {

// By type, then by path, which a lookup need not copy.
using Cache = std::map<std::type_index, std::map<std::string, std::shared_ptr<void>, std::less<>>>;

}  // namespace

std::shared_ptr<void> Resources::Load(const std::type_info& type, const std::string& path,
                                      const std::function<std::shared_ptr<void>()>& load) {
  auto& loaded = Immortal<Cache>()[type];
  const auto found = loaded.find(path);
  // The loader runs only on a miss; if it throws, nothing is stored for the path. It may load
  // other resources itself, as a map's references survive insertion.
  return found != loaded.end() ? found->second : loaded.emplace(path, load()).first->second;
}

std::optional<std::string> Resources::PathOf(const std::type_info& type, const void* resource) {
  const auto loaded = Immortal<Cache>().find(std::type_index(type));
  // A null resource is turned away, since a loader's null result is cached too and would match.
  if (!resource || loaded == Immortal<Cache>().end()) return std::nullopt;
  for (const auto& [path, held] : loaded->second) {
    if (held.get() == resource) return path;
  }
  return std::nullopt;
}

void Resources::UnloadUnused(const std::type_info& type) {
  if (const auto loaded = Immortal<Cache>().find(std::type_index(type)); loaded != Immortal<Cache>().end())
    std::erase_if(loaded->second, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void Resources::UnloadUnused() {
  // Freeing a resource can leave those that it held unused.
  for (bool freed = true; freed;) {
    freed = false;
    for (auto& [type, loaded] : Immortal<Cache>())
      freed |= std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0;
  }
}

}  // namespace jv
