# The installed console is the tree the build makes: bin/ with the program and
# Resources/ beside it, which the program finds as "../Resources" from its own
# folder, wherever the tree lies. Two install components lay it out:
#
#   console          what `cmake --install` and the Debian package install: the
#                    tree below lib/talvora-console of the prefix, with links to
#                    the system's dictionaries, the command bin/talvora-console
#                    (a link to the program, which live update points at the
#                    console it installed beside this one) and the desktop's
#                    files below share/ (packaging/)
#   release_archive  the tree alone at the top, with copies of those
#                    dictionaries: the release archive that live update unpacks
#                    (it accepts no link that leaves the tree). Left out of a
#                    plain install.

set(TALVORA_INSTALL_TREE_DIR "lib/talvora-console")
set(TALVORA_INSTALL_COMMAND "talvora-console")

# A plain `cmake --install` or CPack never builds: scripts/package.sh builds
# what it packages, and the packaging tests install the tree the tests run in.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

function(talvora_install_program target)
    install(TARGETS ${target} RUNTIME DESTINATION "${TALVORA_INSTALL_TREE_DIR}/bin" COMPONENT console)
    install(TARGETS ${target} RUNTIME DESTINATION bin COMPONENT release_archive EXCLUDE_FROM_ALL)
endfunction()

# Files and folders into Resources/<DESTINATION> of both trees:
#
#   talvora_install_resources(DESTINATION sound FILES a.wav b.wav)
#   talvora_install_resources(DIRECTORIES "${TALVORA_RESOURCES_DIR}/fonts")
function(talvora_install_resources)
    cmake_parse_arguments(ARG "" "DESTINATION" "FILES;DIRECTORIES" ${ARGN})
    foreach(tree IN ITEMS "${TALVORA_INSTALL_TREE_DIR}/Resources|console|" "Resources|release_archive|EXCLUDE_FROM_ALL")
        string(REPLACE "|" ";" tree "${tree}")
        list(GET tree 0 folder)
        list(GET tree 1 component)
        list(GET tree 2 exclude)
        if(ARG_DESTINATION)
            string(APPEND folder "/${ARG_DESTINATION}")
        endif()
        if(ARG_FILES)
            install(FILES ${ARG_FILES} DESTINATION "${folder}" COMPONENT ${component} ${exclude})
        endif()
        if(ARG_DIRECTORIES)
            install(DIRECTORY ${ARG_DIRECTORIES} DESTINATION "${folder}" COMPONENT ${component} ${exclude})
        endif()
    endforeach()
endfunction()

# A file of the system, such as a Hunspell dictionary, as Resources/<DESTINATION>/<NAME>:
# a link to it in the installed tree, a copy of it in the release archive.
function(talvora_install_resource_link)
    cmake_parse_arguments(ARG "" "TARGET;DESTINATION;NAME" "" ${ARGN})
    set(link "${TALVORA_INSTALL_TREE_DIR}/Resources/${ARG_DESTINATION}/${ARG_NAME}")
    install(CODE "include(\"${CMAKE_SOURCE_DIR}/cmake/TalvoraInstallSteps.cmake\")
talvora_install_link(\"${ARG_TARGET}\" \"${link}\")" COMPONENT console)
    file(REAL_PATH "${ARG_TARGET}" real)
    install(FILES "${real}" DESTINATION "Resources/${ARG_DESTINATION}" RENAME "${ARG_NAME}"
        COMPONENT release_archive EXCLUDE_FROM_ALL)
endfunction()
