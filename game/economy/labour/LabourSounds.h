#pragma once

namespace jv::LabourSounds {

inline constexpr const char* kPress = "2001";
inline constexpr const char* kJade = "2005";
inline constexpr const char* kFaceLands = "2007";
// Loops until it is stopped.
inline constexpr const char* kTurning = "2008";
inline constexpr const char* kAutoSpinOn = "2009";

}  // namespace jv::LabourSounds
