#pragma once

#include <string>

#include "framework/audio/SampleSound2D.h"

namespace jv {

// The game's resolvers for SampleSound2D: they read the sound table, and throw for a key that it lacks.
class Sound2DKey2AudioProxy {
 public:
  static SampleSound2D::AudioInfo OnKey2Audio(const std::string& key);
  static std::string OnKey2AudioNoParam(const std::string& key);
};

}  // namespace jv
