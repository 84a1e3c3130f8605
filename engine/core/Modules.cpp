#include "engine/core/Modules.h"

#include <dlfcn.h>
#include <fmt/core.h>
#include <malloc.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>

#include "engine/core/Heap.h"
#include "engine/core/Immortal.h"

namespace jv {
namespace {

// Immortal, since a worker thread may still be loading a module while the process ends.
struct Loaded {
  std::mutex mutex;
  std::map<std::string, void*> modules;
};

std::filesystem::path ProgramFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path(".") : program.parent_path();
}

// GCC tells of the address sanitizer by a macro, and Clang 14 only as a feature.
#if defined(__SANITIZE_ADDRESS__)
#define JV_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define JV_ADDRESS_SANITIZER
#endif
#endif

#ifdef JV_ADDRESS_SANITIZER
// Some of the libraries that modules stand on allocate as they load and never free it, which the leak checker
// reports once they are unloaded and it can no longer see their pointers; and libFuzzer goes on reading the
// coverage counters of a module after it is unloaded. Under the sanitizers, nothing is unloaded.
constexpr int kKept = RTLD_NODELETE;
#else
constexpr int kKept = 0;
#endif

// All symbols are bound as the module loads, on the thread that loads it, rather than at their first call.
// Each call takes a reference of its own, which dlclose gives back.
void* Open(const std::string& name) {
  const std::filesystem::path file = ProgramFolder() / fmt::format("libjv-{}.so", name);
  void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | kKept);
  if (!module)
    throw std::runtime_error(fmt::format("the module {} cannot be loaded ({}); build it beside the program",
                                         file.string(), dlerror()));
  return module;
}

void* Lookup(void* module, const std::string& name, const char* entry) {
  void* symbol = dlsym(module, entry);
  if (!symbol) throw std::runtime_error(fmt::format("the module {} lacks {}; rebuild it", name, entry));
  return symbol;
}

}  // namespace

void* Modules::FindSymbol(const std::string& name, const char* entry) {
  Loaded& loaded = Immortal<Loaded>();
  const std::scoped_lock lock(loaded.mutex);
  void*& module = loaded.modules[name];
  if (!module) module = Open(name);
  return Lookup(module, name, entry);
}

HeldModule::HeldModule(const std::string& name) : mName(name), mModule(Open(name)) {}

// What the module and its users freed lies in holes of the heap, which the allocator would keep for good: the
// splash's decoder left a megabyte so. Those pages go back to the system, and the heap keeps its free top.
HeldModule::~HeldModule() {
  dlclose(mModule);
  malloc_trim(Heap::kKeptFreeMemory);
}

void* HeldModule::FindSymbol(const char* entry) const { return Lookup(mModule, mName, entry); }

}  // namespace jv
