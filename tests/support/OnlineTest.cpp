/*
 * Runs frames against a real server in one of three ways: letting pending work finish before each
 * frame, until a condition holds, or for a given real time.
 */
#include "tests/support/OnlineTest.h"

#include <cmath>
#include <thread>

#include "engine/net/WebRequest.h"
#include "engine/storage/BackgroundWrite.h"

namespace jv {

void OnlineTest::RunOnline(double seconds) {
  for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
    WebRequest::FinishAll();
    BackgroundWrite::FinishAll();
    RunFrames();
  }
}

void OnlineTest::RunUntil(const std::function<bool()>& condition) {
  using namespace std::chrono;
  const auto deadline = steady_clock::now() + 1min;
  while (!condition()) {
    // ASSERT leaves only this function, so the test itself goes on after the failure.
    ASSERT_LT(steady_clock::now(), deadline) << "the condition never held";
    RunFrames();
    std::this_thread::sleep_for(1ms);
  }
}

void OnlineTest::RunInRealTime(std::chrono::milliseconds time) {
  const auto end = std::chrono::steady_clock::now() + time;
  while (std::chrono::steady_clock::now() < end) {
    RunFrames();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

std::vector<int> OnlineTest::SecondsOfRequests(const std::string& pathEnd, int seconds) const {
  std::vector<int> times;
  const int before = server.Count(pathEnd);
  for (int second = 0; second < seconds; ++second) {
    RunOnline(1);
    // Two arrivals in second 0 and one in second 3 give 0, 0, 3: resize fills just the new places.
    times.resize(server.Count(pathEnd) - before, second);
  }
  return times;
}

}  // namespace jv
