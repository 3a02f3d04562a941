# Cross-compiles for 64-bit Windows with MinGW-w64 on a Linux host.
#   cmake --preset windows
# The -posix compilers: the win32-thread ones lack std::mutex, which
# GoogleTest needs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_mingw_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${_mingw_triplet}-windres)

# Libraries and headers for the target come only from the MinGW tree beside
# the compiler, never from the host.
find_program(_mingw_compiler_path ${CMAKE_CXX_COMPILER} REQUIRED)
get_filename_component(_mingw_bin_dir "${_mingw_compiler_path}" DIRECTORY)
get_filename_component(_mingw_root "${_mingw_bin_dir}/../${_mingw_triplet}" ABSOLUTE)
set(CMAKE_FIND_ROOT_PATH "${_mingw_root}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Test programs run through Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
