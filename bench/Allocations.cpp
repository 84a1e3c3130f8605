/*
 * Replaces the program's plain and nothrow operator new with counting versions over malloc, and
 * the matching deletes with free. Deleting never lowers the count, so callers subtract two
 * readings taken on the same thread.
 */
#include "bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t sCount = 0;

}  // namespace

std::size_t jv::AllocationCount() { return sCount; }

void* operator new(std::size_t size) {
  ++sCount;
  void* memory = std::malloc(size);
  if (!memory) throw std::bad_alloc();
  return memory;
}

// As std::stable_sort asks for its buffer.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++sCount;
  return std::malloc(size);
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
