# Precompiled Qt headers, compiled once per build and reused by every
# component target (library, tests, gallery states) instead of parsing the Qt
# headers again in each of the thousand sources.
#
# There are three flavours, one per set of Qt modules a target sees when it
# compiles: Core, Gui (Core and Gui) and Widgets (Core, Gui and Widgets). A
# flavour's header is compiled with only its modules' definitions, so that a
# target never sees a module through the header that it does not use itself
# (QTest, for one, pulls in its Gui or Widgets parts by those definitions).
# Which flavour a target gets is decided once the whole tree is read, from the
# Qt modules whose definitions reach it.
#
# TALVORA_PRECOMPILED_HEADERS=OFF builds without them (each source then has to
# include all it uses, which the normal build checks only with them off).

option(TALVORA_PRECOMPILED_HEADERS "Compile the common Qt headers once and reuse them" ON)

# ccache caches a source compiled with a precompiled header only when told
# that the header cannot hide a changed definition or time macro from it, and
# it reads the header's checksum file (below) instead of its binary. The
# header is written just before its users compile, which ccache would take
# for a header that changes during the build. Set for this build's compiles
# only, not in the user's ccache configuration.
if(TALVORA_PRECOMPILED_HEADERS AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        CCACHE_PCH_EXTSUM=true
        ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

set(TALVORA_PCH_CORE_HEADERS
    <QtCore/QByteArray> <QtCore/QCoreApplication> <QtCore/QDateTime> <QtCore/QDebug> <QtCore/QDir>
    <QtCore/QElapsedTimer> <QtCore/QFile> <QtCore/QFileInfo> <QtCore/QHash> <QtCore/QJsonArray>
    <QtCore/QJsonDocument> <QtCore/QJsonObject> <QtCore/QList> <QtCore/QMap> <QtCore/QMetaType>
    <QtCore/QMutex> <QtCore/QObject> <QtCore/QPointer> <QtCore/QRegularExpression> <QtCore/QSet>
    <QtCore/QSettings> <QtCore/QSharedPointer> <QtCore/QString> <QtCore/QStringList> <QtCore/QTemporaryDir>
    <QtCore/QThread> <QtCore/QTimer> <QtCore/QUrl> <QtCore/QVariant>
    <QtNetwork/QNetworkAccessManager> <QtNetwork/QNetworkReply> <QtNetwork/QNetworkRequest>
    <QtTest/QSignalSpy> <QtTest/QTest>
    <algorithm> <functional> <memory>)
set(TALVORA_PCH_GUI_HEADERS ${TALVORA_PCH_CORE_HEADERS}
    <QtGui/QColor> <QtGui/QFont> <QtGui/QFontMetrics> <QtGui/QGuiApplication> <QtGui/QIcon> <QtGui/QImage>
    <QtGui/QKeyEvent> <QtGui/QMouseEvent> <QtGui/QPainter> <QtGui/QPalette> <QtGui/QPixmap> <QtGui/QScreen>
    <QtGui/QTextCursor> <QtGui/QTextDocument>)
set(TALVORA_PCH_WIDGETS_HEADERS ${TALVORA_PCH_GUI_HEADERS}
    <QtWidgets/QApplication> <QtWidgets/QBoxLayout> <QtWidgets/QLabel> <QtWidgets/QLineEdit>
    <QtWidgets/QPushButton> <QtWidgets/QScrollBar> <QtWidgets/QStyleOption> <QtWidgets/QWidget>)

# Users name the header with a plain -include, which the compiler driver turns
# into its precompiled form. (The default spelling passes both paths to the
# compiler proper, where ccache cannot make them relative to the checkout, so
# no two checkouts would share a cached object.)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -include <PCH_HEADER>)
endif()

# The targets that reuse a flavour, collected by the component functions.
function(talvora_precompiled_headers_for target)
    if(TALVORA_PRECOMPILED_HEADERS)
        set_property(GLOBAL APPEND PROPERTY TALVORA_PCH_TARGETS ${target})
        # (A deferred call reads its arguments when it runs: the name goes in now.)
        cmake_language(EVAL CODE "cmake_language(DEFER CALL _talvora_note_imported_links [[${target}]])")
    endif()
endfunction()

# An imported target (a pkg-config module, OpenSSL, a Qt module found in one
# folder only) is seen only in the folder that found it, not where the flavours
# are chosen. At the end of the folder of each collected target, what each of
# its imported links brings (its Qt modules, or OWN_OPTIONS) is noted for the
# choice; the same name noted in several folders keeps the union.
function(_talvora_note_imported_links target)
    get_target_property(links ${target} LINK_LIBRARIES)
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    foreach(item IN LISTS links interface)
        if(NOT item MATCHES "::" OR item MATCHES "^\\$<" OR NOT TARGET ${item})
            continue()
        endif()
        get_target_property(imported ${item} IMPORTED)
        if(NOT imported)
            continue()
        endif()
        _talvora_qt_modules_seen_from("${item}" modules)
        get_property(noted GLOBAL PROPERTY TALVORA_PCH_IMPORTED_${item})
        if("OWN_OPTIONS" IN_LIST noted OR "OWN_OPTIONS" IN_LIST modules)
            set(modules OWN_OPTIONS)
        else()
            list(APPEND modules ${noted})
            list(REMOVE_ITEM modules noted)
            list(REMOVE_DUPLICATES modules)
        endif()
        set_property(GLOBAL PROPERTY TALVORA_PCH_IMPORTED_${item} ${modules} noted)
    endforeach()
endfunction()

# Sets `out` to the Qt modules (Core, Gui, Widgets) whose compile definitions
# reach `target`: through what it links itself, and through what the targets it
# links pass on for compiling (not what they need only for linking). A library
# from outside Qt that brings compile options of its own (-pthread, which a
# precompiled header must match), or may, sets it to "OWN_OPTIONS".
function(_talvora_qt_modules_seen target out)
    get_target_property(links ${target} LINK_LIBRARIES)
    if(NOT links)
        set(links "")
    endif()
    _talvora_qt_modules_seen_from("${links}" seen)
    set(${out} "${seen}" PARENT_SCOPE)
endfunction()

# The same, from a list of link items.
function(_talvora_qt_modules_seen_from links out)
    set(seen "")
    set(visited "")
    set(pending ${links})
    while(pending)
        list(POP_FRONT pending item)
        if(item MATCHES "^\\$<" OR item IN_LIST visited)
            continue()
        endif()
        if(NOT TARGET ${item})
            # An imported target that only its own folder sees: what it brings
            # was noted there; if not, it is unknown here.
            if(item MATCHES "::")
                get_property(noted GLOBAL PROPERTY TALVORA_PCH_IMPORTED_${item})
                if(NOT noted OR "OWN_OPTIONS" IN_LIST noted)
                    set(${out} OWN_OPTIONS PARENT_SCOPE)
                    return()
                endif()
                list(REMOVE_ITEM noted noted)
                list(APPEND seen ${noted})
                list(APPEND visited ${item})
            endif()
            continue()
        endif()
        list(APPEND visited ${item})
        foreach(module Core Gui Widgets)
            if(item STREQUAL "Qt6::${module}" OR item STREQUAL "Qt::${module}")
                list(APPEND seen ${module})
            endif()
        endforeach()
        get_target_property(options ${item} INTERFACE_COMPILE_OPTIONS)
        if(options AND NOT item MATCHES "^Qt6?::")
            set(${out} OWN_OPTIONS PARENT_SCOPE)
            return()
        endif()
        get_target_property(type ${item} TYPE)
        if(type STREQUAL "INTERFACE_LIBRARY" OR type MATCHES "LIBRARY$" OR type STREQUAL "UNKNOWN_LIBRARY")
            get_target_property(next ${item} INTERFACE_LINK_LIBRARIES)
            if(next)
                list(APPEND pending ${next})
            endif()
        endif()
    endwhile()
    list(REMOVE_DUPLICATES seen)
    set(${out} "${seen}" PARENT_SCOPE)
endfunction()

# The target that compiles one flavour's header, and the checksum ccache reads
# instead of the header's binary (which holds this build folder's paths, so
# that two checkouts of the same tree would never share a cached object).
function(_talvora_precompiled_headers_host flavour)
    set(host talvora_pch_${flavour})
    if(TARGET ${host})
        return()
    endif()
    set(dir "${CMAKE_CURRENT_BINARY_DIR}")
    set(source "${dir}/talvora_pch/${flavour}.cpp")
    file(WRITE "${source}" "// The precompiled Qt headers of the ${flavour} flavour are built with this target.\n")
    add_library(${host} STATIC "${source}")
    set_target_properties(${host} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF UNITY_BUILD OFF)
    if(flavour STREQUAL "widgets")
        set(module Widgets)
    elseif(flavour STREQUAL "gui")
        set(module Gui)
    else()
        set(module Core)
    endif()
    string(TOUPPER "${flavour}" list)
    set(headers ${TALVORA_PCH_${list}_HEADERS})
    target_link_libraries(${host} PRIVATE Qt6::${module})
    # Network and Test are seen for their headers only: their definitions would
    # differ from a user's (the test build folder) or not be there at all.
    target_include_directories(${host} PRIVATE
        $<TARGET_PROPERTY:Qt6::Network,INTERFACE_INCLUDE_DIRECTORIES>
        $<TARGET_PROPERTY:Qt6::Test,INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_definitions(${host} PRIVATE QT_MESSAGELOGCONTEXT)
    target_compile_options(${host} PRIVATE ${TALVORA_WARNINGS})
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        # Without a time stamp, the same headers give the same binary.
        target_compile_options(${host} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
    endif()
    target_precompile_headers(${host} PRIVATE ${headers})

    set(pch "${dir}/CMakeFiles/${host}.dir/cmake_pch.hxx.pch")
    set(inputs "${dir}/talvora_pch/${flavour}.inputs")
    string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
    file(GENERATE OUTPUT "${inputs}" CONTENT
"compiler ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}
flags ${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}} $<TARGET_PROPERTY:${host},COMPILE_OPTIONS>
definitions $<TARGET_PROPERTY:${host},COMPILE_DEFINITIONS> $<TARGET_PROPERTY:Qt6::${module},INTERFACE_COMPILE_DEFINITIONS>
standard ${CMAKE_CXX_STANDARD} $<TARGET_PROPERTY:${host},POSITION_INDEPENDENT_CODE>
headers ${headers}
")
    add_custom_command(OUTPUT "${pch}.sum"
        COMMAND "${Python3_EXECUTABLE}" "${PROJECT_SOURCE_DIR}/cmake/pch_checksum.py" "${pch}" "${inputs}" "${CMAKE_MAKE_PROGRAM}"
        DEPENDS "${pch}" "${inputs}" "${PROJECT_SOURCE_DIR}/cmake/pch_checksum.py"
        COMMENT "Checksum of the ${flavour} precompiled headers")
    add_custom_target(${host}_sum DEPENDS "${pch}.sum")
    add_dependencies(${host}_sum ${host})
endfunction()

# Called once the whole tree is read: every collected target reuses the flavour
# of the Qt modules it sees; a target that sees no Qt module compiles as before.
function(talvora_apply_precompiled_headers)
    get_property(targets GLOBAL PROPERTY TALVORA_PCH_TARGETS)
    foreach(target ${targets})
        _talvora_qt_modules_seen(${target} modules)
        if("Widgets" IN_LIST modules)
            set(flavour widgets)
        elseif("Gui" IN_LIST modules)
            set(flavour gui)
        elseif("Core" IN_LIST modules)
            set(flavour core)
        else()
            continue()
        endif()
        _talvora_precompiled_headers_host(${flavour})
        target_precompile_headers(${target} REUSE_FROM talvora_pch_${flavour})
        add_dependencies(${target} talvora_pch_${flavour}_sum)
    endforeach()
endfunction()
