#include "tests/java/JavaSide.h"

#include <filesystem>

#include "engine/java/JavaVm.h"

// The virtual machine keeps much of what it allocates even after its shutdown, which would be reported as
// leaked.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
  return "leak:libjvm.so\nleak:libjava.so\nleak:libzip.so\nleak:libz.so\n";
}

namespace jv {
namespace {

JavaClass StartRecorder() {
  const auto jar = std::filesystem::read_symlink("/proc/self/exe").replace_filename("java-side.jar");
  // Java checks every use of JNI, and its heap is so small that leaked references soon fill it.
  JavaVm::Start(jar, {"-Xcheck:jni", "-XX:+DisplayVMOutputToStderr", "-Xmx32m", "-XX:+UseSerialGC",
                      "-XX:TieredStopAtLevel=1", "-XX:-UsePerfData"});
  return JavaClass("com.kwplay.Recorder");
}

}  // namespace

JavaSide::JavaSide() : mRecorder(StartRecorder()) {}

std::vector<std::string> JavaSide::TakeCalls() const {
  std::vector<std::string> calls;
  while (const auto call = mRecorder.CallStaticString("takeCall")) calls.push_back(*call);
  return calls;
}

void JavaSide::PrintCalls() const { mRecorder.CallStatic("printCalls"); }

void JavaSide::SetResult(const std::string& method, const std::optional<std::string>& result) const {
  mRecorder.CallStatic("setResult", {method, result});
}

void JavaSide::SetThrowing(const std::string& method) const { mRecorder.CallStatic("setThrowing", {method}); }

void JavaSide::Send(const std::string& node, const std::string& method,
                    const std::optional<std::string>& text) const {
  mRecorder.CallStatic("send", {node, method, text});
}

}  // namespace jv
