# Every target's moc runs through cmake/moc_own_headers.sh.in, which leaves
# the compiler's implicit include folders out of what moc reads (the script
# says why). Set once the whole tree is read, on every target that runs moc.

set(TALVORA_MOC_SKIPPED_INCLUDES "")
foreach(dir IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
    # Quoted for the shell's case pattern: each folder exactly, not those below it.
    string(REPLACE "'" "'\\''" dir "${dir}")
    list(APPEND TALVORA_MOC_SKIPPED_INCLUDES "'-I${dir}'")
endforeach()

if(TALVORA_MOC_SKIPPED_INCLUDES)
    list(JOIN TALVORA_MOC_SKIPPED_INCLUDES " | " TALVORA_MOC_SKIPPED_INCLUDES)
    get_target_property(TALVORA_MOC_EXECUTABLE Qt6::moc IMPORTED_LOCATION)
    configure_file("${CMAKE_CURRENT_LIST_DIR}/moc_own_headers.sh.in"
        "${CMAKE_BINARY_DIR}/talvora_moc/moc" @ONLY
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

    function(talvora_moc_own_headers)
        talvora_targets_of_tree(targets)
        foreach(target ${targets})
            get_target_property(automoc ${target} AUTOMOC)
            if(automoc)
                set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE "${CMAKE_BINARY_DIR}/talvora_moc/moc")
            endif()
        endforeach()
    endfunction()
    cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL talvora_moc_own_headers)
endif()
