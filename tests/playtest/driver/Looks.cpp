/*
 * Turns what a node looks like into short strings that a script can print or compare. A query
 * resolves its path through Player::Require, picks the graphic, image or text component it needs,
 * and formats the value with a fixed precision. A path that leads nowhere throws, and so does a
 * node without the wanted component, so a mistyped script fails instead of getting an empty
 * answer.
 */
#include "tests/playtest/driver/Looks.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "tests/playtest/driver/Player.h"

namespace jv {
namespace {

const Graphic& GraphicAt(std::string_view path) {
  const Graphic* graphic = Player::Require(path).GetComponentInChildren<Graphic>(Search::All);
  if (!graphic) throw std::runtime_error(std::string(path) + " draws nothing");
  return *graphic;
}

int Byte(float share) { return static_cast<int>(std::lround(share * 255)); }

const Image& ImageAt(std::string_view path) {
  const Image* image = Player::Require(path).GetComponentInChildren<Image>(Search::All);
  if (!image) throw std::runtime_error(std::string(path) + " has no image");
  return *image;
}

}  // namespace

std::string Looks::Colour(std::string_view path) {
  const Color colour = GraphicAt(path).color();
  return fmt::format("{},{},{},{}", Byte(colour.r), Byte(colour.g), Byte(colour.b), Byte(colour.a));
}

std::string Looks::Alpha(std::string_view path) {
  const Graphic& graphic = GraphicAt(path);
  float alpha = graphic.alpha();
  // Starts at the graphic's own node, so a group beside the graphic counts too. A graphic of alpha
  // 0.8 under groups of 0.5 and 1 gives "0.40".
  for (const Node* node = &graphic.node(); node; node = node->parent()) {
    if (const auto* group = node->GetComponent<CanvasGroup>()) alpha *= group->alpha();
  }
  return fmt::format("{:.2f}", alpha);
}

// The raw image is looked for on the node itself only, the ordinary image below it as well.
std::string Looks::Sprite(std::string_view path) {
  // A raw image shows a whole texture, which is named by the path that it was loaded from.
  if (const RawImage* raw = Player::Require(path).GetComponent<RawImage>())
    return Resources::PathOf(raw->texture).value_or("none");
  const Image& image = ImageAt(path);
  return image.sprite() ? image.sprite()->name : "none";
}

std::string Looks::Fill(std::string_view path) { return fmt::format("{:.2f}", ImageAt(path).fillAmount()); }

std::string Looks::Size(std::string_view path) {
  const Text* text = Player::Require(path).GetComponentInChildren<Text>(Search::All);
  if (!text) throw std::runtime_error(std::string(path) + " has no text");
  return std::to_string(text->fontSize());
}

}  // namespace jv
