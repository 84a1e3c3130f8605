#pragma once

namespace jv {

// The process's one T, made at first use and never destroyed, so that no order of static destructors matters.
template <class T>
T& Immortal() {
  static T* const instance = new T();
  return *instance;
}

}  // namespace jv
