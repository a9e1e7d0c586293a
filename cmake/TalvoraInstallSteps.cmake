# Steps that run while installing, where the prefix is known (see
# TalvoraInstall.cmake): the links to system files and the desktop entry.

# The absolute install prefix (`cmake --install --prefix` takes a relative one too).
function(_talvora_install_prefix out)
    get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
    set(${out} "${prefix}" PARENT_SCOPE)
endfunction()

# Announces a file written by a step (with what it shows) and lists it in the
# install manifest, as the install's own rules do.
macro(_talvora_installed path shown)
    message(STATUS "Installing: ${path}${shown}")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${path}")
    set(CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_MANIFEST_FILES}" PARENT_SCOPE)
endmacro()

# Makes <prefix>/<link> a symbolic link to the absolute path `target`: relative
# where both lie below one top-level folder (so /usr/lib/... reaches
# /usr/share/... as a Debian package's links must), absolute otherwise, so that
# a tree installed in a home folder can be moved and still finds the system's file.
function(talvora_install_link target link)
    _talvora_install_prefix(prefix)
    set(link "${prefix}/${link}")
    get_filename_component(folder "${link}" DIRECTORY)
    string(REGEX MATCH "^/[^/]+" link_top "${link}")
    string(REGEX MATCH "^/[^/]+" target_top "${target}")
    if(link_top STREQUAL target_top)
        file(RELATIVE_PATH value "${folder}" "${target}")
    else()
        set(value "${target}")
    endif()
    set(path "$ENV{DESTDIR}${link}")
    file(MAKE_DIRECTORY "$ENV{DESTDIR}${folder}")
    file(REMOVE "${path}")
    file(CREATE_LINK "${value}" "${path}" SYMBOLIC)
    _talvora_installed("${path}" " -> ${value}")
endfunction()

# Writes <prefix>/<entry> from the template, its Exec and TryExec the
# installed command <prefix>/<command>: in Exec quoted as the desktop entry
# specification asks when the path holds a blank or another reserved character
# (a home folder may), in TryExec, a plain string, with its backslashes escaped.
function(talvora_install_desktop_entry template entry command)
    _talvora_install_prefix(prefix)
    set(exec "${prefix}/${command}")
    string(REPLACE "\\" "\\\\" TALVORA_DESKTOP_TRY_EXEC "${exec}")
    if(NOT exec MATCHES "^[A-Za-z0-9/._+-]+$")
        # Inside the quotes: \ " ` $ take a backslash; the string escape then
        # doubles each backslash, and % stands for itself as %%.
        string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" exec "${exec}")
        string(REPLACE "\\" "\\\\" exec "${exec}")
        string(REPLACE "%" "%%" exec "${exec}")
        set(exec "\"${exec}\"")
    endif()
    set(TALVORA_DESKTOP_EXEC "${exec}")
    set(path "$ENV{DESTDIR}${prefix}/${entry}")
    file(READ "${template}" text)
    string(CONFIGURE "${text}" text @ONLY)
    file(WRITE "${path}" "${text}")
    _talvora_installed("${path}" "")
endfunction()
