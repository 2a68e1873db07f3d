# Builds a small project of three layers, a test and a tool with the project's own layer rules, in which each file
# reaches what its target may not see in a way of its own, and fails unless each is refused with its own line.
# cmake -DSOURCE=<repository> -DWORK=<folder> -DCOMPILER=<c++> -P spellings.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
set(project ${WORK}/project)
set(sees "(it sees platform, model)")
set(gameplay "may not read src/gameplay/view.h, of the layer gameplay ${sees}")
set(only "only the layer platform and what links")

# Each case: the file that is compiled, what it says, and how the line that refuses it ends. The line begins with the
# file and its target: "src/model/digraph.cpp: the layer model may not read ...".
set(cases
    "src/model/digraph.cpp|%:include \"../gameplay/view.h\"|${gameplay}"
    "src/model/splice.cpp|#inc\\\nlude \"../gameplay/view.h\"|${gameplay}"
    "src/model/comment.cpp|/* first */ #include \"../gameplay/view.h\"|${gameplay}"
    "src/model/macro.cpp|#define FT_VIEW_H \"../gameplay/view.h\"\n#include FT_VIEW_H|${gameplay}"
    "src/model/absolute.cpp|#include \"${project}/src/gameplay/view.h\"|${gameplay}"
    "src/model/linked_folder.cpp|#include \"model/linked/view.h\"|${gameplay}"
    "src/model/linked_file.cpp|#include \"model/linked_view.h\"|${gameplay}"
    "src/model/inc.cpp|#include \"model/sneak.inc\"|${gameplay}"
    "src/model/generated.cpp|#include \"generated.h\"|${gameplay}"
    "tests/model/fixture_test.cpp|#include \"fixtures/sneak.h\"|${gameplay}"
    "tests/model/deep_test.cpp|#include \"support/deep/sneak.h\"|${gameplay}"
    "tools/peek/main.cpp|#include \"pictures/sneak.h\"|${gameplay}"
    "src/model/system.cpp|#include <curl/curl.h>|/curl/curl.h, of curl: ${only} curl itself may"
    "tests/model/window_test.cpp|#include <SDL2/SDL.h>|/SDL2/SDL.h, of SDL: ${only} SDL itself may"
    "tools/peek/cipher.cpp|#include <openssl/evp.h>|/openssl/evp.h, of OpenSSL: ${only} OpenSSL itself may"
    "tests/sound/font_test.cpp|#include <ft2build.h>|/ft2build.h, of FreeType: only the layer platform may"
    "src/model/upward.cpp|#include \"../../tests/support/helper.h\"|tests/support/helper.h, of the tests ${sees}"
)
# What each may read: none of these may be refused.
set(allowed
    "src/platform/window.cpp|#include <SDL2/SDL.h>\n#include <ft2build.h>\n#include <curl/curl.h>"
    "src/model/records.cpp|#include \"model/records.h\"\n#include \"platform/window.h\"\n#include <string>"
    "src/gameplay/view.cpp|#include \"gameplay/view.h\"\n#include \"model/records.h\""
    "tests/sound/sound_test.cpp|#include <SDL2/SDL.h>\n#include \"support/helper.h\"\n#include \"model/records.h\""
)

set(files
    "src/platform/window.h|#pragma once"
    "src/model/records.h|#pragma once"
    "src/gameplay/view.h|#pragma once"
    "src/model/sneak.inc|#include \"../gameplay/view.h\""
    "tests/fixtures/sneak.h|#include \"../../src/gameplay/view.h\""
    "tests/support/deep/sneak.h|#include \"../../../src/gameplay/view.h\""
    "tests/support/helper.h|#pragma once"
    "tools/pictures/sneak.h|#include \"../../src/gameplay/view.h\""
)
foreach(case IN LISTS files cases allowed)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 path)
    list(GET case 1 text)
    file(WRITE ${project}/${path} "${text}\n")
