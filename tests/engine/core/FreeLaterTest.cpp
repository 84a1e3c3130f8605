#include "engine/core/FreeLater.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/FrameStep.h"

namespace jv {
namespace {

// Tells on which thread it was destroyed.
struct Witness {
  explicit Witness(std::promise<std::thread::id>& destroyedOn) : destroyedOn(destroyedOn) {}
  Witness(const Witness&) = delete;
  ~Witness() { destroyedOn.set_value(std::this_thread::get_id()); }
  std::promise<std::thread::id>& destroyedOn;
};

// Writes its name when it is destroyed.
struct Mark {
  Mark(std::string& freed, char name) : freed(freed), name(name) {}
  Mark(const Mark&) = delete;
  ~Mark() { freed += name; }
  std::string& freed;
  char name;
};

// Sets a witness aside and hands back the thread it is destroyed on.
std::future<std::thread::id> SetAside(std::promise<std::thread::id>& destroyedOn) {
  FreeLater::Aside(std::make_unique<Witness>(destroyedOn));
  return destroyedOn.get_future();
}

bool Waits(std::future<std::thread::id>& thread) {
  return thread.wait_for(std::chrono::milliseconds(50)) == std::future_status::timeout;
}

void ExpectFreedOnAWorker(std::future<std::thread::id>& thread) {
  ASSERT_EQ(thread.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_NE(thread.get(), std::this_thread::get_id());
}

// A window host shows each frame, and what the frame set aside, in its logic or as it was drawn, goes to the
// workers once it is on screen, not beside the drawing.
TEST(FreeLaterTest, WhatIsSetAsideIsFreedOnAWorkerOnceTheFrameIsShown) {
  std::promise<std::thread::id> inLogic, inDrawing;
  std::future<std::thread::id> logicThread = SetAside(inLogic);
  EXPECT_TRUE(Waits(logicThread));
  FreeLater::EndFrame();
  std::future<std::thread::id> drawingThread = SetAside(inDrawing);
  EXPECT_TRUE(Waits(logicThread));
  FreeLater::FrameShown();
  for (std::future<std::thread::id>* thread : {&logicThread, &drawingThread}) ExpectFreedOnAWorker(*thread);
}

// The tests' host shows no frames: what a frame set aside goes at the end of the next.
TEST(FreeLaterTest, WhatNoHostShowedIsFreedOnAWorkerAtTheNextFramesEnd) {
  std::promise<std::thread::id> first, second;
  std::future<std::thread::id> firstThread = SetAside(first), secondThread = SetAside(second);
  FreeLater::EndFrame();
  EXPECT_TRUE(Waits(firstThread));
  FreeLater::EndFrame();
  for (std::future<std::thread::id>* thread : {&firstThread, &secondThread}) ExpectFreedOnAWorker(*thread);
}

TEST(FreeLaterTest, WhatNeedsTheMainThreadGoesInOrderFromTheNextFramesEndABudgetAFrame) {
  std::string freed;
  const auto hand = [&](char name, std::size_t cost) {
    FreeLater::OnMainThread(std::make_unique<Mark>(freed, name), cost);
  };
  constexpr std::size_t kHalf = FreeLater::kBudget / 2;
  for (const char name : {'a', 'b', 'c', 'd'}) hand(name, kHalf);
  hand('E', 3 * FreeLater::kBudget);
  hand('f', 0);
  FreeLater::EndFrame();
  EXPECT_EQ(freed, "");
  hand('g', 0);
  // Each frame frees at least one thing, and no more once it has spent its budget. A frame whose step is
  // taken leaves it to the next, which frees it even if its step is taken too.
  const std::pair<bool, const char*> frames[] = {{false, "ab"},    {true, "ab"},    {true, "abcd"},
                                                 {false, "abcdE"}, {true, "abcdE"}, {false, "abcdEfg"}};
  for (const auto& [taken, expected] : frames) {
    FrameStep::NewFrame();
    if (taken) FrameStep::Take();
    FreeLater::EndFrame();
    EXPECT_EQ(freed, expected) << taken;
  }
}

TEST(FreeLaterTest, AllThatWaitsIsFreedAtTheEndAndWhatThatFreesToo) {
  std::string freed;
  struct Chain {
    Chain(std::string& freed) : freed(freed) {}
    Chain(const Chain&) = delete;
    ~Chain() { FreeLater::Aside(std::make_unique<Mark>(freed, 'b')); }
    std::string& freed;
  };
  FreeLater::OnMainThread(std::make_unique<Chain>(freed), FreeLater::kBudget);
  FreeLater::OnMainThread(std::make_unique<Mark>(freed, 'a'), FreeLater::kBudget);
  FreeLater::FreeAll();
  EXPECT_EQ(freed, "ab");
}

}  // namespace
}  // namespace jv
