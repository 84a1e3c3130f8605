#pragma once

#include <string>

namespace jv {

// The parts of the engine that stand on large libraries (video, HTTP, ciphers) are shared objects of their
// own beside the program, libjv-NAME.so, loaded when first used: a run that never needs one never loads its
// libraries, and the first frame waits for none of them. A module stays loaded for the rest of the process.
// Any thread.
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

}  // namespace jv
