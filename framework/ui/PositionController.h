#pragma once

#include <vector>

#include "engine/animation/Ease.h"
#include "engine/scene/Node.h"
#include "engine/scene/Task.h"

namespace jv {

class Tween;

// A prototype of a reel: scrolls a strip of sprites downwards without end, and brings the one at `stepIndex`
// to rest on the middle line. The key A or BeginMove starts it; Space or PauseMove stops it. Heights are in
// the space of the sprites' parent. Reads its public fields, of which `sprites` lists nodes.
class PositionController : public Component {
 public:
  // Requests, which the next frame takes up. A start kills every tween of the application.
  bool BeginMove() const { return beginMove; }
  void SetBeginMove(bool value) { beginMove = value; }
  bool PauseMove() const { return pauseMove; }
  void SetPauseMove(bool value) { pauseMove = value; }

  // Takes the strip to be in the order of `sprites`.
  void GetAll();
  // The glide: all sprites travel the same distance at `slowSpeed`. Only one follows each start.
  void UniformSlowSpeed();
  // Moves a sprite by what is left of its glide.
  void MoveTo(int index);
  // Moves a sprite down by the distance, wrapping it up to twice, with a bounce at the end.
  void MoveToTraget(Node& trans, float distance);
  // A speed that falls from `maxSpeed` to 0 as the chosen sprite nears the middle line.
  float CalcSlowDiration();

  // Takes `del` off the speed ten times a second, until it is low enough to stop.
  Task SlowDown(float del);
  // Shifts the strip until the chosen sprite is on the middle line.
  Task ResetPosition();
  // Shifts the strip until the sprite nearest to the height 0 is there.
  Task ReturnZero();

  void Read(ComponentFields& fields) override;
  void OnCreate() override { GetAll(); }
  void OnFrame() override;

  // From top to bottom.
  std::vector<Ref<Node>> sprites;
  float maxHigh = 0;
  float minHigh = 0;
  float midHigh = 0;
  // Between neighbours; also how near the middle line the chosen sprite must be for a slowed strip to stop.
  float space = 110;
  int stepIndex = 0;
  // In units a frame.
  float maxSpeed = 2;
  // In units a second.
  float slowSpeed = 10;
  // Extra turns before a glide ends.
  int addCircle = 0;
  // Whether it stops by slowing down, rather than by the glide.
  bool needSlow = false;
  // These two have no effect.
  float stepDuration = 1;
  float delayTime = 0;

 private:
  void StartMave();
  void Move();
  void ResetPos();
  void StopMove();
  void CheckStop();

  Node& chosen() const { return *sprites.at(stepIndex); }
  float OffsetFromMiddle() const { return chosen().transform.anchoredPosition.y - midHigh; }
  void Shift(float up);
  // A tween to the height that takes as long as `distance` does at `slowSpeed`.
  Tween& Glide(Node& sprite, float height, float distance, Ease ease);

  // The sprite that wrapped last, and the index of the next to do so.
  Ref<Node> lastSprite;
  int indexResetPos = 0;
  int indexMove = 0;
  float speed = 0;
  bool beginMove = false;
  bool pauseMove = false;
  // What is left of each sprite's glide.
  std::vector<float> spritesDis;
  // Slow enough, and waiting for the chosen sprite to come by.
  bool isStop = false;
  float stepDistance = -1;
  bool startStep = false;
  // The chosen sprite has wrapped since `startStep` was set.
  bool arriveButtom = false;
};

}  // namespace jv
