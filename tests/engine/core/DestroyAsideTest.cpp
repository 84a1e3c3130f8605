/*
 * Hands over two objects whose destructors report their thread through a promise, then checks that
 * both were destroyed away from the test's thread.
 */
#include "engine/core/DestroyAside.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace jv {
namespace {

// Tells on which thread it was destroyed.
struct Witness {
  explicit Witness(std::promise<std::thread::id>& destroyedOn) : destroyedOn(destroyedOn) {}
  Witness(const Witness&) = delete;
  // Setting a promise twice throws, and a throw from a destructor ends the process, so a second
  // destruction could not pass unnoticed.
  ~Witness() { destroyedOn.set_value(std::this_thread::get_id()); }
  std::promise<std::thread::id>& destroyedOn;
};

TEST(DestroyAsideTest, DestroysWhatItIsGivenOnceAndOnAnotherThread) {
  std::promise<std::thread::id> first, second;
  DestroyAside(std::make_unique<Witness>(first));
  DestroyAside(std::make_unique<Witness>(second));
  for (std::promise<std::thread::id>* destroyed : {&first, &second}) {
    std::future<std::thread::id> thread = destroyed->get_future();
    // The limit turns an object that is not destroyed into a failure instead of a hang.
    ASSERT_EQ(thread.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_NE(thread.get(), std::this_thread::get_id());
  }
}

}  // namespace
}  // namespace jv
