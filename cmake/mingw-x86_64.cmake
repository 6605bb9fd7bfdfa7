# 64-bit Windows from Debian: cmake --preset windows-x86_64 (g++-mingw-w64-x86-64).
set(MINGW_TRIPLE x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
