if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "Build with clang (see CMakePresets.json): GCC 12 miscompiles coroutines.")
endif()

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(LANGUAGE_FLAGS -std=c++20 -fPIE -pthread)

add_compile_options(${LANGUAGE_FLAGS} -ffile-prefix-map=${CMAKE_SOURCE_DIR}=. -Wall -Wextra -Werror
                    -Wno-missing-field-initializers -Wno-missing-designated-field-initializers)
add_link_options(-fuse-ld=mold -pthread ${SANITIZER_FLAGS})

# These settings let two checkouts share every cached object file.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Compiles Precompiled.h once per set of flags into the user's cache folder. CMake's own precompiled headers
# live in the build folder, which would make every checkout miss the compiler cache.
function(precompiled_header result)
    set(header ${CMAKE_SOURCE_DIR}/cmake/Precompiled.h)
    set(flags ${LANGUAGE_FLAGS} ${SANITIZER_FLAGS} ${ARGN} -DFMT_SHARED)
    file(READ ${header} text)
    file(TIMESTAMP /usr/include/stdlib.h systemHeaders)
    string(SHA1 key "${text} ${flags} ${CMAKE_CXX_COMPILER_VERSION} ${systemHeaders}")

    set(cache $ENV{XDG_CACHE_HOME})
    if(NOT cache)
        set(cache $ENV{HOME}/.cache)
    endif()
    set(folder ${cache}/harbourlight/pch/${key})
    file(LOCK ${folder} DIRECTORY GUARD FUNCTION)
    if(NOT EXISTS ${folder}/Precompiled.pch)
        file(WRITE ${folder}/Precompiled.h "${text}")
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags} -fpch-instantiate-templates -Xclang -fno-pch-timestamp
                                -x c++-header ${folder}/Precompiled.h -o ${folder}/Precompiled.pch
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header} ${folder}/Precompiled.pch)
    set(${result} "SHELL:-include-pch ${folder}/Precompiled.pch" PARENT_SCOPE)
endfunction()
