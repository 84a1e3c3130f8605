/*
 * Draws a texture as one quad over the node's rectangle, tinted and, if it has a material, blurred
 * by that material's deviation.
 */
#include "engine/ui/RawImage.h"

#include "engine/assets/Resources.h"
#include "engine/scene/ComponentType.h"

namespace jv {
namespace {

const ComponentType<RawImage> kType("RawImage");

}  // namespace

void RawImage::Read(ComponentFields& fields) {
  Graphic::Read(fields);
  if (const Field path = fields["texture"]; path.exists()) {
    texture = path.Follow([](const std::string& name) { return Resources::Load<Texture>(name); });
    DefaultToSize(texture->size());
  }
  if (const Field blur = fields["blur"]; blur.exists()) {
    // Each image read with a blur has its own material, so changing it leaves other images as they
    // are.
    material = std::make_shared<Material>();
    material->SetFloat("_Size", blur.As<float>());
  }
}

void RawImage::Draw(DrawList& list, const DrawState& state) {
  if (!texture) return;
  const Paint paint{texture.get(), state.clip, material ? material->deviation() : 0};
  const Affine toPixels = state.localToPixels();
  const Color tint = ColorIn(state);
  // A translucent texture or tint lets what lies below show through, so it must not count as
  // cover.
  if (texture->opaque() && tint.a >= 1) Cover(list, toPixels, state.clip, state.rect);
  list.AddQuad(paint, toPixels, state.rect, kWholeTexture, ToPixel(tint));
}

}  // namespace jv
