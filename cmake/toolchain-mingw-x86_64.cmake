# 64-bit Windows console programs, cross-compiled with MinGW-w64 and run
# under Wine (apt-get install g++-mingw-w64-x86-64 wine wine64).
set(FONCNUM_MINGW x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
