#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>

namespace jv {

// Base of whatever a Ref can point to, and so of whatever can own a callback. Main thread only.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

  // Names the object in the log when one of its callbacks fails.
  virtual std::string Describe() const { return {}; }

  // An owner that never ends, for callbacks that capture nothing mortal.
  static const Tracked& Process();

 protected:
  // Empties every Ref to this object ahead of its destructor.
  void Expire() { ++sGenerations[mSlot]; }

 private:
  template <class T>
  friend class Ref;

  [[noreturn]] static void ThrowEmptyRef();

  // An object borrows a slot, whose generation moves on when the object ends.
  static inline std::uint32_t* sGenerations = nullptr;
  std::uint32_t mSlot;
  std::uint32_t mGeneration;
};

// A weak handle: it reads as empty once its target is gone, and throws if it is followed then.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Ref(U* target) : mTarget(target) {
    if (const Tracked* tracked = target) {
      mSlot = tracked->mSlot;
      mGeneration = tracked->mGeneration;
    }
  }
  template <std::derived_from<T> U>
  Ref(U& target) : Ref(&target) {}
  template <std::derived_from<T> U>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return mTarget && Tracked::sGenerations[mSlot] == mGeneration ? mTarget : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = get();
    if (!target) Tracked::ThrowEmptyRef();
    return *target;
  }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

 private:
  T* mTarget = nullptr;
  std::uint32_t mSlot = 0;
  std::uint32_t mGeneration = 0;
};

// What a tween, delayed call, task or subscription ends with. Made from `this` or from a reference.
using Owner = Ref<const Tracked>;

}  // namespace jv
