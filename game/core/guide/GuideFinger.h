#pragma once

namespace jv {

class Node;

// Shows a finger that the scene or panel already holds, and loops its tapping animation "Click On".
void PlayGuideFinger(Node& finger);
// Plays the finger, or hides it.
void ShowGuideFinger(Node& finger, bool shown);

}  // namespace jv
