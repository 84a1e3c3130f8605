/*
 * Counts each caught exception and logs it, naming the place only if the owner describes one.
 */
#include "engine/core/Faults.h"

#include "engine/core/Log.h"

namespace jv {

void Faults::Report(Owner owner, const std::exception& error) {
  ++sCount;
  const std::string place = owner ? owner->Describe() : "";
  Log::Error("exception{}{}: {}", place.empty() ? "" : " in ", place, error.what());
}

}  // namespace jv
