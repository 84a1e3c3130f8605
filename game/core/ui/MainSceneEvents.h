#pragma once

namespace jv {

// The event bus's two names: a panel has covered the village, and it has uncovered it again.
inline constexpr const char* kHideMainSceneOperation = "HideMianSceneOperation";
inline constexpr const char* kShowMainSceneOperation = "ShowMianSceneOperation";

}  // namespace jv
