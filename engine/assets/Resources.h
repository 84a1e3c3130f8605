#pragma once

#include <functional>
#include <memory>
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

  // Frees every resource that nothing holds.
  static void UnloadUnused();
  // The same for these types alone, in this order: one that holds another comes first.
  template <class... T>
  static void UnloadUnused() {
    (UnloadUnused(typeid(T)), ...);
  }

 private:
  static void UnloadUnused(const std::type_info& type);
  static std::shared_ptr<void> Load(const std::type_info& type, const std::string& path,
                                    const std::function<std::shared_ptr<void>()>& load);
};

}  // namespace jv
