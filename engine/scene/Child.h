#pragma once

#include <stdexcept>
#include <type_traits>

#include "engine/scene/Node.h"

namespace jv {

// A component's way to a named node below its own, or to a component on that node:
//
//     Child<CustomButton> ccworkBtn_CustomButton{this, "workBtn"};
//
// It searches at first use, and again once what it found is gone. Following it throws if there is nothing to
// find.
template <class T = Node>
class Child {
 public:
  Child(const Component* owner, const char* name) : mOwner(owner), mName(name) {}

  T* get() const {
    if (mFound) return mFound.get();
    Node* node = mOwner->node().FindDescendant(mName);
    if constexpr (std::is_same_v<T, Node>) {
      mFound = node;
    } else {
      mFound = node ? node->GetComponent<T>() : nullptr;
    }
    return mFound.get();
  }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* found = get();
    if (!found) throw std::logic_error(std::string("the node \"") + mName + "\" or its component is missing");
    return *found;
  }

 private:
  const Component* mOwner;
  const char* mName;
  mutable Ref<T> mFound;
};

}  // namespace jv
