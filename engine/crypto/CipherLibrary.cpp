/*
 * Binds the library once; if loading throws, the next call tries again.
 */
#include "engine/crypto/CipherLibrary.h"

#include "engine/core/Modules.h"

namespace jv {

const CipherLibrary& CipherLibrary::Get() {
  static const CipherLibrary& library = *Modules::Find<const CipherLibrary*()>("crypto", "jvCipherLibrary")();
  return library;
}

}  // namespace jv
