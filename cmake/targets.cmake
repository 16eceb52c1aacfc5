# What every target may use: the source root, glm and fmt.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(common INTERFACE glm::glm fmt::fmt)
# SDL asks for _REENTRANT, and a precompiled header fits only sources that define the same.
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT _REENTRANT)

set(COMMON_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# A target that only holds a precompiled header, for other targets to reuse.
function(add_precompiled_header name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE common)
    target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS} ${ARGN})
endfunction()

add_precompiled_header(common_header)

# Gives `target` every .cpp file below FOLDERS but not below EXCEPT, and the libraries that it
# exposes (USES) or keeps to itself (HIDES).
function(fill_target target)
    cmake_parse_arguments(ARG "" "HEADER" "FOLDERS;EXCEPT;USES;HIDES" ${ARGN})
    list(TRANSFORM ARG_FOLDERS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_FOLDERS})
    foreach(folder ${ARG_EXCEPT})
        list(FILTER sources EXCLUDE REGEX "^${folder}(/|$)")
    endforeach()
    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/common_header.cpp)
    endif()
    if(NOT ARG_HEADER)
        set(ARG_HEADER common_header)
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PUBLIC common ${ARG_USES} PRIVATE ${ARG_HIDES})
    target_precompile_headers(${target} REUSE_FROM ${ARG_HEADER})
endfunction()

function(add_layer name)
    add_library(${name} STATIC)
    fill_target(${name} ${ARGN})
endfunction()

function(add_program name)
    add_executable(${name})
    fill_target(${name} ${ARGN})
endfunction()
