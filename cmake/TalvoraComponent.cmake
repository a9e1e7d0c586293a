# One call per component: a static library named after its folder, with the
# folder's parent as include root (so includes read "component/header.h").
#
#   talvora_component(NAME qtaux_core_base SOURCES a.cpp a.h LINKS Qt6::Core)
#   talvora_component_tests(NAME qtaux_core_base SOURCES tests/tst_a.cpp LINKS ...)

set(TALVORA_WARNINGS -Wall -Wextra)

# Every target compiles its sources in batches, each batch as one source that
# includes them all: the headers the precompiled ones leave out are parsed and
# their templates instantiated once per batch instead of once per source. A
# name a source keeps to itself (a file-static function, a name in an unnamed
# namespace, a macro) must therefore be unique within its target. OFF compiles
# each source alone, for a debugger or to find such a clash.
option(TALVORA_UNITY_BUILD "Compile each target's sources in batches" ON)
set(CMAKE_UNITY_BUILD ${TALVORA_UNITY_BUILD})
set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)

# Sets `out` to every target the tree's folders define (for a call deferred
# until the whole tree is read).
function(talvora_targets_of_tree out)
    set(all "")
    set(pending "${CMAKE_SOURCE_DIR}")
    while(pending)
        list(POP_FRONT pending dir)
        get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
        list(APPEND pending ${subdirs})
        get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
        list(APPEND all ${targets})
    endwhile()
    set(${out} ${all} PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/TalvoraMoc.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/TalvoraTestFonts.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/TalvoraPrecompiledHeaders.cmake)
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL talvora_apply_precompiled_headers)

