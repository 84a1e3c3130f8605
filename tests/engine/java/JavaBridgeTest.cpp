/*
 * Calls static methods of a Java test class from C++ and receives messages from Java threads. It
 * checks that values and errors cross the bridge unchanged, that calls leave no references behind,
 * and that messages wait for the main thread's next frame. The last two tests do without the
 * fixture, because they concern Java before it starts and as it ends.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/java/JavaVm.h"
#include "tests/java/JavaSide.h"
#include "tests/support/EngineTest.h"

namespace jv {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Text = std::optional<std::string>;

class JavaBridgeTest : public EngineTest {
 protected:
  // Declared before the class lookup because members are built in order, and a lookup fails while
  // Java is not running.
  JavaSide java;
  JavaClass probe{"Probe"};
};

TEST_F(JavaBridgeTest, ValuesCrossIntactWithNoMisuseOfJni) {
  // JNI checking prints its findings as warnings on stderr, so the capture has to start before the
  // first call.
  testing::internal::CaptureStderr();
  EXPECT_EQ(probe.CallStaticString("describe", {"text", true, -7, std::int64_t{1} << 40}),
            "text true -7 1099511627776");
  EXPECT_TRUE(probe.CallStaticBool("not", {false}));
  EXPECT_FALSE(probe.CallStaticBool("not", {true}));

  // JNI's own UTF-8 encodes a zero and characters beyond U+FFFF differently from the standard, so
  // these texts would break if passed through it unconverted. An empty text and no text must also
  // stay distinct.
  const std::pair<Text, const char*> texts[] = {
      {"玉é", "7389 e9"}, {"𠮷😀", "20bb7 1f600"}, {"a\0b"s, "61 0 62"}, {"", ""}, {std::nullopt, "null"}};
  for (const auto& [text, codePoints] : texts) {
    EXPECT_EQ(probe.CallStaticString("codePoints", {text}), codePoints);
    EXPECT_EQ(probe.CallStaticString("echo", {text}), text);
  }
  // A byte that is not valid UTF-8 arrives as the replacement character U+FFFD.
  EXPECT_EQ(probe.CallStaticString("codePoints", {"a\xff"}), "61 fffd");
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(HasSubstr("WARNING")));
}

TEST_F(JavaBridgeTest, JavaFailuresAreThrownAndLeaveTheBridgeUsable) {
  EXPECT_THAT([&] { probe.CallStatic("fail", {"没有😀"}); },
              ThrowsMessage<JavaError>(HasSubstr("IllegalStateException: 没有😀")));
  // The signature is built from the arguments and the call's return type, and no echo takes an int
  // and returns nothing.
  EXPECT_THAT([&] { probe.CallStatic("echo", {1}); }, ThrowsMessage<JavaError>(HasSubstr("Probe.echo(I)V")));
  EXPECT_THAT([] { JavaClass("no.Such"); }, ThrowsMessage<JavaError>(HasSubstr("no.Such")));
  EXPECT_THROW(probe.CallStaticString("echo", {std::string(64 << 20, 'x')}), JavaError);
  // An exception left pending in JNI would spoil this call.
  EXPECT_EQ(probe.CallStaticString("echo", {"still here"}), "still here");
}

TEST_F(JavaBridgeTest, CallsKeepNothingAliveInJava) {
  // Together these are several times Java's heap.
  const std::string large(1 << 20, 'x');
  // Local references made on a native thread are not released by a return to Java, so the bridge
  // must drop them itself, after a failure as well.
  for (int i = 0; i < 50; ++i) {
    ASSERT_EQ(probe.CallStaticString("echo", {large}).value().size(), large.size());
    EXPECT_THAT([&] { probe.CallStatic("fail", {large}); },
                ThrowsMessage<JavaError>(HasSubstr("IllegalState")));
  }
}

struct Inbox : Component {
  bool OnMessage(std::string_view name, const Text& argument) override {
    // Compared with the thread that created the component, which is the test's own.
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    messages.emplace_back(name, argument);
    return true;
  }

  std::thread::id mainThread = std::this_thread::get_id();
  std::vector<std::pair<std::string, Text>> messages;
};

TEST_F(JavaBridgeTest, MessagesFromJavaThreadsArriveInOrderInTheNextFrame) {
  const Inbox& inbox = World::CreateNode("inbox").AddComponent<Inbox>();
  java.Send("inbox", "first", "玉😀");
  java.Send("nobody", "lost");
  java.Send("inbox", "second");
  EXPECT_TRUE(inbox.messages.empty());

  RunFrames();
  // A message without an argument arrives as no text, not as an empty one; the one for a missing
  // node is logged instead.
  EXPECT_EQ(inbox.messages, (decltype(inbox.messages){{"first", "玉😀"}, {"second", std::nullopt}}));
  EXPECT_EQ(Logged("nobody"), 1);
}

TEST(JavaClassTest, SaysSoWhenJavaIsNotRunning) {
  EXPECT_THAT([] { JavaClass("Probe"); }, ThrowsMessage<JavaError>(HasSubstr("JavaVm::Start")));
}

TEST(JavaVmDeathTest, JavaIsShutDownBeforeTheProcessEnds) {
  const auto runAndExit = [] {
    const JavaSide java;
    JavaClass("Probe").CallStatic("printAtShutdown", {"Java has ended"});
    // Exiting skips the destructors of local objects, so Java has to be shut down by something
    // other than JavaSide's destructor. The text expected on stderr comes from Java's shutdown.
    std::exit(EXIT_SUCCESS);
  };
  EXPECT_EXIT(runAndExit(), testing::ExitedWithCode(EXIT_SUCCESS), "Java has ended");
}

}  // namespace
}  // namespace jv
