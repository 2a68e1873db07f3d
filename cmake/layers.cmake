# One static library for each folder of src/, each standing on the one before it.
#
# A target sees only the layers that it links. Each layer has an include tree of its own in the build folder, which
# holds nothing but a link to its folder, and a target gets the trees of the layers that it links, so "model/..." is
# found from a layer above the model and "gameplay/..." is not. The trees give every header one path, whichever target
# includes it, which keeps the precompiled headers and the compiler cache valid. What a tree cannot stop, an include
# that climbs out with "..", is refused by check_layers.cmake, which also names the file and the layer for the rest.
set(VELMORA_TREES ${PROJECT_BINARY_DIR}/layers)

# Declares the layer in src/<folder> as the target velmora_<folder>, with "/" written as "_".
function(velmora_layer folder)
    cmake_parse_arguments(ARG "" "" "LIBRARIES" ${ARGN})
    string(REPLACE "/" "_" target velmora_${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    add_library(${target} STATIC ${sources})
    set(tree ${VELMORA_TREES}/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${tree}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${tree}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${tree})
    target_link_libraries(${target} PUBLIC ${VELMORA_TOP_LAYER} ${ARG_LIBRARIES})
    velmora_use_precompiled(${target})
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
    velmora_check_includes(${target} ${headers})
    set(VELMORA_TOP_LAYER ${target} PARENT_SCOPE)
    set(VELMORA_LAYERS ${VELMORA_LAYERS} ${folder} PARENT_SCOPE)
endfunction()

# Records the layers, from the bottom up, for the checks of every target.
function(velmora_list_layers)
    file(CONFIGURE OUTPUT ${VELMORA_TREES}/layers.cmake CONTENT "set(LAYERS \"${VELMORA_LAYERS}\")\n")
endfunction()

# Fails the build of TARGET, before it compiles, when one of its sources or of the files that match PATTERNS (relative
# to the current folder) includes a layer that TARGET does not link, or climbs out of its folder. NAME, if given, names
# a second check of the same target.
function(velmora_check_includes target)
    cmake_parse_arguments(ARG "" "NAME" "" ${ARGN})
    if(NOT ARG_NAME)
        set(ARG_NAME ${target})
    endif()
    set(sources "")
    if(ARG_NAME STREQUAL target)
        get_target_property(sources ${target} SOURCES)
    endif()
    list(TRANSFORM sources PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]")
    set(headers "")
    if(ARG_UNPARSED_ARGUMENTS)
        file(GLOB headers CONFIGURE_DEPENDS ${ARG_UNPARSED_ARGUMENTS})
    endif()
    set(files ${sources} ${headers})
    list(REMOVE_DUPLICATES files)
    set(manifest ${VELMORA_TREES}/checks/${ARG_NAME}.cmake)
    set(stamp ${VELMORA_TREES}/checks/${ARG_NAME}.stamp)
    file(GENERATE OUTPUT ${manifest} CONTENT
         "set(OWNER ${ARG_NAME})\nset(FILES \"${files}\")\nset(SOURCE ${PROJECT_SOURCE_DIR})\nset(TREES ${VELMORA_TREES})
set(INCLUDES \"$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>\")\n")
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DMANIFEST=${manifest} -P ${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${files} ${manifest} ${VELMORA_TREES}/layers.cmake ${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake
        COMMENT "Checking the includes of ${ARG_NAME}" VERBATIM)
    add_custom_target(${ARG_NAME}_includes DEPENDS ${stamp})
    add_dependencies(${target} ${ARG_NAME}_includes)
endfunction()

# Declares a program made of the given sources. HEADERS are the files of its own that its sources include. A program
# in tools/ may include the other tools.
function(velmora_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;HEADERS;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    set(tools ${PROJECT_SOURCE_DIR}/tools)
    cmake_path(IS_PREFIX tools ${CMAKE_CURRENT_SOURCE_DIR} is_tool)
    if(is_tool)
        target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tools)
    endif()
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
    velmora_use_precompiled(${name})
    velmora_check_includes(${name} ${ARG_HEADERS})
endfunction()
