#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace jv {

class Node;

// The hands and the patience of a player, on the virtual clock. Positions are screen pixels from the lower
// left.
class Player {
 public:
  static constexpr int kFramesPerSecond = 60;

  // Raised after each frame.
  static inline Event<> onFrame;

  static void Frame(double seconds = 1.0 / kFramesPerSecond);
  static void Wait(double seconds);

  // Each takes one frame, so a tap takes two.
  static void Press(Vec2 position);
  static void Release();
  static void Tap(Vec2 position);
  static void Drag(Vec2 from, Vec2 offset);
  // Moves a finger that is down by the offset. It takes no frame, so waits between moves pace a drag.
  static void Move(Vec2 offset);
  // A tap that takes no frame: it arrives in the next one, together with any others.
  static void Jab(Vec2 position);
  // Whether a press there would land on the node or on something below it in the tree.
  static bool Reaches(Vec2 position, const Node& node);

  // A path of names, each searched below the one before. None if there is no such node.
  static Node* Find(std::string_view path);
  // The same, but throws if there is none.
  static Node& Require(std::string_view path);
  // The middle of the node at a path, or a point given as fractions of the screen from its upper left:
  // "0.02,0.5".
  static Vec2 Locate(std::string_view place);

 private:
  static inline Vec2 sFinger{0};
};

}  // namespace jv
