# Parsing the common headers is most of the cost of a small file, so targets share a few precompiled ones.

# Precompiles the library headers and the given HEADERS as velmora_precompiled_<name>. LIBRARIES supply their include
# folders and definitions.
function(velmora_precompile name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LIBRARIES" ${ARGN})
    if(NOT VELMORA_PCH)
        return()
    endif()
    set(target velmora_precompiled_${name})
    file(CONFIGURE OUTPUT ${target}.cpp CONTENT "")
    add_library(${target} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
    target_precompile_headers(${target} PRIVATE ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/precompiled.h ${ARG_HEADERS})
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} PRIVATE fmt::fmt ${ARG_LIBRARIES})
    set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER
                 ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/fresh_header.sh ${CMAKE_CXX_COMPILER_LAUNCHER})
endfunction()

# Gives a target the precompiled header that VELMORA_PRECOMPILED names at this point.
function(velmora_use_precompiled target)
    if(VELMORA_PCH)
        target_precompile_headers(${target} REUSE_FROM velmora_precompiled_${VELMORA_PRECOMPILED})
        # The header is only valid with the definitions that it was compiled with.
        target_link_libraries(${target} PRIVATE fmt::fmt)
    endif()
endfunction()

velmora_precompile(libraries)
set(VELMORA_PRECOMPILED libraries)

# No two compilations of a header give the same bytes. This one holds none of our code, so ccache can safely be told
# what it was made from instead.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/precompiled.h)
file(SHA256 ${CMAKE_CURRENT_LIST_DIR}/precompiled.h header_sum)
file(CONFIGURE OUTPUT CMakeFiles/velmora_precompiled_libraries.dir/cmake_pch.hxx.gch.sum
     CONTENT "${header_sum} ${CMAKE_CXX_COMPILER_VERSION} ${fmt_VERSION}")
