#pragma once

#include "game/core/loading/LoadingScene.h"

namespace jv {

class CanvasGroup;
class TypewriterEffect;

// Fades a cover in, types a text on it and fades it out again. A tap on the cover completes the text.
// Template fields, each a node: image, backCanvas, cn, eng.
class LoadingSceneFade : public LoadingScene {
 public:
  void Read(ComponentFields& fields) override;
  void OnStart() override;

  void OnClickSkip();

  // The cover.
  Ref<CanvasGroup> image;
  // Hidden once the cover is opaque.
  Ref<Node> backCanvas;
  // For Chinese, and for every other language.
  Ref<TypewriterEffect> cn;
  Ref<TypewriterEffect> eng;
  Ref<TypewriterEffect> currentTypeWrite;

 protected:
  void Enter(Callback covered) override;
  void Exit(Callback uncovered) override;
};

}  // namespace jv
