# Build switches and the compiler flags that every target shares.
option(VELMORA_TESTS "Build the tests" OFF)
option(VELMORA_WERROR "Treat warnings as errors" OFF)
option(VELMORA_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(VELMORA_PCH "Precompile the standard headers" ON)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Partial updates name only the fields that they change. Saved games depend on exact single-precision products, so
# the compiler may not fuse them.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
if(VELMORA_WERROR)
    add_compile_options(-Werror)
endif()
if(VELMORA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Parsing the standard library is most of the cost of a small file, so every target reuses one precompiled header.
if(VELMORA_PCH)
    file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
    add_library(velmora_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_precompile_headers(velmora_precompiled PRIVATE ${CMAKE_CURRENT_LIST_DIR}/precompiled.h)
    target_link_libraries(velmora_precompiled PRIVATE fmt::fmt)

    # No two compilations of the header give the same bytes, so ccache is told what it was made from instead.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/precompiled.h)
    file(SHA256 ${CMAKE_CURRENT_LIST_DIR}/precompiled.h header_sum)
    file(CONFIGURE OUTPUT CMakeFiles/velmora_precompiled.dir/cmake_pch.hxx.gch.sum
         CONTENT "${header_sum} ${CMAKE_CXX_COMPILER_VERSION} ${fmt_VERSION}")
endif()

function(velmora_use_precompiled target)
    if(VELMORA_PCH)
        target_precompile_headers(${target} REUSE_FROM velmora_precompiled)
        # The header is only valid with the definitions that it was compiled with.
        target_link_libraries(${target} PRIVATE fmt::fmt)
    endif()
endfunction()
