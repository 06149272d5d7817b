# A target is a list of folders: every source file below them belongs to it.

# What all our code compiles with. The standard headers are precompiled by hand, as CMake's own support writes the
# checkout's absolute path into them, which keeps checkouts from sharing a compiler cache.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(common INTERFACE fmt::fmt glm::glm Threads::Threads)
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT)

set(PRECOMPILED ${PROJECT_BINARY_DIR}/precompiled.hpp)
configure_file(${CMAKE_CURRENT_LIST_DIR}/precompiled.hpp ${PRECOMPILED} COPYONLY)
separate_arguments(build_type_flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_RELEASE}")
get_directory_property(project_flags COMPILE_OPTIONS)
add_custom_command(
    OUTPUT ${PRECOMPILED}.gch
    COMMAND ${CMAKE_CXX_COMPILER_LAUNCHER} ${CMAKE_CXX_COMPILER} -std=c++20 ${build_type_flags} ${project_flags}
            -DFMT_SHARED -DGLM_FORCE_CTOR_INIT -MD -MF ${PRECOMPILED}.d -x c++-header -o ${PRECOMPILED}.gch -c ${PRECOMPILED}
    DEPENDS ${PRECOMPILED}
    DEPFILE ${PRECOMPILED}.d
    COMMENT "Precompiling the standard headers")
add_custom_target(precompiled DEPENDS ${PRECOMPILED}.gch)

function(norvale_sources target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PUBLIC common)
    target_compile_options(${target} PRIVATE "SHELL:-include ${PRECOMPILED}")
    add_dependencies(${target} precompiled)
endfunction()

# norvale_library(name FOLDERS folder... [USES our_library...] [WRAPS outside_library...])
function(norvale_library target)
    cmake_parse_arguments(ARG "" "" "FOLDERS;USES;WRAPS" ${ARGN})
    # A layer whose folders hold no sources yet only passes on what it uses.
    list(TRANSFORM ARG_FOLDERS APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    if(NOT found)
        add_library(${target} INTERFACE)
        target_link_libraries(${target} INTERFACE common ${ARG_USES})
        return()
    endif()
    add_library(${target} STATIC)
    norvale_sources(${target} ${ARG_FOLDERS})
    target_link_libraries(${target} PUBLIC ${ARG_USES} PRIVATE ${ARG_WRAPS})
endfunction()

# norvale_program(name FOLDERS folder... [USES library...])
function(norvale_program target)
    cmake_parse_arguments(ARG "" "" "FOLDERS;USES" ${ARGN})
    add_executable(${target})
    norvale_sources(${target} ${ARG_FOLDERS})
    target_link_libraries(${target} PRIVATE ${ARG_USES})
endfunction()

# norvale_tests(folder [library...]) makes the program <folder>_tests. CTest runs each case in a process of its own.
function(norvale_tests folder)
    norvale_program(${folder}_tests FOLDERS ${folder} USES test_support GTest::gmock_main ${ARGN})
    add_dependencies(${folder}_tests assets test_assets)
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
