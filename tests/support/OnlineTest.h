#pragma once

#include <chrono>
#include <functional>

#include "tests/support/LoopbackServer.h"
#include "tests/support/TouchTest.h"

namespace jv {

// A TouchTest with a server to talk to.
class OnlineTest : public TouchTest {
 protected:
  using Mishap = LoopbackServer::Mishap;

  // Runs frames, and before each lets the requests in flight finish.
  static void RunOnline(double seconds);
  // Runs frames that wait for nothing until the condition holds: the way to meet a server that stalls.
  static void RunUntil(const std::function<bool()>& condition);
  // Runs frames that wait for nothing for so long in real time: enough for requests made now to arrive.
  static void RunInRealTime(std::chrono::milliseconds time);
  // Runs as RunOnline does, and gives the whole seconds from now at which requests for the path arrived.
  std::vector<int> SecondsOfRequests(const std::string& pathEnd, int seconds) const;

  LoopbackServer server;
};

}  // namespace jv
