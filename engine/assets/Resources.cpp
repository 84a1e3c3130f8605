#include "engine/assets/Resources.h"

#include <map>
#include <typeindex>

#include "engine/core/Immortal.h"

namespace jv {
namespace {

using Cache = std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>;

}  // namespace

std::shared_ptr<void> Resources::Load(const std::type_info& type, const std::string& path,
                                      const std::function<std::shared_ptr<void>()>& load) {
  Cache& cache = Immortal<Cache>();
  const Cache::key_type key(type, path);
  const auto found = cache.find(key);
  return found != cache.end() ? found->second : cache.emplace(key, load()).first->second;
}

void Resources::UnloadUnused() {
  // Freeing a resource can leave those that it held unused.
  while (std::erase_if(Immortal<Cache>(), [](const auto& entry) { return entry.second.use_count() == 1; }) >
         0) {
  }
}

}  // namespace jv
