# What both Windows toolchains share: Windows console programs cross-built
# with MinGW-w64 for FONCNUM_MINGW (i686 or x86_64), run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${FONCNUM_MINGW})

# The POSIX thread model: GoogleTest needs std::mutex, which the win32 one
# lacks in GCC 12.
set(CMAKE_C_COMPILER ${FONCNUM_MINGW}-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER ${FONCNUM_MINGW}-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER ${FONCNUM_MINGW}-w64-mingw32-windres)

list(APPEND CMAKE_FIND_ROOT_PATH /usr/${FONCNUM_MINGW}-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# A static runtime: the .exe needs no DLL beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

find_program(FONCNUM_WINE wine)
if(FONCNUM_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${FONCNUM_WINE})
endif()
