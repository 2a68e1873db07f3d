# Builds a small project with a precompiled header, then adds a header to its list in the same build folder, with a
# program that needs it, and fails unless the header is built again.
# cmake -DSOURCE=<repository> -DWORK=<folder> -DCOMPILER=<c++> -P precompiled.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
set(project ${WORK}/project)
file(WRITE ${project}/first.h "#define FIRST 1\n")
file(WRITE ${project}/second.h "#define SECOND 2\n")
file(WRITE ${project}/CMakeLists.txt [[
cmake_minimum_required(VERSION 3.25)
project(Precompiled LANGUAGES CXX)
find_package(fmt REQUIRED)
include(${VELMORA}/cmake/precompiled.cmake)
velmora_precompile(shared HEADERS ${HEADERS})
set(VELMORA_PRECOMPILED shared)
add_executable(user user.cpp)
velmora_use_precompiled(user)
]])

foreach(step "first.h|FIRST - 1" "first.h;second.h|FIRST + SECOND - 3")
    string(REPLACE "|" ";" step "${step}")
    list(POP_BACK step body)
    list(TRANSFORM step PREPEND ${project}/)
    file(WRITE ${project}/user.cpp "int main() { return ${body}; }\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${project} -B ${WORK}/build -G Ninja -DCMAKE_CXX_COMPILER=${COMPILER}
                            -DVELMORA=${SOURCE} -DVELMORA_PCH=ON "-DHEADERS=${step}"
                    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "The project does not configure:\n${output}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build --target user
                    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "With the headers ${step} the build fails:\n${output}")
    endif()
endforeach()
