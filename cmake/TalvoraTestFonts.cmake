# The fonts of the test run: every test and the screenshot gallery see only
# the font files of the font packages scripts/setup-deps.sh installs, whatever
# else the machine has. A desktop's font packages change which family
# "monospace", "sans-serif" or a missing family resolves to, and with it what
# a test measures and what a picture shows.
#
# TALVORA_TEST_FONTCONFIG_FILE is a fontconfig file in the build folder that
# takes the system's configuration (its folders, aliases and rendering rules)
# and rejects every font file but those packages' own. Tests get it through
# FONTCONFIG_FILE (talvora_component_tests, talvora_stretch_test_limits,
# talvora_gallery_tests); scripts/screenshots.sh sets it too.

set(TALVORA_TEST_FONTCONFIG_FILE "${CMAKE_BINARY_DIR}/test-fonts/fonts.conf")

function(_talvora_write_test_fontconfig)
    set(setup_deps "${CMAKE_SOURCE_DIR}/scripts/setup-deps.sh")
    set_property(DIRECTORY "${CMAKE_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${setup_deps}")
    file(READ "${setup_deps}" script)
    string(REGEX MATCHALL "fonts-[a-z0-9-]+" packages "${script}")
    list(REMOVE_DUPLICATES packages)

    # A package that is not installed lists nothing (and makes the status non-zero).
    execute_process(COMMAND dpkg-query -L ${packages}
        OUTPUT_VARIABLE listed ERROR_QUIET RESULT_VARIABLE ignored)
    string(REPLACE "\n" ";" listed "${listed}")
    # fontconfig applies the globs to the folders it descends into as well:
    # the folders that hold the files are admitted too.
    set(files "")
    set(folders "")
    foreach(path IN LISTS listed)
        if(path MATCHES "\\.([Tt][Tt][FfCc]|[Oo][Tt][FfCc]|pf[ab]|pcf(\\.gz)?)$" AND EXISTS "${path}"
                AND NOT IS_DIRECTORY "${path}")
            list(APPEND files "${path}")
            get_filename_component(folder "${path}" DIRECTORY)
            while(NOT folder STREQUAL "/" AND NOT folder STREQUAL "")
                list(APPEND folders "${folder}")
                get_filename_component(folder "${folder}" DIRECTORY)
            endwhile()
        endif()
    endforeach()
    list(REMOVE_DUPLICATES folders)
    list(SORT folders)
    set(accepted "")
    foreach(path IN LISTS folders files)
        string(REPLACE "&" "&amp;" path "${path}")
        string(REPLACE "<" "&lt;" path "${path}")
        string(APPEND accepted "            <glob>${path}</glob>\n")
    endforeach()
    if(files STREQUAL "")
        message(WARNING "None of the font packages of scripts/setup-deps.sh (${packages}) is installed, so the "
            "tests see no font: run scripts/setup-deps.sh, then configure again.")
    endif()

    file(CONFIGURE OUTPUT "${TALVORA_TEST_FONTCONFIG_FILE}" @ONLY CONTENT [[<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<!-- Written by CMake (cmake/TalvoraTestFonts.cmake): the fonts of the test run. -->
<fontconfig>
    <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
    <selectfont>
        <acceptfont>
@accepted@        </acceptfont>
        <rejectfont>
            <glob>*</glob>
        </rejectfont>
    </selectfont>
</fontconfig>
]])
endfunction()
_talvora_write_test_fontconfig()
