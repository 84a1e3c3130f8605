#pragma once

#include "framework/app/android/KwApplicationAndroidImp.h"

namespace jv {

// The implementation that a build for phones stands on.
class KwApplicationImp : public KwApplicationAndroidImp {};

}  // namespace jv
