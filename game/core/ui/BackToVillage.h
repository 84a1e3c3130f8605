#pragma once

namespace jv {

class SlidingPanel;

// What a sliding panel's close button does: slides the panel out for good, then gives the main scene its
// menu back, unless another sliding panel has opened meanwhile.
void CloseToVillage(SlidingPanel& panel);

}  // namespace jv
