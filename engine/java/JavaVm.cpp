#include "engine/java/JavaVm.h"

#include <fmt/core.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/java/JniScope.h"
#include "engine/scene/World.h"

namespace jv {
namespace {

// The body of jv.Engine.sendMessage. It runs on whichever Java thread calls that.
void JNICALL SendMessage(JNIEnv* environment, jclass, jstring node, jstring method, jstring text) {
  try {
    const JniScope java;
    MainThread::Post([name = java.FromJava(node).value_or(""), message = java.FromJava(method).value_or(""),
                      argument = java.FromJava(text)] {
      if (Node* receiver = World::Find(name)) {
        receiver->SendMessage(message, argument);
      } else {
        Log::Warning("Java sent {} to \"{}\", but no active node has that name.", message, name);
      }
    });
  } catch (const std::exception& error) {
    // A C++ exception must not unwind through Java's frames.
    environment->ThrowNew(environment->FindClass("java/lang/IllegalStateException"), error.what());
  }
}

void ShutDown() {
  if (JavaVM* machine = JniScope::RunningMachine()) machine->DestroyJavaVM();
}

}  // namespace

void JavaVm::Start(const std::string& classPath, std::vector<std::string> options) {
  options.push_back("-Djava.class.path=" + classPath);
  // The engine takes SIGINT and SIGTERM as a quit, and saves; Java would just end the process.
  options.emplace_back("-Xrs");
  std::vector<JavaVMOption> table;
  table.reserve(options.size());
  for (std::string& option : options) table.push_back({option.data(), nullptr});

  JavaVMInitArgs arguments{JNI_VERSION_1_6, static_cast<jint>(table.size()), table.data(), JNI_FALSE};
  JavaVM* machine = nullptr;
  void* environment = nullptr;
  if (const jint status = JNI_CreateJavaVM(&machine, &environment, &arguments); status != JNI_OK) {
    throw JavaError(fmt::format("Java did not start (status {}). Check the JDK and the options.", status));
  }
  // This runs ahead of the Java library's own static destructors, which free what its threads still read.
  std::atexit(ShutDown);

  JNINativeMethod method{const_cast<char*>("sendMessage"),
                         const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
                         reinterpret_cast<void*>(&SendMessage)};
  const JniScope java;
  jclass engine = java->FindClass("jv/Engine");
  java.Check("Finding jv.Engine");
  java->RegisterNatives(engine, &method, 1);
  java.Check("Binding jv.Engine.sendMessage");
}

}  // namespace jv
