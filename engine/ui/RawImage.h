#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace jv {

// Fills its node's rectangle with a whole texture. Without one it shows nothing.
class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture> texture;
  // Blurs the texture, which must be opaque. None unless the template has a "blur".
  std::shared_ptr<Material> material;

  void Read(ComponentFields& fields) override;
  void Draw(DrawList& list, const DrawState& state) override;
};

}  // namespace jv
