#pragma once

namespace jv {

// Makes two nodes of a doubly linked ring neighbours, in this order.
template <class RingNode>
void Link(RingNode& first, RingNode& second) {
  first.next = &second;
  second.prev = &first;
}

}  // namespace jv
