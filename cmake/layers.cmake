# One static library for each folder of src/, each standing on the one before it.

# Declares the layer in src/<folder> as the target velmora_<folder>, with "/" written as "_".
function(velmora_layer folder)
    cmake_parse_arguments(ARG "" "" "LIBRARIES" ${ARGN})
    string(REPLACE "/" "_" target velmora_${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${VELMORA_TOP_LAYER} ${ARG_LIBRARIES})
    velmora_use_precompiled(${target})
    set(VELMORA_TOP_LAYER ${target} PARENT_SCOPE)
    set(VELMORA_LAYERS ${VELMORA_LAYERS} ${folder} PARENT_SCOPE)
endfunction()

# Makes the build fail on an include that points at a later layer.
function(velmora_enforce_layers)
    add_custom_target(velmora_layer_check ALL
        COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}/src "-DLAYERS=${VELMORA_LAYERS}"
                -P ${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake
        COMMENT "Checking the layers" VERBATIM)
endfunction()

# Declares a program made of the given sources.
function(velmora_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tools)
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
    velmora_use_precompiled(${name})
endfunction()
