option(KESTREL_WERROR "Treat warnings as errors" OFF)
option(KESTREL_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(KESTREL_TSAN "Build with ThreadSanitizer" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Option structs are filled with designated initialisers that leave most fields at their defaults.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
# GCC 12 reports overlaps that cannot happen in std::string's operator+.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
if(KESTREL_WERROR)
    add_compile_options(-Werror)
endif()

if(KESTREL_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

if(KESTREL_TSAN)
    if(KESTREL_SANITIZE)
        message(FATAL_ERROR "KESTREL_TSAN can't be combined with KESTREL_SANITIZE's address sanitizer")
    endif()
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    # At the preset's -O1, GCC 12 takes the arrays behind some initialiser lists for uninitialised. The release (-O2)
    # and sanitize (-Og) builds still check for that.
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
    add_link_options(-fsanitize=thread)
    # GCC 12's ThreadSanitizer can refuse to start ("unexpected memory mapping") where the kernel randomises mmap
    # widely, so the tests, and CTest's listing of them, run with address randomisation off.
    find_program(SETARCH setarch)
    if(SETARCH)
        set(CMAKE_CROSSCOMPILING_EMULATOR ${SETARCH} ${CMAKE_HOST_SYSTEM_PROCESSOR} -R)
    endif()
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # With relative paths, several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
