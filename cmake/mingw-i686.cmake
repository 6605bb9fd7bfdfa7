# 32-bit Windows from Debian: cmake --preset windows-i686 (g++-mingw-w64-i686).
set(MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
