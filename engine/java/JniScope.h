#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>

namespace jv {

// One visit to Java by the calling thread. Every local reference made during it is released at its end: our
// main thread never returns to Java, so nothing else would release them.
class JniScope {
 public:
  // None before JavaVm::Start, and after the shutdown.
  static JavaVM* RunningMachine();

  // Throws a JavaError when no virtual machine runs.
  JniScope();
  JniScope(const JniScope&) = delete;
  JniScope& operator=(const JniScope&) = delete;
  ~JniScope();

  JNIEnv* operator->() const { return mEnv; }

  // Turns a pending Java exception into a JavaError that names `action`.
  void Check(std::string_view action) const;

  // Texts cross as real UTF-8, and none is null.
  jstring ToJava(const std::optional<std::string>& text) const;
  std::optional<std::string> FromJava(jstring text) const;

 private:
  JNIEnv* mEnv = nullptr;
};

}  // namespace jv
