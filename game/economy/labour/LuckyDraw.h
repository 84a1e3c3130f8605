#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Task.h"

namespace jv {

class SkeletonGraphic;

// One reel, whose children are its faces. It scrolls them downwards on the fixed step. When told to pause it
// carries them all the same distance, so that the chosen one comes to rest on the payline.
//
// A template sets the public fields but `endCallback`. Heights are in the reel's own space, and every face is
// anchored at the reel's pivot; `maxHigh` less `minHigh` must be `space` for every face, and `maxSpeed` at
// most `space`.
class LuckyDraw : public Component {
 public:
  void Read(ComponentFields& fields) override;
  // Stacks the faces from a random one down, and gives each its win frame.
  void OnCreate() override;
  void OnFixedStep() override;

  // Requests, which the next fixed step takes. A pause is first put off by `delayPauseTime`.
  bool BeginMove() const { return beginMove; }
  void SetBeginMove(bool value) { beginMove = value; }
  bool PauseMove() const { return pauseMove; }
  void SetPauseMove(bool value);

  // Lights the stop face's frame and calls back when it has played, or dims it without calling back.
  void PlayLightSpine(bool play, const Callback& callback = {});
  // Moves the faces until the one nearest to the height 0 stands there.
  Task ReturnZero();

  // Runs when the stop face has settled.
  Callback endCallback;
  // Where a face re-enters, where it leaves, and the payline.
  float maxHigh = 0;
  float minHigh = 0;
  float midHigh = 0;
  float space = 0;
  // The child to stop on.
  int stopIndex = 0;
  // While turning, in units a fixed step.
  float maxSpeed = 30;
  // While stopping, in units a second.
  float slowSpeed = 10;
  // Extra turns while stopping.
  int addCircle = 0;
  // Whether it slows down before it begins to stop.
  bool needSlow = false;
  Vec2 delayPauseTime{0.5f, 1};

 private:
  void StartTurning();
  void Scroll();
  Task SlowDown();
  void UniformSlowSpeed();
  void MoveTo(std::size_t index);
  void Settle(Node& face, float height);
  Node& stopFace() const { return *itemList.at(static_cast<std::size_t>(stopIndex)); }

  std::vector<Ref<Node>> itemList;
  Ref<Node> firstItem;
  // One for each face: how far it has still to go while stopping, its win frame, and the next face below it.
  std::vector<float> itemDisList;
  std::vector<Ref<SkeletonGraphic>> lightSpine;
  std::vector<std::size_t> indexArr;
  // The lowest face, which is the next to wrap.
  std::size_t indexResetPos = 0;
  float speed = 0;
  bool beginMove = false;
  bool pauseMove = false;
  bool startStop = false;
};

}  // namespace jv
