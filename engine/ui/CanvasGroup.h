#pragma once

#include "engine/render/Visual.h"

namespace jv {

// One opacity for its node and all below it.
class CanvasGroup : public Visual {
 public:
  float alpha() const { return mAlpha; }
  void SetAlpha(float alpha) { mAlpha = alpha; }

  void Read(ComponentFields& fields) override;
  void Modify(DrawState& state) const override;

 private:
  float mAlpha = 1;
};

}  // namespace jv
