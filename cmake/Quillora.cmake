# Shared compile settings and helpers for every Quillora target.

# Warnings are errors in the project's own builds (the test command turns this on), not in a
# user's, whose compiler may warn of things ours does not.
option(QUILLORA_WERROR "Treat compiler warnings as errors" OFF)
add_library(quillora_warnings INTERFACE)
target_compile_options(quillora_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
    $<$<BOOL:${QUILLORA_WERROR}>:-Werror>)

if(QUILLORA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
endif()

if(QUILLORA_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "QUILLORA_FUZZ needs clang (libFuzzer)")
endif()

# quillora_fuzz_coverage(<target>...)
# libFuzzer is guided only by code built with its coverage, so with QUILLORA_FUZZ every library
# of the game's sources is (each one a fuzz target may link), not just the harness. The test
# programs are not: the coverage would only slow them down.
function(quillora_fuzz_coverage)
    if(QUILLORA_FUZZ)
        foreach(target IN LISTS ARGN)
            target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
        endforeach()
    endif()
endfunction()

set(QUILLORA_RESOURCES_DIR ${PROJECT_SOURCE_DIR}/resources)

# Where an install puts the resources, and the way there from the installed executables, which
# the game follows wherever the install tree is moved.
include(GNUInstallDirs)
set(QUILLORA_INSTALL_RESOURCES_DIR ${CMAKE_INSTALL_DATADIR}/quillora)
file(RELATIVE_PATH QUILLORA_RESOURCES_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/quillora)

# quillora_library(NAME <target> DIRS <dir>... [LIBS <lib>...] [PUBLIC_LIBS <lib>...])
# A static library of every .cpp below the given directories of src/.
function(quillora_library)
    cmake_parse_arguments(Q "" "NAME" "DIRS;LIBS;PUBLIC_LIBS" ${ARGN})
    set(sources)
    foreach(dir IN LISTS Q_DIRS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    if(NOT sources)
        message(STATUS "${Q_NAME}: no sources yet")
        return()
    endif()
    add_library(${Q_NAME} STATIC ${sources})
    target_include_directories(${Q_NAME} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${Q_NAME} PRIVATE quillora_warnings ${Q_LIBS} PUBLIC ${Q_PUBLIC_LIBS})
    quillora_fuzz_coverage(${Q_NAME})
endfunction()

# quillora_gtest(NAME <exe> SOURCES <file>... LIBS <lib>... [LABELS <label>...])
function(quillora_gtest)
    cmake_parse_arguments(Q "" "NAME" "SOURCES;LIBS;LABELS" ${ARGN})
    find_package(GTest REQUIRED)
    add_executable(${Q_NAME} ${Q_SOURCES})
    target_link_libraries(${Q_NAME} PRIVATE quillora_warnings ${Q_LIBS} GTest::gtest GTest::gmock
                                            GTest::gtest_main)
    target_compile_definitions(${Q_NAME} PRIVATE
        QUILLORA_RESOURCES_DIR="${QUILLORA_RESOURCES_DIR}"
        QUILLORA_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
    gtest_discover_tests(${Q_NAME} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES LABELS "${Q_LABELS}")
endfunction()

# quillora_fuzzer(NAME <exe> SOURCES <file>... LIBS <lib>...)
# Built only with QUILLORA_FUZZ; CTest runs it for QUILLORA_FUZZ_SECONDS on a scratch corpus
# seeded from tests/fuzz/corpus/<name>/ when that folder exists.
function(quillora_fuzzer)
    cmake_parse_arguments(Q "" "NAME" "SOURCES;LIBS" ${ARGN})
    if(NOT QUILLORA_FUZZ)
        return()
    endif()
    add_executable(${Q_NAME} ${Q_SOURCES})
    target_compile_options(${Q_NAME} PRIVATE -fsanitize=fuzzer)
    target_link_options(${Q_NAME} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${Q_NAME} PRIVATE quillora_warnings ${Q_LIBS})
    set(scratch ${CMAKE_CURRENT_BINARY_DIR}/${Q_NAME}_corpus)
    set(seeds ${PROJECT_SOURCE_DIR}/tests/fuzz/corpus/${Q_NAME})
    set(corpora ${scratch})
    if(EXISTS ${seeds})
        list(APPEND corpora ${seeds})
    endif()
    list(JOIN corpora " " corpora_text)
    add_test(NAME ${Q_NAME}
             COMMAND sh -c "mkdir -p '${scratch}' && exec '$<TARGET_FILE:${Q_NAME}>' -max_total_time=${QUILLORA_FUZZ_SECONDS} -rss_limit_mb=2048 -print_final_stats=1 ${corpora_text}")
    set_tests_properties(${Q_NAME} PROPERTIES LABELS fuzz TIMEOUT 600)
endfunction()
