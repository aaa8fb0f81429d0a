# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (posix threads, so
# std::thread and std::mutex work). Libraries built for Windows come from the
# prefixes in CMAKE_PREFIX_PATH and MinGW's own sysroot, never from the host.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(LT_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${LT_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LT_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${LT_MINGW_TRIPLET}-windres)

list(APPEND CMAKE_FIND_ROOT_PATH /usr/${LT_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The libraries scripts/windows-toolchain built for Windows (Qt, hidapi,
# GoogleTest, SimpleIni's header) live in one prefix outside MinGW's sysroot.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LT_WINDOWS_PREFIX)
if(LT_WINDOWS_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH ${LT_WINDOWS_PREFIX})
endif()