endforeach()
file(CREATE_LINK ../gameplay ${project}/src/model/linked SYMBOLIC)
file(CREATE_LINK ../gameplay/view.h ${project}/src/model/linked_view.h SYMBOLIC)

file(WRITE ${project}/CMakeLists.txt [[
cmake_minimum_required(VERSION 3.25)
project(Spellings LANGUAGES CXX)
include(${VELMORA}/cmake/precompiled.cmake)
include(${VELMORA}/cmake/layers.cmake)
# The platform's libraries, with their headers alone.
foreach(library PkgConfig::SDL CURL::libcurl)
    add_library(${library} INTERFACE IMPORTED)
endforeach()
set_property(TARGET PkgConfig::SDL PROPERTY INTERFACE_INCLUDE_DIRECTORIES /usr/include/freetype2)

velmora_layer(platform LIBRARIES PRIVATE PkgConfig::SDL CURL::libcurl)
velmora_layer(model)
velmora_layer(gameplay)
velmora_list_layers()
file(WRITE ${PROJECT_BINARY_DIR}/generated/generated.h "#include \"${PROJECT_SOURCE_DIR}/src/gameplay/view.h\"\n")
target_include_directories(velmora_model PRIVATE ${PROJECT_BINARY_DIR}/generated)

# Objects alone, for what matters is which of them compile.
foreach(target test_model test_sound peek)
    string(REGEX REPLACE "^test_(.*)" "tests/\\1" folder ${target})
    string(REGEX REPLACE "^peek$" "tools/peek" folder ${folder})
    file(GLOB sources ${folder}/*.cpp)
    add_library(${target} OBJECT ${sources})
    cmake_path(GET folder PARENT_PATH parent)
    target_include_directories(${target} PRIVATE ${parent})
    target_link_libraries(${target} PRIVATE velmora_model)
endforeach()
target_link_libraries(test_sound PRIVATE PkgConfig::SDL)
velmora_check_reads()
]])

execute_process(COMMAND ${CMAKE_COMMAND} -S ${project} -B ${WORK}/build -G Ninja
                        -DCMAKE_CXX_COMPILER=${COMPILER} -DVELMORA=${SOURCE} -DVELMORA_PCH=OFF
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "The project does not configure:\n${output}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build --target velmora_platform velmora_model velmora_gameplay
                        test_model test_sound peek -- -k 0
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE failed)
if(NOT failed)
    message(FATAL_ERROR "The build took every spelling:\n${output}")
endif()

set(faults "")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 path)
    list(GET case 2 ending)
    string(REGEX REPLACE "^src/(.*)/.*" "the layer \\1" owner ${path})
    string(REGEX REPLACE "^tests/(.*)/.*" "test_\\1" owner ${owner})
    string(REGEX REPLACE "^tools/(.*)/.*" "\\1" owner ${owner})
    set(line "")
    string(FIND "\n${output}" "\n${path}: ${owner} may not read " start)
    if(start GREATER_EQUAL 0)
        string(SUBSTRING "${output}" ${start} -1 line)
        string(FIND "${line}" "\n" end)
        string(SUBSTRING "${line}" 0 ${end} line)
    endif()
    string(LENGTH "${line}" length)
    string(LENGTH "${ending}" end)
    math(EXPR start "${length} - ${end}")
    set(tail "")
    if(start GREATER 0)
        string(SUBSTRING "${line}" ${start} -1 tail)
    endif()
    if(tail STREQUAL ending)
        message(STATUS "${line}")
    else()
        string(APPEND faults "${path} is not refused by a line that ends \"${ending}\"\n")
    endif()
endforeach()
foreach(case IN LISTS allowed)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 path)
    string(FIND "\n${output}" "\n${path}: " start)
    if(start GREATER_EQUAL 0)
        string(APPEND faults "${path} is refused, though it reads only what its target sees\n")
    endif()
endforeach()
if(faults)
    message(FATAL_ERROR "${faults}The build said:\n${output}")
endif()
