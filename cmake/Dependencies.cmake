find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_library(BOOST_JSON libboost_json.a REQUIRED)
find_library(LITEHTML litehtml REQUIRED)

# Headers are searched as system headers; compile definitions are left out, as they would not match the
# precompiled header.
function(dependencies name)
    pkg_check_modules(${name} REQUIRED QUIET ${ARGN})
    add_library(${name} INTERFACE)
    target_include_directories(${name} SYSTEM INTERFACE ${${name}_INCLUDE_DIRS})
    target_link_libraries(${name} INTERFACE ${${name}_LIBRARIES})
endfunction()

dependencies(engine_dependencies sdl2 x11 xcb egl glesv2 freetype2 fontconfig harfbuzz icu-uc icu-i18n spng
             libturbojpeg openal vorbisfile theoradec libcurl libcrypto zlib libzip)
target_link_libraries(engine_dependencies INTERFACE fmt::fmt ${BOOST_JSON})
target_link_options(engine_dependencies INTERFACE -Wl,--as-needed)

find_path(DUKTAPE_SOURCE duktape.c PATHS /usr/share/duktape REQUIRED)
add_library(script_interpreter STATIC cmake/Duktape.cpp)
target_include_directories(script_interpreter SYSTEM PRIVATE ${DUKTAPE_SOURCE})
# Never instrumented, it is compiled alike by every preset, which then share it in the compiler cache.
target_compile_options(script_interpreter PRIVATE -O1 -w)

dependencies(web_dependencies gumbo)
target_link_libraries(web_dependencies INTERFACE ${LITEHTML} script_interpreter)

# cpp-httplib's classes change shape with the options that the library was built with.
dependencies(sandbox_dependencies cpp-httplib sqlite3)
target_compile_options(sandbox_dependencies INTERFACE ${sandbox_dependencies_CFLAGS_OTHER})
