#pragma once

namespace jv {

class Node;

// Loops the tapping animation "Click On" on a finger that the scene or panel already holds.
void PlayGuideFinger(Node& finger);

}  // namespace jv
