/*
 * Gives the calling thread a JNI environment and a frame for local references while a JniScope
 * lives, and carries texts and exceptions across. The constructor attaches the thread and pushes
 * the frame; the destructor pops it. JNI leaves a Java exception pending, and few of its functions
 * may be called in that state, so Check belongs right after a call that can throw.
 */
#include "engine/java/JniScope.h"

#include <fmt/core.h>

#include "engine/java/JavaVm.h"

namespace jv {
namespace {

constexpr jint kLocalReferences = 64;

[[noreturn]] void ThrowOutOfMemory(JNIEnv& environment) {
  environment.ExceptionClear();
  throw JavaError("Java is out of memory.");
}

}  // namespace

JavaVM* JniScope::RunningMachine() {
  JavaVM* machine = nullptr;
  jsize count = 0;
  // With no machine created the call still succeeds, and only the count tells.
  return JNI_GetCreatedJavaVMs(&machine, 1, &count) == JNI_OK && count > 0 ? machine : nullptr;
}

JniScope::JniScope() {
  JavaVM* machine = RunningMachine();
  // A thread that is already attached just gets its environment back, so scopes can nest.
  if (!machine || machine->AttachCurrentThread(reinterpret_cast<void**>(&mEnv), nullptr) != JNI_OK) {
    throw JavaError("No Java virtual machine is running. Call JavaVm::Start first.");
  }
  // Throwing here skips the destructor, so a frame that was not pushed is never popped.
  if (mEnv->PushLocalFrame(kLocalReferences) != JNI_OK) ThrowOutOfMemory(*mEnv);
}

// Passing nullptr carries no reference over to the outer frame: a jstring from ToJava must not be
// used after this.
JniScope::~JniScope() { mEnv->PopLocalFrame(nullptr); }

void JniScope::Check(std::string_view action) const {
  if (!mEnv->ExceptionCheck()) return;
  jthrowable exception = mEnv->ExceptionOccurred();
  mEnv->ExceptionClear();
  jmethodID toString = mEnv->GetMethodID(mEnv->GetObjectClass(exception), "toString", "()Ljava/lang/String;");
  auto* description = static_cast<jstring>(mEnv->CallObjectMethod(exception, toString));
  // Describing can fail too, when memory has run out. The exception is then reported without its text.
  mEnv->ExceptionClear();
  throw JavaError(
      fmt::format("{} failed in Java with {}", action, FromJava(description).value_or("an exception")));
}

// JNI's own "UTF" functions use a variant that garbles characters beyond 16 bits, so java.lang.String
// converts.
jstring JniScope::ToJava(const std::optional<std::string>& text) const {
  // None becomes null, but an empty text becomes an empty Java string.
  if (!text) return nullptr;
  const auto length = static_cast<jsize>(text->size());
  jbyteArray bytes = mEnv->NewByteArray(length);
  // A failed allocation returns null, so this comes before the array is filled.
  Check("Passing a text");
  mEnv->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text->data()));
  jclass type = mEnv->FindClass("java/lang/String");
  jobject result = mEnv->NewObject(type, mEnv->GetMethodID(type, "<init>", "([BLjava/lang/String;)V"), bytes,
                                   mEnv->NewStringUTF("UTF-8"));
  Check("Passing a text");
  return static_cast<jstring>(result);
}

std::optional<std::string> JniScope::FromJava(jstring text) const {
  if (!text) return std::nullopt;
  jmethodID getBytes = mEnv->GetMethodID(mEnv->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
  auto* bytes = static_cast<jbyteArray>(mEnv->CallObjectMethod(text, getBytes, mEnv->NewStringUTF("UTF-8")));
  // Not Check, which would come back here to read the exception's text.
  if (mEnv->ExceptionCheck()) ThrowOutOfMemory(*mEnv);
  // The length comes from the array, so zero characters inside the text survive.
  const jsize length = mEnv->GetArrayLength(bytes);
  std::string result(static_cast<std::size_t>(length), '\0');
  mEnv->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(result.data()));
  return result;
}

}  // namespace jv
