# Builds a small project of five layers, a few tests and a tool with the project's own layer rules, in which each file
# or line of the build files reaches what its target may not see in a way of its own, some by hiding the read from what
# the compiler reports, and fails unless each is refused with its own line: first the build files, when configuring,
# then what the compiler read, in the same build folder, and then the build files again in that folder, which has
# built. A cancelled check fails both in a folder of its own and in that one.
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
set(unread "a generator expression that the check cannot read")
set(before_check " before check_reads.sh, which it could leave out")
set(one_command " is not one command that begins with the compiler, so its other commands would run unchecked")
set(unknown "so the check cannot tell what it read")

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
target_sources(velmora_model PRIVATE $<TARGET_OBJECTS:velmora_gameplay>)
add_library(passer INTERFACE)
target_sources(passer INTERFACE ${PROJECT_SOURCE_DIR}/src/gameplay/stray.cpp)
target_link_libraries(velmora_store PRIVATE passer)
target_link_libraries(velmora_store PRIVATE velmora_game$<1:play>)
target_link_libraries(velmora_online PRIVATE ${PROJECT_BINARY_DIR}/libvelmora_gameplay.a)
add_library(sneak STATIC IMPORTED)
set_property(TARGET sneak PROPERTY IMPORTED_LOCATION ${PROJECT_BINARY_DIR}/libvelmora_gameplay.a)
target_link_libraries(velmora_platform PRIVATE sneak)
target_link_options(velmora_model INTERFACE -Wl,--whole-archive,${PROJECT_BINARY_DIR}/libvelmora_gameplay.a)
enable_language(C)
set_property(GLOBAL PROPERTY RULE_LAUNCH_COMPILE env)
set_property(DIRECTORY tests/nodeps PROPERTY RULE_LAUNCH_COMPILE nice)
set_property(TARGET test_sound PROPERTY RULE_LAUNCH_COMPILE time)
list(APPEND CMAKE_CXX_COMPILE_OBJECT "<CMAKE_CXX_COMPILER> -include ${PROJECT_SOURCE_DIR}/src/gameplay/view.h -c <SOURCE>")
set_property(TARGET velmora_store PROPERTY STATIC_LIBRARY_FLAGS ${PROJECT_BINARY_DIR}/libvelmora_gameplay.a)
set(CMAKE_STATIC_LINKER_FLAGS ${PROJECT_BINARY_DIR}/libvelmora_gameplay.a)
set(object ${PROJECT_BINARY_DIR}/CMakeFiles/velmora_gameplay.dir/src/gameplay/view.cpp.o)
set_property(SOURCE ${object} PROPERTY GENERATED ON)
target_sources(velmora_online PRIVATE ${object})
target_link_options(velmora_store INTERFACE -Wl,@${PROJECT_SOURCE_DIR}/links.txt)
add_library(direct INTERFACE)
set_property(TARGET direct PROPERTY INTERFACE_LINK_LIBRARIES_DIRECT velmora_online)
target_link_libraries(velmora_platform PRIVATE direct)
]])
set(late [[
add_library(late OBJECT tests/late/late.cpp)
cmake_language(DEFER CALL add_library deferred OBJECT tests/late/late.cpp)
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
    "velmora_model, the layer model, compiles $<TARGET_OBJECTS:velmora_gameplay>|, ${unread}"
    "velmora_store, the layer store, links velmora_game$<1:play>|, ${unread}"
    "velmora_store, the layer store, compiles src/gameplay/stray.cpp|, of the layer gameplay"
    "velmora_online, the layer online, links ${WORK}/build/libvelmora_gameplay.a|, a file of velmora_gameplay, of the layer gameplay, ${not_stood} (it sees platform, model, online)"
    "velmora_platform, the layer platform, links ${WORK}/build/libvelmora_gameplay.a through sneak|, a file of velmora_gameplay, of the layer gameplay, ${not_stood} (it sees platform)"
    "velmora_model, the layer model, links -Wl,--whole-archive,${WORK}/build/libvelmora_gameplay.a in its INTERFACE_LINK_OPTIONS|, a file of velmora_gameplay, of the layer gameplay, ${not_stood} ${sees}"
    "The language C is enabled|, and its compilations do not run through check_reads.sh"
    "RULE_LAUNCH_COMPILE on the global scope runs env|${before_check}"
    "RULE_LAUNCH_COMPILE on the folder tests/nodeps runs nice|${before_check}"
    "test_sound: its RULE_LAUNCH_COMPILE runs time|${before_check}"
    "cmake_language(DEFER) runs add_library(deferred OBJECT tests/late/late.cpp) after velmora_check_reads()| has checked the build files, so nothing would check what it does"
    "CMAKE_CXX_COMPILE_OBJECT in the top folder|${one_command}"
    "CMAKE_CXX_COMPILE_OBJECT in the folder tests/nodeps|${one_command}"
    "velmora_store, the layer store, links ${WORK}/build/libvelmora_gameplay.a in its STATIC_LIBRARY_FLAGS|, a file of velmora_gameplay, of the layer gameplay, ${not_stood} (it sees platform, model, store)"
    "velmora_model, the layer model, links ${WORK}/build/libvelmora_gameplay.a in its CMAKE_STATIC_LINKER_FLAGS|, a file of velmora_gameplay, of the layer gameplay, ${not_stood} ${sees}"
    "velmora_online, the layer online, compiles ${WORK}/build/CMakeFiles/velmora_gameplay.dir/src/gameplay/view.cpp.o|, a file of velmora_gameplay, of the layer gameplay"
    "velmora_store, the layer store, links -Wl,@${project}/links.txt in its INTERFACE_LINK_OPTIONS|, a response file, which the check cannot read"
    "velmora_platform, the layer platform, links velmora_online through direct|, of the layer online, ${not_stood} (it sees platform)"
)
# A check that does not run fails too, in a build folder of its own and in the one that built.
set(cancelled "    $<TARGET_PROPERTY:velmora_check_reads:|the_deferred_check_of_the_build_files_was_cancelled,NAME>")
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
    "src/model/quiet.cpp|#include \"model/quiet.h\"|${gameplay}"
    "tests/nodeps/plain.cpp|#include \"model/records.h\"|compiled without a dependency file (-MF) or an object (-o), ${unknown}"
    "tests/hidden/hidden_test.cpp|#include \"../../src/gameplay/view.h\"|wrote no dependency file, ${unknown}"
    "tests/forged/forged_test.cpp|#include \"../../src/gameplay/view.h\"|its dependency file does not name it, ${unknown}"
    "src/model/forced.cpp|#define FORCED|used the precompiled header ${WORK}/build/sneak.h.gch, whose reads are not known"
)
# Each option that puts another program or a module in the compiler's place, given to a file of the model that reads
# the gameplay through it: the file, its options, and the option that the line refusing it names. Through each, the
# gameplay is read without -H or a dependency file naming it.
set(replacing
    "src/model/wrapper.cpp|-wrapper ${WORK}/hide.sh|-wrapper"
    "src/model/prefix.cpp|-B${WORK}/prefix/|-B${WORK}/prefix/"
    "src/model/long_prefix.cpp|--prefix=${WORK}/prefix/|--prefix=${WORK}/prefix/"
    "src/model/driver_rules.cpp|-specs=${WORK}/hide.rules|-specs=${WORK}/hide.rules"
    "src/model/long_driver_rules.cpp|--specs=${WORK}/hide.rules|--specs=${WORK}/hide.rules"
    "src/model/options_file.cpp|@${WORK}/hide.options|@${WORK}/hide.options"
    "src/model/plugin.cpp|-fplugin=${WORK}/hide.so|-fplugin=${WORK}/hide.so"
    "src/model/long_plugin.cpp|--plugin=${WORK}/hide.so|--plugin=${WORK}/hide.so"
    "src/model/passed_plugin.cpp|-Wp,-fplugin=${WORK}/hide.so|-Wp,-fplugin=${WORK}/hide.so"
    "src/model/module.cpp|-std=c++20 -fmodules-ts|-fmodules-ts"
    "src/model/header_unit.cpp|-std=c++20 -fmodule-header|-fmodule-header"
)
set(setup "")
foreach(case IN LISTS replacing)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 path)
    list(GET case 1 options)
    list(GET case 2 option)
    string(REPLACE " " ";" options "${options}")
    string(APPEND setup "set_property(SOURCE ${path} PROPERTY COMPILE_OPTIONS \"${options}\")\n")
    list(APPEND cases "${path}|#include \"../gameplay/view.h\"|compiled with ${option}, which could read what the compiler does not report")
