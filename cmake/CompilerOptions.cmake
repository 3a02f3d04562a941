# Options every target of ours shares. Geometry must give the same integers on
# every compiler, so fused multiply-add is off everywhere.
add_library(mirabo_options INTERFACE)
if(MSVC)
  target_compile_options(mirabo_options INTERFACE /W4 /fp:precise /utf-8)
else()
  target_compile_options(mirabo_options INTERFACE -Wall -Wextra -Wpedantic -ffp-contract=off)
endif()

if(MIRABO_SANITIZE)
  set(_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(mirabo_options INTERFACE ${_sanitizers})
  target_link_options(mirabo_options INTERFACE ${_sanitizers})
endif()

# Coverage for the fuzzer reaches into every library it links.
if(MIRABO_BUILD_FUZZ)
  target_compile_options(mirabo_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

# Release builds (scripts/release.sh) leave the build machine's paths and the
# link time out of what they make, so that two builds of one commit in two
# folders are byte for byte the same. The build folder comes second: GCC tries
# the last map first, and the build folder may lie inside the sources.
option(MIRABO_REPRODUCIBLE "Leave build paths and time stamps out of the programs" OFF)
if(MIRABO_REPRODUCIBLE AND NOT MSVC)
  add_compile_options(
    "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>"
    "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_BINARY_DIR}=build>")
  if(MINGW)
    # The PE header's link time.
    add_link_options(-Wl,--no-insert-timestamp)
  endif()
endif()
