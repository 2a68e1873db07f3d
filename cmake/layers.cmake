# One static library for each folder of src/, each standing on the one before it.
#
# A target sees only the layers that it links. Each layer has an include tree of its own in the build folder, which
# holds nothing but a link to its folder, and a target gets the trees of the layers that it links, so "model/..." is
# found from a layer above the model and "gameplay/..." is not. The trees give every header one path, whichever target
# includes it, which keeps the precompiled headers and the compiler cache valid. What a tree cannot stop, a path that
# reaches a layer some other way, is refused by check_reads.sh, which looks at the files that the compiler read.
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
    set(VELMORA_TOP_LAYER ${target} PARENT_SCOPE)
    set(VELMORA_LAYERS ${VELMORA_LAYERS} ${folder} PARENT_SCOPE)
endfunction()

# Declares a program made of the given sources. HEADERS are the files of its own that its sources include. A program
# in tools/ may include the other tools.
function(velmora_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;HEADERS;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES} ${ARG_HEADERS})
    set(tools ${PROJECT_SOURCE_DIR}/tools)
    cmake_path(IS_PREFIX tools ${CMAKE_CURRENT_SOURCE_DIR} is_tool)
    if(is_tool)
        target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tools)
    endif()
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
    velmora_use_precompiled(${name})
endfunction()

# Records the layers, from the bottom up, for the checks of every target.
function(velmora_list_layers)
    file(REAL_PATH ${PROJECT_SOURCE_DIR} source)
    list(JOIN VELMORA_LAYERS " " layers)
    file(CONFIGURE OUTPUT ${VELMORA_TREES}/layers.sh
         CONTENT "SOURCE='${source}'\nTREES='${VELMORA_TREES}'\nLAYERS='${layers}'\n")
endfunction()

# Holds every target that compiles, here and in the folders below, to the layers and libraries that it links: its
# compiler runs through check_reads.sh, which fails the compilation of a file that read what the target may not see.
# Call it last.
function(velmora_check_reads)
    set(folders ${CMAKE_CURRENT_SOURCE_DIR})
    while(folders)
        list(POP_FRONT folders folder)
        get_property(below DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
        list(APPEND folders ${below})
        get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            get_target_property(type ${target} TYPE)
            if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
                continue()
            endif()
            set(manifest ${VELMORA_TREES}/reads/${target}.sh)
            file(GENERATE OUTPUT ${manifest} CONTENT ". '${VELMORA_TREES}/layers.sh'\nTARGET='${target}'
INCLUDES='$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>'\nLINKS='$<TARGET_PROPERTY:${target},LINK_LIBRARIES>'\n")
            get_target_property(launcher ${target} CXX_COMPILER_LAUNCHER)
            if(NOT launcher)
                set(launcher "")
            endif()
            set(check ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/check_reads.sh)
            set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER ${check} ${manifest} ${launcher})
            # A change of the rules checks every file again.
            get_target_property(sources ${target} SOURCES)
            list(FILTER sources EXCLUDE REGEX "^\\$<")
            list(TRANSFORM sources PREPEND ${folder}/ REGEX "^[^/]")
            set_property(SOURCE ${sources} DIRECTORY ${folder} APPEND PROPERTY OBJECT_DEPENDS ${check})
        endforeach()
    endwhile()
endfunction()
