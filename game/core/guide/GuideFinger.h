#pragma once

namespace jv {

class Node;

// Makes a copy of the template "Skeletal/finger/finger" appear and keep tapping.
void PlayGuideFinger(Node& finger);

}  // namespace jv
