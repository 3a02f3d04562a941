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
