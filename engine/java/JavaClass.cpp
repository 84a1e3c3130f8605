/*
 * Calls static Java methods by name through JNI. The constructor resolves the class once and keeps
 * it by a global reference. Each calling method then builds a short-lived Call, which derives the
 * signature from the arguments, looks the method up and invokes it. Check follows the lookup and
 * the invocation, so a Java exception becomes a JavaError before a result is used.
 */
#include "engine/java/JavaClass.h"

#include <algorithm>
#include <vector>

#include "engine/java/JniScope.h"

namespace jv {
namespace {

constexpr const char* kString = "Ljava/lang/String;";

}  // namespace

// One static call: its method is looked up and its arguments are converted on construction.
class JavaClass::Call {
 public:
  Call(const JavaClass& target, const std::string& method, Arguments arguments, const char* resultType)
      : mClass(static_cast<jclass>(target.mClass.get())) {
    std::string signature = "(";
    for (const Argument& argument : arguments) {
      // Add stores the value and returns its type, so values and signature keep the same order: a
      // text and an int32 for CallStaticBool give "(Ljava/lang/String;I)Z".
      signature += std::visit([this](const auto& value) { return Add(value); }, argument);
    }
    signature.append(")").append(resultType);
    mDescription = target.mName + "." + method + signature;
    mMethod = mJava->GetStaticMethodID(mClass, method.c_str(), signature.c_str());
    mJava.Check(mDescription);
  }

  void ForNothing() const {
    mJava->CallStaticVoidMethodA(mClass, mMethod, mValues.data());
    mJava.Check(mDescription);
  }

  bool ForBool() const {
    const jboolean result = mJava->CallStaticBooleanMethodA(mClass, mMethod, mValues.data());
    mJava.Check(mDescription);
    return result != JNI_FALSE;
  }

  std::optional<std::string> ForString() const {
    jobject result = mJava->CallStaticObjectMethodA(mClass, mMethod, mValues.data());
    mJava.Check(mDescription);
    // Copies the text while mJava's frame still holds the result.
    return mJava.FromJava(static_cast<jstring>(result));
  }

 private:
  // Each gives its type as a signature writes it.
  const char* Add(const std::optional<std::string>& text) { return Add({.l = mJava.ToJava(text)}, kString); }
  const char* Add(bool flag) { return Add({.z = static_cast<jboolean>(flag)}, "Z"); }
  const char* Add(std::int32_t number) { return Add({.i = number}, "I"); }
  const char* Add(std::int64_t number) { return Add({.j = number}, "J"); }
  const char* Add(jvalue value, const char* type) {
    mValues.push_back(value);
    return type;
  }

  // The strings in mValues are local references in this scope's frame, so it must stay open until
  // the call has returned.
  JniScope mJava;
  jclass mClass;
  jmethodID mMethod = nullptr;
  std::vector<jvalue> mValues;
  std::string mDescription;
};

JavaClass::JavaClass(std::string name) : mName(std::move(name)) {
  std::string path = mName;
  std::ranges::replace(path, '.', '/');
  const JniScope java;
  jclass found = java->FindClass(path.c_str());
  java.Check("Finding " + mName);
  // The local reference from FindClass ends with this scope, so a global one is kept, which copies
  // of the JavaClass share. Its release opens a scope of its own, because a JNI environment
  // belongs to one thread and the last copy may go on another.
  mClass.reset(java->NewGlobalRef(found), [](jobject reference) { JniScope()->DeleteGlobalRef(reference); });
}

void JavaClass::CallStatic(const std::string& method, Arguments arguments) const {
  Call(*this, method, arguments, "V").ForNothing();
}

bool JavaClass::CallStaticBool(const std::string& method, Arguments arguments) const {
  return Call(*this, method, arguments, "Z").ForBool();
}

std::optional<std::string> JavaClass::CallStaticString(const std::string& method, Arguments arguments) const {
  return Call(*this, method, arguments, kString).ForString();
}

}  // namespace jv
