# Third-party headers that nearly every file needs, compiled once.
set(BOLTYARD_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Makes the library of one folder of src/ from all its sources, except the programs' `*_main.cpp`.
function(add_floor name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "_main\\.cpp$")
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARGN})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
    if(name STREQUAL "engine")
        target_precompile_headers(engine PRIVATE ${BOLTYARD_COMMON_HEADERS})
    else()
        target_precompile_headers(${name} REUSE_FROM engine)
    endif()
endfunction()
