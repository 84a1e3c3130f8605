# The sources in and below the current folder, less those that match the pattern EXCEPT.
function(find_sources result)
  cmake_parse_arguments(ARG "" "EXCEPT" "" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
  if(ARG_EXCEPT)
    list(FILTER sources EXCLUDE REGEX ${ARG_EXCEPT})
  endif()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Lets a target, and whatever links it, include from one top-level folder. Nothing has the root on its
# include path, so an include that points the wrong way does not compile.
function(expose_folder target folder)
  set(root ${PROJECT_BINARY_DIR}/include/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# Makes the current folder the library NAME. Component types register themselves, so nothing refers to
# some of their object files: a program gets all of them, however it comes to link the layer.
function(add_layer name)
  find_sources(sources ${ARGN})
  add_library(${name} OBJECT ${sources})
  expose_folder(${name} ${name})
  set_property(TARGET ${name} PROPERTY INTERFACE_LINK_LIBRARIES_DIRECT ${name})
endfunction()

# Makes the sources below FOLDER of the layer LAYER the module NAME, which the layer loads when first used
# (see engine/core/Modules.h), linked with the libraries that follow. It sits beside the programs, and is
# built with the layer.
function(add_module name layer folder)
  find_package(fmt REQUIRED)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_library(jv-${name} MODULE ${sources})
  set_target_properties(jv-${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}
                        CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(jv-${name} PRIVATE $<TARGET_PROPERTY:${layer},INTERFACE_INCLUDE_DIRECTORIES>)
  target_link_libraries(jv-${name} PRIVATE fmt::fmt ${ARGN})
  # It may use no symbol of the program, which exports none. Clang links the sanitizers' runtime into programs
  # only, and leaves a shared object's calls to it to be bound when it is loaded; GCC links its runtime into both.
  if(NOT (SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang"))
    target_link_options(jv-${name} PRIVATE LINKER:--no-undefined)
  endif()
  add_dependencies(${layer} jv-${name})
  # A layer is a library of objects, whose dependencies hold only for compiling them: a program that links the
  # layer must ask for the module itself.
  set_property(GLOBAL APPEND PROPERTY JV_MODULES jv-${name})
endfunction()

# A program that needs the packaged assets beside it.
function(add_program name)
  add_executable(${name} ${ARGN})
  get_property(modules GLOBAL PROPERTY JV_MODULES)
  add_dependencies(${name} assets ${modules})
endfunction()
