# 32-bit Windows console programs, cross-compiled with MinGW-w64 and run
# under Wine (apt-get install g++-mingw-w64-i686 wine wine32:i386).
set(FONCNUM_MINGW i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
