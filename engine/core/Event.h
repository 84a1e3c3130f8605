#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"

namespace jv {

using Callback = std::function<void()>;

template <class Signature>
class Delegate;

// A list of handlers, called in the order of their adding; the result is the last one's. A handler ends with
// its owner. While the list is being called a handler may add or remove handlers, or destroy the list: those
// added wait for the next call, and those removed are not called any more. An exception reaches the caller.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
 public:
  using Function = std::function<Result(Args...)>;

  Delegate() = default;
  Delegate(std::nullptr_t) {}
  // A list of one function that lasts as long as the list does.
  template <class F>
  requires(!std::is_same_v<F, Delegate> && std::is_invocable_r_v<Result, F&, Args...>) Delegate(F function) {
    Add(Tracked::Process(), std::move(function));
  }
  Delegate(const Delegate& other) { Add(other); }
  Delegate(Delegate&&) noexcept = default;
  Delegate& operator=(Delegate other) {
    Clear();
    mHandlers = std::move(other.mHandlers);
    return *this;
  }
  ~Delegate() = default;

  // An empty function adds nothing.
  void Add(Owner owner, Function function) { Append({owner, std::move(function), {}}); }

  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method>
  void Add(T* object, Method method) {
    Append({object, [object, method](Args... args) { return (object->*method)(args...); }, Identity(method)});
  }

  // Adds the handlers that the other list has now.
  void Add(const Delegate& other) {
    if (const auto handlers = other.mHandlers) {
      for (const auto& handler : *handlers) Append(*handler);
    }
  }

  template <class Method>
  void Remove(Owner object, Method method) {
    RemoveIf([&](const Handler& handler) {
      return handler.owner == object && handler.method == Identity(method);
    });
  }

  void RemoveAll(Owner owner) {
    RemoveIf([&](const Handler& handler) { return handler.owner == owner; });
  }

  void Clear() {
    RemoveIf([](const Handler&) { return true; });
  }

  // Makes it a list of this one function alone, or of none for an empty one. While no call is in progress it
  // reuses its memory, so a function that fits in place allocates nothing.
  template <class F>
  requires std::is_invocable_r_v<Result, F&, Args...>
  void Assign(F function) {
    if (!mHandlers || mHandlers.use_count() != 1 || mHandlers->empty() ||
        mHandlers->front().use_count() != 1) {
      mHandlers.reset();
      return Add(Tracked::Process(), Function(std::move(function)));
    }
    mHandlers->resize(1);
    Handler& handler = *mHandlers->front();
    handler.function = std::move(function);
    handler.owner = handler.function ? Owner(Tracked::Process()) : nullptr;
    handler.method.clear();
  }

  // Whether a call would reach anybody.
  explicit operator bool() const {
    if (!mHandlers) return false;
    for (const auto& handler : *mHandlers) {
      if (handler->owner) return true;
    }
    return false;
  }

  Result operator()(Args... args) const {
    if constexpr (std::is_void_v<Result>) {
      ForEach([&](const Function& function) { function(args...); });
    } else {
      Result result{};
      ForEach([&](const Function& function) { result = function(args...); });
      return result;
    }
  }

 private:
  struct Handler {
    Owner owner;
    Function function;
    std::string method;
  };
  using Handlers = std::vector<std::shared_ptr<Handler>>;

  // Pointers to members of different classes can only be compared as bytes.
  template <class Method>
  static std::string Identity(Method method) {
    std::string bytes(sizeof method, '\0');
    std::memcpy(bytes.data(), &method, sizeof method);
    return bytes;
  }

  // A change makes a new list, so a call in progress keeps the one that it began with.
  void Append(Handler added) {
    if (!added.function) return;
    auto handlers = std::make_shared<Handlers>();
    if (mHandlers) {
      for (const auto& handler : *mHandlers) {
        if (handler->owner) handlers->push_back(handler);
      }
    }
    handlers->push_back(std::make_shared<Handler>(std::move(added)));
    mHandlers = std::move(handlers);
  }

  template <class Predicate>
  void RemoveIf(Predicate matches) {
    if (!mHandlers) return;
    for (const auto& handler : *mHandlers) {
      if (matches(*handler)) handler->owner = nullptr;
    }
  }

  template <class Visit>
  void ForEach(Visit visit) const {
    if (const auto handlers = mHandlers) {
      for (const auto& handler : *handlers) {
        if (handler->owner) visit(handler->function);
      }
    }
  }

  std::shared_ptr<Handlers> mHandlers;
};

template <class... Args>
using Event = Delegate<void(Args...)>;

}  // namespace jv
