# Builds a small project of five layers, two tests and a tool with the project's own layer rules, in which each file or
# line of the build files reaches what its target may not see in a way of its own, and fails unless each is refused
# with its own line: first the build files, when configuring, then what the compiler read, in the same build folder.
# cmake -DSOURCE=<repository> -DWORK=<folder> -DCOMPILER=<c++> -P spellings.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
set(project ${WORK}/project)
set(trees ${WORK}/build/layers)
set(sees "(it sees platform, model)")
set(gameplay "the layer model may not read src/gameplay/view.h, of the layer gameplay ${sees}")
set(climbs "of the layer model, may not read src/gameplay/view.h, of the layer gameplay (model stands on platform)")
set(only "only the layer platform and what links")
set(not_stood "which it does not stand on")
set(not_linked "which it does not link ${sees}")
set(test_model "test_model may not read src/gameplay/view.h, of the layer gameplay ${sees}")

# The layers: store and online stand in one row, so neither sees the other.
set(layers [[
velmora_layer(platform LIBRARIES PRIVATE PkgConfig::SDL CURL::libcurl)
velmora_layer(model ON platform)
velmora_layer(store ON model)
velmora_layer(online ON model)
velmora_layer(gameplay ON store online)
]])

# Each way round the build files, planted together: what the line that refuses it begins with, and how it ends.
set(planted [[
target_link_libraries(velmora_model PRIVATE velmora_gameplay)
target_link_libraries(velmora_store PUBLIC velmora_online)
target_link_libraries(velmora_online INTERFACE velmora_gameplay)
add_library(bridge INTERFACE)
target_link_libraries(bridge INTERFACE velmora_store)
target_link_libraries(velmora_platform PRIVATE bridge)
target_include_directories(test_model PRIVATE ${VELMORA_TREES}/velmora_gameplay)
add_library(carrier INTERFACE)
target_include_directories(carrier INTERFACE ${VELMORA_TREES}/velmora_gameplay)
target_link_libraries(test_sound PRIVATE carrier)
target_include_directories(peek PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_sources(velmora_gameplay PRIVATE src/model/stray.cpp)
target_sources(velmora_model PRIVATE src/gameplay/stray.cpp)
]])
set(late [[
add_library(late OBJECT tests/late/late.cpp)
]])
set(refusals
    "velmora_model, the layer model, links velmora_gameplay|, of the layer gameplay, ${not_stood} ${sees}"
    "velmora_store, the layer store, links velmora_online|, of the layer online, ${not_stood} (it sees platform, model, store)"
    "velmora_online, the layer online, links velmora_gameplay|, of the layer gameplay, ${not_stood} (it sees platform, model, online)"
    "velmora_platform, the layer platform, links velmora_store through bridge|, of the layer store, ${not_stood} (it sees platform)"
    "test_model gets the include folder ${trees}/velmora_gameplay|, which reaches the layer gameplay, ${not_linked}"
    "test_sound gets the include folder ${trees}/velmora_gameplay|, which reaches the layer gameplay, ${not_linked}"
    "peek gets the include folder ${project}/src|, which reaches the layer store, ${not_linked}"
    "velmora_gameplay, the layer gameplay, compiles src/model/stray.cpp|, of the layer model"
    "velmora_model, the layer model, compiles src/gameplay/stray.cpp|, of the layer gameplay"
    "velmora_online, the layer online, compiles src/store/sync.cpp|, of the layer store"
    "late: declared after velmora_check_reads()|, so nothing checks what it reads"
)
set(planted_files
    "src/model/stray.cpp|#include \"gameplay/view.h\""
    "src/gameplay/stray.cpp|#include \"model/records.h\""
    "tests/late/late.cpp|#include \"../../src/gameplay/view.h\""
)

# Each read: the file that is compiled, what it says, and how the line that refuses it ends. The line begins with the
# file: "src/model/digraph.cpp: the layer model may not read ...".
set(cases
    "src/model/digraph.cpp|%:include \"../gameplay/view.h\"|${gameplay}"
    "src/model/splice.cpp|#inc\\\nlude \"../gameplay/view.h\"|${gameplay}"
    "src/model/comment.cpp|/* first */ #include \"../gameplay/view.h\"|${gameplay}"
    "src/model/macro.cpp|#define FT_VIEW_H \"../gameplay/view.h\"\n#include FT_VIEW_H|${gameplay}"
    "src/model/absolute.cpp|#include \"${project}/src/gameplay/view.h\"|${gameplay}"
    "src/model/linked_folder.cpp|#include \"model/linked/view.h\"|${gameplay}"
    "src/model/linked_file.cpp|#include \"model/linked_view.h\"|${gameplay}"
    "src/model/spaced_file.cpp|#include \"model/buyer link.h\"|${gameplay}"
    "src/model/spaced_folder.cpp|#include \"model/game play/view.h\"|${gameplay}"
    "src/model/pound.cpp|#include \"model/pound#link.h\"|${gameplay}"
    "src/model/dollar.cpp|#include \"model/cash$link.h\"|${gameplay}"
    "src/model/backslash.cpp|#include \"model/back\\ slash.h\"|${gameplay}"
    "src/model/hard.cpp|#include \"model/hard_view.h\"|the layer model may not read src/model/hard_view.h, of the layer gameplay ${sees}"
    "src/model/twin.cpp|#include \"model/records.h\"|the layer model may not read src/model/twin.cpp, of the layer gameplay ${sees}"
    "src/gameplay/climber.cpp|#include \"model/climb.h\"|src/model/climb.h, ${climbs}"
    "src/gameplay/board.cpp|#include \"model/player.h\"|src/model/player.h, ${climbs}"
    "src/store/peer.cpp|#include \"../online/client.h\"|the layer store may not read src/online/client.h, of the layer online (it sees platform, model, store)"
    "src/model/inc.cpp|#include \"model/sneak.inc\"|${gameplay}"
    "src/model/generated.cpp|#include \"generated.h\"|${gameplay}"
    "tests/model/fixture_test.cpp|#include \"fixtures/sneak.h\"|${test_model}"
    "tests/model/deep_test.cpp|#include \"support/deep/sneak.h\"|${test_model}"
    "tools/peek/main.cpp|#include \"pictures/sneak.h\"|peek may not read src/gameplay/view.h, of the layer gameplay ${sees}"
    "src/model/system.cpp|#include <curl/curl.h>|/curl/curl.h, of curl: ${only} curl itself may"
    "tests/model/window_test.cpp|#include <SDL2/SDL.h>|/SDL2/SDL.h, of SDL: ${only} SDL itself may"
    "tools/peek/cipher.cpp|#include <openssl/evp.h>|/openssl/evp.h, of OpenSSL: ${only} OpenSSL itself may"
    "tests/sound/font_test.cpp|#include <ft2build.h>|/ft2build.h, of FreeType: only the layer platform may"
    "tests/sound/mixer_test.cpp|#include \"model/sound.h\"|/SDL2/SDL.h, of SDL: only the layer platform may"
    "src/model/upward.cpp|#include \"../../tests/support/helper.h\"|the layer model may not read tests/support/helper.h, of the tests ${sees}"
)
# What each may read: none of these may be refused.
set(allowed
    "src/platform/window.cpp|#include <SDL2/SDL.h>\n#include <ft2build.h>\n#include <curl/curl.h>"
    "src/model/records.cpp|#include \"model/records.h\"\n#include \"platform/window.h\"\n#include <string>"
    "src/model/player.cpp|#include \"model/player.h\""
    "src/store/sync.cpp|#include \"model/records.h\""
    "src/online/client.cpp|#include \"online/client.h\""
    "src/gameplay/view.cpp|#include \"gameplay/view.h\"\n#include \"model/records.h\"\n#include \"online/client.h\""
    "src/gameplay/twin.cpp|#include \"model/records.h\""
    "tests/sound/sound_test.cpp|#include <SDL2/SDL.h>\n#include \"support/helper.h\"\n#include \"model/records.h\""
)

set(files
    "src/platform/window.h|#pragma once"
    "src/model/records.h|#pragma once"
    "src/model/climb.h|#include \"gameplay/view.h\""
    "src/model/player.h|#pragma once\n#if __has_include(\"gameplay/view.h\")\n#include \"gameplay/view.h\"\n#endif"
    "src/model/sound.h|#include <SDL2/SDL.h>"
    "src/online/client.h|#pragma once"
    "src/gameplay/view.h|#pragma once"
    "src/model/sneak.inc|#include \"../gameplay/view.h\""
    "tests/fixtures/sneak.h|#include \"../../src/gameplay/view.h\""
    "tests/support/deep/sneak.h|#include \"../../../src/gameplay/view.h\""
    "tests/support/helper.h|#pragma once"
    "tools/pictures/sneak.h|#include \"../../src/gameplay/view.h\""
)
foreach(case IN LISTS files cases allowed planted_files)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 path)
    list(GET case 1 text)
    file(WRITE ${project}/${path} "${text}\n")
