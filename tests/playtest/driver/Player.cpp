/*
 * Plays the part of the finger: methods hand events to Pointer and mostly run frames so that the
 * game reacts to them. sFinger remembers where the finger was last put, which is what Release and
 * Move start from. The path methods turn a script's words into nodes and screen positions.
 */
#include "tests/playtest/driver/Player.h"

#include <cmath>

#include "engine/host/Engine.h"
#include "engine/host/Screen.h"
#include "engine/input/Pointer.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/World.h"
#include "engine/storage/BackgroundWrite.h"
#include "tests/playtest/driver/Words.h"

namespace jv {
namespace {

constexpr int kFramesOfDrag = 12;

}  // namespace

// onFrame is raised even after the game has quit, so its listeners still run.
void Player::Frame(double seconds) {
  // A game that has asked to quit runs no further.
  if (!Engine::quitRequested()) Engine::Frame(seconds);
  onFrame();
}

void Player::Wait(double seconds) {
  // Rounds to whole frames: 0.5 seconds are 30 frames, and 0.005 seconds are none. Requests and
  // background writes are finished ahead of each frame here, which a bare Frame does not do.
  for (long frames = std::lround(seconds * kFramesPerSecond); frames > 0; --frames) {
    WebRequest::FinishAll();
    BackgroundWrite::FinishAll();
    Frame();
  }
}

void Player::Press(Vec2 position) {
  Pointer::Press(sFinger = position);
  Frame();
}

void Player::Release() {
  Pointer::Release(sFinger);
  Frame();
}

void Player::Tap(Vec2 position) {
  Press(position);
  Release();
}

void Player::Drag(Vec2 from, Vec2 offset) {
  Press(from);
  for (int step = 1; step <= kFramesOfDrag; ++step) {
    // Reckoned from the start instead of summed up, so rounding does not pile up and the last step
    // lands on from + offset.
    Pointer::Move(sFinger = from + offset * (static_cast<float>(step) / kFramesOfDrag));
    Frame();
  }
  Release();
}

void Player::Move(Vec2 offset) { Pointer::Move(sFinger += offset); }

// Leaves sFinger alone, so a finger held down by Press keeps its place.
void Player::Jab(Vec2 position) {
  Pointer::Press(position);
  Pointer::Release(position);
}

bool Player::Reaches(Vec2 position, const Node& node) {
  const Node* hit = Pointer::HitTest(position);
  return hit && hit->IsWithin(node);
}

Node* Player::Find(std::string_view path) {
  if (path.empty()) throw std::runtime_error("a node's name is missing");
  // For "TokenBox/jadeCount" the first round finds TokenBox anywhere below the root, and the
  // second looks for jadeCount below that.
  Node* node = &World::Root();
  while (node && !path.empty()) node = node->FindDescendant(TakeUntil(path, "/"));
  return node;
}

Node& Player::Require(std::string_view path) {
  Node* node = Find(path);
  if (!node) throw std::runtime_error("there is no node " + std::string(path));
  return *node;
}

Vec2 Player::Locate(std::string_view place) {
  if (place.find(',') == std::string_view::npos) return Pointer::PositionOf(Require(place));
  const auto x = RequireNumber<float>(TakeUntil(place, ","));
  // Flips the vertical axis: on a screen of 1080x1920, "0.25,0.1" becomes (270, 1728).
  return Vec2(x, 1 - RequireNumber<float>(place)) * Screen::size();
}

}  // namespace jv
