# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (the posix thread model, which Qt's std::thread needs).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ZANTORO_MINGW_TRIPLET x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${ZANTORO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZANTORO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ZANTORO_MINGW_TRIPLET}-windres)

# Libraries and headers come from the target's root only, never from the build host; programs (moc, rcc) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${ZANTORO_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