endforeach()
foreach(link "linked" "linked_view.h" "buyer link.h" "game play" "pound#link.h" "cash$link.h" "back\\ slash.h")
    set(target ../gameplay/view.h)
    if(link MATCHES "^(linked|game play)$")
        set(target ../gameplay)
    endif()
    file(CREATE_LINK ${target} "${project}/src/model/${link}" SYMBOLIC)
endforeach()
file(CREATE_LINK ${project}/src/gameplay/view.h ${project}/src/model/hard_view.h)
file(CREATE_LINK ${project}/src/gameplay/twin.cpp ${project}/src/model/twin.cpp)
file(CREATE_LINK ../store/sync.cpp ${project}/src/online/sync_link.cpp SYMBOLIC)

file(WRITE ${project}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(Spellings LANGUAGES CXX)
include(\${VELMORA}/cmake/precompiled.cmake)
include(\${VELMORA}/cmake/layers.cmake)
# The platform's libraries, with their headers alone.
foreach(library PkgConfig::SDL CURL::libcurl)
    add_library(\${library} INTERFACE IMPORTED)
endforeach()
set_property(TARGET PkgConfig::SDL PROPERTY INTERFACE_INCLUDE_DIRECTORIES /usr/include/freetype2)
${layers}
file(WRITE \${PROJECT_BINARY_DIR}/generated/generated.h \"#include \\\"\${PROJECT_SOURCE_DIR}/src/gameplay/view.h\\\"\\n\")
target_include_directories(velmora_model PRIVATE \${PROJECT_BINARY_DIR}/generated)

# Objects alone, for what matters is which of them compile.
foreach(target test_model test_sound peek)
    string(REGEX REPLACE \"^test_(.*)\" \"tests/\\\\1\" folder \${target})
    string(REGEX REPLACE \"^peek$\" \"tools/peek\" folder \${folder})
    file(GLOB sources \${folder}/*.cpp)
    add_library(\${target} OBJECT \${sources})
    cmake_path(GET folder PARENT_PATH parent)
    target_include_directories(\${target} PRIVATE \${parent})
    target_link_libraries(\${target} PRIVATE velmora_model)
endforeach()
target_link_libraries(test_sound PRIVATE PkgConfig::SDL)
if(PLANT)
${planted}endif()
velmora_check_reads()
if(PLANT)
${late}endif()
")

# The lines of the output, each checked for one that begins and ends as given.
function(expect output cases what)
    set(faults "")
    foreach(case IN LISTS cases)
        string(REPLACE "|" ";" case "${case}")
        list(GET case 0 begins)
        list(GET case -1 ends)
        string(REGEX REPLACE "([][+.*()^$?|\\\\{}])" "\\\\\\1" begins "${begins}")
        string(REGEX REPLACE "([][+.*()^$?|\\\\{}])" "\\\\\\1" ends "${ends}")
        # A line of a system header ends with the library's path, which differs between machines.
        set(between "")
        if(ends MATCHES "^/")
            set(between "[^\n]*")
        endif()
        if("\n${output}\n" MATCHES "\n${begins}${between}${ends}\n")
            string(STRIP "${CMAKE_MATCH_0}" line)
            message(STATUS "${line}")
        else()
            list(GET case 0 begins)
            list(GET case -1 ends)
            string(APPEND faults "${begins} is not refused by a line that ends \"${ends}\"\n")
        endif()
    endforeach()
    set(${what} "${faults}" PARENT_SCOPE)
endfunction()

execute_process(COMMAND ${CMAKE_COMMAND} -S ${project} -B ${WORK}/build -G Ninja -DPLANT=ON
                        -DCMAKE_CXX_COMPILER=${COMPILER} -DVELMORA=${SOURCE} -DVELMORA_PCH=OFF
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE failed)
if(NOT failed)
    message(FATAL_ERROR "The project configures with every way round the build files:\n${output}")
endif()
expect("${output}" "${refusals}" faults)
if(faults)
    message(FATAL_ERROR "${faults}Configuring said:\n${output}")
endif()

# The same build folder, without those ways.
foreach(case IN LISTS planted_files)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 path)
    file(REMOVE ${project}/${path})
endforeach()
file(REMOVE ${project}/src/online/sync_link.cpp)
execute_process(COMMAND ${CMAKE_COMMAND} -S ${project} -B ${WORK}/build -DPLANT=OFF
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "The project does not configure:\n${output}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build -- -k 0
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE failed)
if(NOT failed)
    message(FATAL_ERROR "The build took every spelling:\n${output}")
endif()

foreach(case IN LISTS cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 path)
    list(GET case 2 ending)
    list(APPEND reads "${path}: |${ending}")
endforeach()
expect("${output}" "${reads}" faults)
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
