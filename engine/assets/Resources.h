#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

namespace jv {

// Loads each resource once and shares it. A resource type T has
// `static std::shared_ptr<T> LoadResource(const std::string& path)`, which throws AssetError.
class Resources {
 public:
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    return std::static_pointer_cast<T>(Load(typeid(T), path, [&] { return T::LoadResource(path); }));
  }

  // The path that the resource was loaded from, or none for one that was not loaded through here.
  template <class T>
  static std::optional<std::string> PathOf(const std::shared_ptr<T>& resource) {
    return PathOf(typeid(T), resource.get());
  }

  // Frees every resource that nothing holds.
  static void UnloadUnused();
  // The same for these types alone, in this order: one that holds another comes first.
  template <class... T>
  static void UnloadUnused() {
    (UnloadUnused(typeid(T)), ...);
  }

 private:
  static void UnloadUnused(const std::type_info& type);
  static std::optional<std::string> PathOf(const std::type_info& type, const void* resource);
  static std::shared_ptr<void> Load(const std::type_info& type, const std::string& path,
                                    const std::function<std::shared_ptr<void>()>& load);
};

}  // namespace jv