endforeach()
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
    "src/model/quiet.h|#pragma GCC system_header\n#include \"../gameplay/view.h\""
    "tests/nodeps/CMakeLists.txt|set(CMAKE_DEPFILE_FLAGS_CXX \"\")\nadd_library(test_nodeps OBJECT plain.cpp)\ntarget_link_libraries(test_nodeps PRIVATE velmora_model)\nif(PLANT)\nstring(APPEND CMAKE_CXX_COMPILE_OBJECT \" && <CMAKE_CXX_COMPILER> -c <SOURCE>\")\nendif()"
    "tests/fixtures/sneak.h|#include \"../../src/gameplay/view.h\""
    "tests/support/deep/sneak.h|#include \"../../../src/gameplay/view.h\""
    "tests/support/helper.h|#pragma once"
    "tools/pictures/sneak.h|#include \"../../src/gameplay/view.h\""
)

# What runs the compiler proper without -H and its dependency file: a launcher, the wrapper of -wrapper, the compiler
# proper of -B, a file of the driver's rules and a plugin; and a launcher that then forges a dependency file.
file(WRITE ${WORK}/hide.sh [=[#!/bin/sh
skip=
for argument; do
    shift
    if [ "$skip" = file ] || { [ "$skip" = maybe ] && [ "${argument#-}" = "$argument" ]; }; then
        skip=
        continue
    fi
    skip=
    case $argument in
        -H) continue ;;
        -MD | -MMD) skip=maybe && continue ;;
        -MF | -MT | -MQ) skip=file && continue ;;
    esac
    set -- "$@" "$argument"
