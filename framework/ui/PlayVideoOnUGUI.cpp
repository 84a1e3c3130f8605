/*
 * Hands the player's texture to the raw image again on every frame, so it does not matter when the
 * player gets one or whether it changes.
 */
#include "framework/ui/PlayVideoOnUGUI.h"

#include "engine/host/Screen.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"

namespace jv {

const ComponentType<PlayVideoOnUGUI> kType("PlayVideoOnUGUI");

void PlayVideoOnUGUI::Read(ComponentFields& fields) {
  fields.Read("videoPlayer", videoPlayer);
  fields.Read("rawImage", rawImage);
}

void PlayVideoOnUGUI::OnCreate() {
  Screen::RequestFullScreen();
  if (!videoPlayer) videoPlayer = node().RequireComponent<VideoPlayer>();
  if (!rawImage) rawImage = node().RequireComponent<RawImage>();
}

void PlayVideoOnUGUI::OnFrame() {
  // Until there is a texture, the image keeps what it showed before.
  if (videoPlayer && rawImage && videoPlayer->texture()) rawImage->texture = videoPlayer->texture();
}

}  // namespace jv
