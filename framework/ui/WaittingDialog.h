#pragma once

#include "engine/scene/Component.h"

namespace jv {

class CanvasGroup;

// The full-screen please-wait overlay, made from the template "Prefabs/WaittingDialog". It takes all input
// from its creation to the end of its fade-out, and survives scene loads. There is at most one.
class WaittingDialog : public Component {
 public:
  static void Show();
  static void Hide();

  void OnCreate() override;

 private:
  void FadeIn();
  void FadeOut();

  static inline Ref<WaittingDialog> instance;
  Ref<CanvasGroup> mCanvasGroup;
};

}  // namespace jv