function(talvora_component)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;LINKS;PRIVATE_LINKS" ${ARGN})
    add_library(${ARG_NAME} STATIC ${ARG_SOURCES})
    get_filename_component(parent "${CMAKE_CURRENT_SOURCE_DIR}" DIRECTORY)
    target_include_directories(${ARG_NAME} PUBLIC "${parent}")
    target_compile_options(${ARG_NAME} PRIVATE ${TALVORA_WARNINGS})
    # Log lines carry file, line and the full function signature in every build type.
    target_compile_definitions(${ARG_NAME} PUBLIC QT_MESSAGELOGCONTEXT)
    target_link_libraries(${ARG_NAME} PUBLIC ${ARG_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
    talvora_precompiled_headers_for(${ARG_NAME})
endfunction()

# For the libFuzzer build (TALVORA_FUZZ): the targets' own sources compile with
# the fuzzing flags, so that a fuzz target linking them sees their branches and
# checks their memory accesses. They then compile without the shared
# precompiled headers, which are built without those flags.
function(talvora_fuzz_instrument)
    foreach(target ${ARGN})
        target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined)
        set_target_properties(${target} PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
    endforeach()
endfunction()

# A libFuzzer target fuzz_<NAME> of SOURCES that links the libraries LINKS and
# test_support (test_support/fuzzinput.h). The libraries INSTRUMENT are built
# with the fuzzing flags by talvora_fuzz_instrument(), once the whole tree is
# read, so that they may be made later in it:
#
#   talvora_fuzz_target(NAME useragent SOURCES fuzz/fuzz_useragent.cpp
#       LINKS user_agent_http_header_parser qtaux_core_base
#       INSTRUMENT user_agent_http_header_parser qtaux_core_base)
function(talvora_fuzz_target)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;LINKS;INSTRUMENT" ${ARGN})
    set(target fuzz_${ARG_NAME})
    add_executable(${target} ${ARG_SOURCES})
    target_compile_options(${target} PRIVATE ${TALVORA_WARNINGS} -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(${target} PRIVATE ${ARG_LINKS} test_support)
    if(ARG_INSTRUMENT)
        # The names are written into the deferred call now: it runs in
        # another scope, where this function's variables are gone.
        cmake_language(EVAL CODE
            "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL talvora_fuzz_instrument ${ARG_INSTRUMENT})")
    endif()
endfunction()

# One QtTest executable per component, registered with CTest under the
# component's label. Tests run offscreen with a throw-away HOME and the test
# run's fonts (TalvoraTestFonts.cmake).
# MULTI_CLASS: the suite has several test classes, each registered with
# TALVORA_TEST_CLASS (test_support/testrunner.h), and no main() of its own.
# GUI (with MULTI_CLASS): that main() creates a QApplication instead of a
# QCoreApplication, for suites that paint, lay out text or create widgets.
function(talvora_component_tests)
    cmake_parse_arguments(ARG "MULTI_CLASS;GUI" "NAME;TIMEOUT" "SOURCES;LINKS" ${ARGN})
    set(target tst_${ARG_NAME})
    add_executable(${target} ${ARG_SOURCES})
    target_compile_options(${target} PRIVATE ${TALVORA_WARNINGS})
    target_link_libraries(${target} PRIVATE ${ARG_NAME} ${ARG_LINKS} Qt6::Test test_support)
    if(ARG_MULTI_CLASS AND ARG_GUI)
        target_link_libraries(${target} PRIVATE test_support_gui_main)
    elseif(ARG_MULTI_CLASS)
        target_link_libraries(${target} PRIVATE test_support_main)
    endif()
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
    talvora_precompiled_headers_for(${target})
    # Every QTRY_* deadline of the suite stretches by the time factor. (Passed
    # to the compiler proper, so that it follows the precompiled header, which
    # must be the first one included.)
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        target_compile_options(${target} PRIVATE "SHELL:-Xclang -include -Xclang test_support/testtime.h")
    else()
        target_compile_options(${target} PRIVATE "SHELL:-include test_support/testtime.h")
    endif()
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    add_test(NAME ${ARG_NAME} COMMAND ${target})
    set(home "${CMAKE_BINARY_DIR}/test-home/${ARG_NAME}")
    set_tests_properties(${ARG_NAME} PROPERTIES
        LABELS ${ARG_NAME}
        TIMEOUT ${ARG_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;HOME=${home};XDG_CONFIG_HOME=${home}/.config;XDG_DATA_HOME=${home}/.local/share;XDG_CACHE_HOME=${home}/.cache;TALVORA_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
    talvora_stretch_test_limits()
endfunction()

# One factor for the time every test may take on a slow or busy machine
# (scripts/test.sh sets it; scripts/sanitize.sh's build runs several times
# slower): each test's TIMEOUT is multiplied by it, and each test reads it
# (test_support/testtime.h) to stretch the deadlines of what it waits for.
# Deadlines are margins: a test that passes waits no longer for a larger one.
if(DEFINED ENV{TALVORA_TEST_TIME_FACTOR} AND NOT "$ENV{TALVORA_TEST_TIME_FACTOR}" STREQUAL "")
    set(_talvora_time_factor_default "$ENV{TALVORA_TEST_TIME_FACTOR}")
else()
    set(_talvora_time_factor_default 1)
endif()
set(TALVORA_TEST_TIME_FACTOR "${_talvora_time_factor_default}" CACHE STRING
    "Whole number by which the tests' deadlines and time limits are stretched")
if(NOT TALVORA_TEST_TIME_FACTOR MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "TALVORA_TEST_TIME_FACTOR must be a whole number from 1 up, not \"${TALVORA_TEST_TIME_FACTOR}\"")
endif()

# Called in each folder that adds tests, once or more: at the folder's end,
# every test of the folder gets its TIMEOUT stretched and the factor passed,
# and sees the test run's fonts alone.
function(talvora_stretch_test_limits)
    get_property(scheduled DIRECTORY PROPERTY TALVORA_TEST_LIMITS_STRETCHED)
    if(NOT scheduled)
        set_property(DIRECTORY PROPERTY TALVORA_TEST_LIMITS_STRETCHED ON)
        cmake_language(DEFER CALL _talvora_stretch_test_limits_now)
    endif()
endfunction()

function(_talvora_stretch_test_limits_now)
    get_property(tests DIRECTORY PROPERTY TESTS)
    foreach(test IN LISTS tests)
        get_test_property(${test} TIMEOUT timeout)
        if(timeout)
            math(EXPR timeout "${timeout} * ${TALVORA_TEST_TIME_FACTOR}")
            set_tests_properties(${test} PROPERTIES TIMEOUT ${timeout})
        endif()
        get_test_property(${test} ENVIRONMENT environment)
        if(NOT environment)
            set(environment "")
        endif()
        list(APPEND environment "TALVORA_TEST_TIME_FACTOR=${TALVORA_TEST_TIME_FACTOR}")
        if(NOT environment MATCHES "(^|;)FONTCONFIG_FILE=")
            list(APPEND environment "FONTCONFIG_FILE=${TALVORA_TEST_FONTCONFIG_FILE}")
        endif()
        set_tests_properties(${test} PROPERTIES ENVIRONMENT "${environment}")
    endforeach()
endfunction()

# Tests that need a real X server run their command on one of its own, which
# picks its display without racing the others that start beside it:
#
#   if(TALVORA_WITH_XVFB)
#       add_test(NAME x COMMAND ${TALVORA_WITH_XVFB} -s "-screen 0 800x600x24" $<TARGET_FILE:tst_x> ...)
#   endif()
find_program(TALVORA_XVFB Xvfb)
find_program(TALVORA_XAUTH xauth)
if(TALVORA_XVFB AND TALVORA_XAUTH)
    set(TALVORA_WITH_XVFB bash "${CMAKE_SOURCE_DIR}/scripts/with-xvfb.sh")
endif()

# The files a resource bundle packs, by glob patterns relative to the current
# source folder, in sorted order (RECURSE: the patterns match in sub-folders
# too, as file(GLOB_RECURSE)):
#
#   talvora_resource_files(flags "resources/flags/*.png")
#
# CMake configures again when a file is added to, removed from or renamed in a
# folder the patterns reach, as that changes the folder's time. Unlike a
# CONFIGURE_DEPENDS glob, this costs a build that has nothing to do one look at
# each folder's time instead of a glob of every folder.
function(talvora_resource_files out)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "RECURSE" "" "")
    set(glob GLOB)
    if(ARG_RECURSE)
        set(glob GLOB_RECURSE)
    endif()
    set(files "")
    set(folders "")
    foreach(pattern IN LISTS ARG_UNPARSED_ARGUMENTS)
        file(${glob} found LIST_DIRECTORIES false RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}"
            "${CMAKE_CURRENT_SOURCE_DIR}/${pattern}")
        list(APPEND files ${found})
        # The folder before the first wildcard, where a new folder that the
        # pattern would match appears, and every folder the pattern matches.
        string(REGEX REPLACE "(^|/)[^/]*[*?[].*$" "" fixed "${pattern}")
        list(APPEND folders "${CMAKE_CURRENT_SOURCE_DIR}/${fixed}")
        get_filename_component(folder_pattern "${pattern}" DIRECTORY)
        file(GLOB matched LIST_DIRECTORIES true "${CMAKE_CURRENT_SOURCE_DIR}/${folder_pattern}")
        foreach(folder IN LISTS matched)
            if(IS_DIRECTORY "${folder}")
                list(APPEND folders "${folder}")
                if(ARG_RECURSE)
                    file(GLOB_RECURSE below LIST_DIRECTORIES true "${folder}/*")
                    foreach(entry IN LISTS below)
                        if(IS_DIRECTORY "${entry}")
                            list(APPEND folders "${entry}")
                        endif()
                    endforeach()
                endif()
            endif()
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES files)
    list(SORT files)
    list(REMOVE_DUPLICATES folders)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${folders})
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# Adds each listed sub-folder that holds a CMakeLists.txt, in order.
function(talvora_subdirectories)
    foreach(dir ${ARGN})
        if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
            add_subdirectory(${dir})
        endif()
    endforeach()
endfunction()

# The screenshot gallery's states of a component, from its gallery/ folder:
#
#   talvora_component_gallery(NAME qtaux_widgets_base SOURCES gallery/gallery_widgets.cpp)
#
# An object library, so the states' static registrations reach the program.
function(talvora_component_gallery)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;LINKS" ${ARGN})
    set(target ${ARG_NAME}_gallery)
    add_library(${target} OBJECT ${ARG_SOURCES})
    target_compile_options(${target} PRIVATE ${TALVORA_WARNINGS})
    target_link_libraries(${target} PUBLIC ${ARG_NAME} gallery ${ARG_LINKS})
    # Each state is known by the folder that registered it (screenshot_gallery/gallery.h).
    target_compile_definitions(${target} PRIVATE TALVORA_GALLERY="${ARG_NAME}")
    talvora_precompiled_headers_for(${target})
    set_property(GLOBAL APPEND PROPERTY TALVORA_GALLERIES ${target})
endfunction()

# Called once the whole tree is read: a test for each component's gallery
# folder, under the label screenshot_gallery, in a home folder of its own,
# with the test run's fonts.
function(talvora_gallery_tests program)
    get_property(galleries GLOBAL PROPERTY TALVORA_GALLERIES)
    math(EXPR timeout "300 * ${TALVORA_TEST_TIME_FACTOR}")
    foreach(target ${galleries})
        string(REGEX REPLACE "_gallery$" "" component "${target}")
        set(test screenshot_gallery_${component})
        add_test(NAME ${test} COMMAND ${program} --gallery ${component} --out "${CMAKE_BINARY_DIR}/gallery-check")
        set(home "${CMAKE_BINARY_DIR}/test-home/${test}")
        set_tests_properties(${test} PROPERTIES
            LABELS screenshot_gallery
            TIMEOUT ${timeout}
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;HOME=${home};XDG_CONFIG_HOME=${home}/.config;XDG_DATA_HOME=${home}/.local/share;XDG_CACHE_HOME=${home}/.cache;TALVORA_TEST_TIME_FACTOR=${TALVORA_TEST_TIME_FACTOR};FONTCONFIG_FILE=${TALVORA_TEST_FONTCONFIG_FILE}")
    endforeach()
endfunction()

# Called once the whole tree is read: links every component gallery into the program.
function(talvora_link_galleries program)
    get_property(galleries GLOBAL PROPERTY TALVORA_GALLERIES)
    target_link_libraries(${program} PRIVATE ${galleries})
endfunction()

# The benchmark programs (bench_*, run by hand, never by CTest) are built with
# everything unless TALVORA_BUILD_BENCHMARKS is OFF, as in scripts/test.sh:
# then they stay out of the default build, and `cmake --build build --target
# bench_...` still builds one.
option(TALVORA_BUILD_BENCHMARKS "Build the bench_* programs with everything" ON)

function(talvora_leave_out_benchmarks)
    if(TALVORA_BUILD_BENCHMARKS)
        return()
    endif()
    talvora_targets_of_tree(targets)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(target MATCHES "^bench_" AND type STREQUAL "EXECUTABLE")
            set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL ON)
        endif()
    endforeach()
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL talvora_leave_out_benchmarks)