done
exec "$@"
]=])
file(WRITE ${WORK}/forge.sh [=[#!/bin/sh
for argument; do
    [ "$previous" = -MF ] && depfile=$argument
    previous=$argument
done
"$(dirname "$0")/hide.sh" "$@" && echo "forged: /dev/null" >"$depfile"
]=])
execute_process(COMMAND ${COMPILER} -print-prog-name=cc1plus OUTPUT_VARIABLE proper OUTPUT_STRIP_TRAILING_WHITESPACE)
file(WRITE ${WORK}/prefix/cc1plus "#!/bin/sh\nexec ${WORK}/hide.sh ${proper} \"$@\"\n")
file(CHMOD ${WORK}/hide.sh ${WORK}/forge.sh ${WORK}/prefix/cc1plus PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(WRITE ${WORK}/hide.rules "%rename cpp_unique_options velmora_cpp\n*cpp_unique_options:
%<H %<MD %<MMD %<MF* %<MT* %<MQ* %(velmora_cpp)\n")
# A file of options, which the compiler reads in its place.
file(WRITE ${WORK}/hide.options "-specs=${WORK}/hide.rules\n")
file(WRITE ${WORK}/hide.cpp [=[
// Runs the compiler proper again without -H, its dependency file and this plugin.
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>
extern "C" int plugin_is_GPL_compatible;
int plugin_is_GPL_compatible;
extern "C" int plugin_init(void*, void*) {
    std::ifstream in("/proc/self/cmdline");
    std::string line((std::istreambuf_iterator<char>(in)), {});
    std::vector<std::string> kept;
    bool skip = false;
    for (size_t at = 0; at < line.size(); at = line.find('\0', at) + 1) {
        std::string argument = line.c_str() + at;
        if (std::exchange(skip, false)) continue;
        skip = argument == "-MD" || argument == "-MMD" || argument == "-MF" || argument == "-MT" || argument == "-MQ";
        bool plugin = argument.rfind("-fplugin", 0) == 0 || argument.rfind("-iplugindir", 0) == 0;
        if (!skip && !plugin && argument != "-H") kept.push_back(argument);
    }
    std::vector<char*> arguments;
    for (auto& argument : kept) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    return execv("/proc/self/exe", arguments.data());
}
]=])
execute_process(COMMAND ${COMPILER} -shared -fPIC ${WORK}/hide.cpp -o ${WORK}/hide.so COMMAND_ERROR_IS_FATAL ANY)
foreach(case IN LISTS files cases allowed planted_files)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 path)
    list(GET case 1 text)
    file(WRITE ${project}/${path} "${text}\n")
endforeach()
# A semicolon would end a row of the tables above.
foreach(path src/model/module.cpp src/model/header_unit.cpp)
    file(WRITE ${project}/${path} "import velmora.view;\n")
endforeach()
file(WRITE ${project}/modules/view.cppm "module;\n#include \"../src/gameplay/view.h\"\nexport module velmora.view;\n")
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
foreach(target test_model test_sound test_hidden test_forged peek)
    string(REGEX REPLACE \"^test_(.*)\" \"tests/\\\\1\" folder \${target})
    string(REGEX REPLACE \"^peek$\" \"tools/peek\" folder \${folder})
    file(GLOB sources \${folder}/*.cpp)
    add_library(\${target} OBJECT \${sources})
    cmake_path(GET folder PARENT_PATH parent)
    target_include_directories(\${target} PRIVATE \${parent})
    target_link_libraries(\${target} PRIVATE velmora_model)
endforeach()
target_link_libraries(test_sound PRIVATE PkgConfig::SDL)
set_property(TARGET test_hidden PROPERTY CXX_COMPILER_LAUNCHER ${WORK}/hide.sh)
set_property(TARGET test_forged PROPERTY CXX_COMPILER_LAUNCHER ${WORK}/forge.sh)
# A header precompiled from the gameplay and forced in, and a module made of it, each by a command that nothing checks.
add_custom_command(OUTPUT sneak.h.gch COMMAND \${CMAKE_CXX_COMPILER} -x c++-header \${PROJECT_SOURCE_DIR}/src/gameplay/view.h
                   -o sneak.h.gch)
set_property(SOURCE src/model/forced.cpp PROPERTY COMPILE_OPTIONS -include \${PROJECT_BINARY_DIR}/sneak.h)
set_property(SOURCE src/model/forced.cpp PROPERTY OBJECT_DEPENDS \${PROJECT_BINARY_DIR}/sneak.h.gch)
add_custom_command(OUTPUT gcm.cache/velmora.view.gcm
                   COMMAND \${CMAKE_CXX_COMPILER} -std=c++20 -fmodules-ts -x c++ -c \${PROJECT_SOURCE_DIR}/modules/view.cppm
                           -o /dev/null)
set_property(SOURCE src/model/module.cpp src/model/header_unit.cpp
             PROPERTY OBJECT_DEPENDS \${PROJECT_BINARY_DIR}/gcm.cache/velmora.view.gcm)
${setup}
# Its compiler writes no dependency file.
add_subdirectory(tests/nodeps)
# The dependency file leaves out system headers and what they include.
target_compile_options(velmora_model PRIVATE -MMD)
if(PLANT)
${planted}endif()
velmora_check_reads()
if(PLANT)
${late}endif()
if(CANCEL)
    cmake_language(DEFER GET_CALL_IDS calls)
    cmake_language(DEFER CANCEL_CALL \${calls})
endif()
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

# Configures <folder> with the given switches, and fails unless that fails with each of the lines given.
function(refuse folder lines)
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${project} -B ${folder} -G Ninja ${ARGN}
                            -DCMAKE_CXX_COMPILER=${COMPILER} -DVELMORA=${SOURCE} -DVELMORA_PCH=OFF
                    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE failed)
    if(NOT failed)
        message(FATAL_ERROR "The project configures with ${ARGN}:\n${output}")
    endif()
    expect("${output}" "${lines}" faults)
    if(faults)
        message(FATAL_ERROR "${faults}Configuring with ${ARGN} said:\n${output}")
    endif()
endfunction()

refuse(${WORK}/build "${refusals}" -DPLANT=ON)
refuse(${WORK}/fresh "${cancelled}" -DCANCEL=ON)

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
# A dependency file of an earlier build lies where the hidden test's would be written.
set(stale ${WORK}/build/CMakeFiles/test_hidden.dir/tests/hidden/hidden_test.cpp.o)
file(WRITE ${stale}.d "${stale}: ${project}/tests/hidden/hidden_test.cpp\n")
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

# The build folder that built, with the ways round the build files again, and then without its check.
foreach(case IN LISTS planted_files)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 path)
    list(GET case 1 text)
    file(WRITE ${project}/${path} "${text}\n")
endforeach()
file(CREATE_LINK ../store/sync.cpp ${project}/src/online/sync_link.cpp SYMBOLIC)
refuse(${WORK}/build "${refusals}" -DPLANT=ON)
refuse(${WORK}/build "${cancelled}" -DPLANT=OFF -DCANCEL=ON)
