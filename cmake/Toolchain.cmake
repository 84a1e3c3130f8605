option(SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(FUZZ "Link the targets in tests/fuzz with libFuzzer; needs Clang" OFF)

# Payouts are defined in single precision, step by step, so no two operations may be fused.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -ffp-contract=off)
# With designated initialisers, leaving a field at its default is the point.
add_compile_options(-Wno-missing-field-initializers)

if(SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

if(FUZZ)
  # Clang 14 cannot compile every coroutine with the check of calls through function pointers.
  add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
