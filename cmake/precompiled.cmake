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
    # CMake gives the header that it writes the time of the first header that it includes, so a new list would leave
    # the old build in place. The list is a header of its own, which changes, and so rebuilds, when the list does.
    set(list "// The headers of ${target}.\n")
    foreach(header IN ITEMS "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/precompiled.h" ${ARG_HEADERS})
        if(NOT header MATCHES "^<")
            set(header "\"${header}\"")
        endif()
        string(APPEND list "#include ${header}\n")
    endforeach()
    file(CONFIGURE OUTPUT ${target}.h CONTENT "${list}")
    set_property(GLOBAL PROPERTY ${target}_LIST "${list}")
    target_precompile_headers(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.h)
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
file(READ ${CMAKE_CURRENT_LIST_DIR}/precompiled.h header)
get_property(list GLOBAL PROPERTY velmora_precompiled_libraries_LIST)
string(SHA256 header_sum "${list}${header}")
file(CONFIGURE OUTPUT CMakeFiles/velmora_precompiled_libraries.dir/cmake_pch.hxx.gch.sum
     CONTENT "${header_sum} ${CMAKE_CXX_COMPILER_VERSION} ${fmt_VERSION}")
