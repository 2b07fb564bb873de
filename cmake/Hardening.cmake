# The protections that distributions build programs with, as this project's defaults: the stack
# protector, glibc's checked string and memory functions (_FORTIFY_SOURCE, which needs the
# optimiser, so not in a Debug build), a position-independent executable, and relocations made
# read-only after an immediate binding at start-up (RELRO, BIND_NOW).
#
# Flags given from outside replace the defaults: a distribution's build passes its own CXXFLAGS
# and LDFLAGS (the Debian package those of dpkg-buildflags, debian/rules), and CMake starts
# CMAKE_CXX_FLAGS and CMAKE_EXE_LINKER_FLAGS with them. The sanitizer and fuzz builds go without:
# the sanitizers check memory and the stack themselves, and the fortified functions would slip
# past the address sanitizer's watch on the plain ones.

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

if(NOT (KALVEX_SANITIZE OR KALVEX_SANITIZE_THREAD OR KALVEX_FUZZ))
    if(CMAKE_CXX_FLAGS STREQUAL "")
        add_compile_options(-fstack-protector-strong)
        add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
    endif()
    if(CMAKE_EXE_LINKER_FLAGS STREQUAL "")
        add_link_options(LINKER:-z,relro,-z,now)
    endif()
endif()
