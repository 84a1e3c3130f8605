#pragma once

#include <chrono>
#include <future>
#include <vector>

#include "engine/core/Immortal.h"

namespace jv {

// Destroys what it is given on a thread of its own, for what the frame should not wait to free and is freed
// seldom, such as a video decoder, which ends threads of its own. Pictures go to the picture threads instead.
// It must be safe to destroy on any thread.
template <class T>
void DestroyAside(T owned) {
  using namespace std::chrono_literals;
  std::vector<std::future<void>>& destroying = Immortal<std::vector<std::future<void>>>();
  std::erase_if(destroying,
                [](const std::future<void>& done) { return done.wait_for(0s) == std::future_status::ready; });
  // The thread's function lives as long as its future, so it moves the owned thing out to destroy it.
  destroying.push_back(std::async(std::launch::async, [held = std::move(owned)]() mutable {
    [[maybe_unused]] const T destroyed = std::move(held);
  }));
}

}  // namespace jv
