#pragma once

#include <string>

namespace jv {

// The parts of the engine that stand on large libraries (video, HTTP, ciphers) are shared objects of their
// own beside the program, libjv-NAME.so, loaded when first used: a run that never needs one never loads its
// libraries, and the first frame waits for none of them. A module found here stays loaded for the rest of the
// process; one that is needed for a while only is a HeldModule. Any thread.
class Modules {
 public:
  // The function that the module NAME exports, with C linkage, as ENTRY. Throws std::runtime_error if the
  // module is missing or lacks it.
  template <class Function>
  static Function* Find(const std::string& name, const char* entry) {
    return reinterpret_cast<Function*>(FindSymbol(name, entry));
  }

 private:
  static void* FindSymbol(const std::string& name, const char* entry);
};

// Keeps the module NAME loaded while it lives. When the last that holds a module is destroyed, the module is
// unloaded with the libraries that only it needs, on the thread that destroys it; meanwhile no other thread
// can load a library, look up a symbol or start a thread, so that is best a thread that the frames do not
// wait for. Throws std::runtime_error if the module is missing.
class HeldModule {
 public:
  explicit HeldModule(const std::string& name);
  HeldModule(const HeldModule&) = delete;
  HeldModule& operator=(const HeldModule&) = delete;
  ~HeldModule();

  // The function that the module exports as ENTRY. Throws std::runtime_error if it lacks it.
  template <class Function>
  Function* Find(const char* entry) const {
    return reinterpret_cast<Function*>(FindSymbol(entry));
  }

 private:
  void* FindSymbol(const char* entry) const;

  std::string mName;
  void* mModule;
};

}  // namespace jv
