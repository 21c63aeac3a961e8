# The folders under src/ as targets that can include only what they link.

# A set of precompiled headers that several targets reuse.
function(qvhr_add_precompiled name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LINK" ${ARGN})
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Empty.cpp CONTENT "")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${CMAKE_BINARY_DIR}/Empty.cpp)
    target_link_libraries(${name} PRIVATE ${ARG_LINK})
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

set(QVHR_CORE_HEADERS <algorithm> <array> <chrono> <cstdint> <functional> <map> <memory> <optional> <span> <string>
    <vector> <QDateTime> <QDir> <QObject> <QPointer> <QString> <QStringList> <QTimer>)
set(QVHR_WIDGET_HEADERS ${QVHR_CORE_HEADERS} <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QGroupBox>
    <QKeyEvent> <QLabel> <QLineEdit> <QPainter> <QPushButton> <QWidget>)
qvhr_add_precompiled(pch_core HEADERS ${QVHR_CORE_HEADERS} LINK Qt6::Core)
qvhr_add_precompiled(pch_widgets HEADERS ${QVHR_WIDGET_HEADERS} LINK Qt6::Widgets)

# Makes the current folder the target `name`. Its headers are reached as "name/File.h" through a link in a folder
# of their own, so an include of a layer that is not linked does not compile.
function(qvhr_add_layer name)
    cmake_parse_arguments(ARG "SHARED;WIDGETS" "" "LINK" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(ARG_SHARED)
        add_library(${name} SHARED CMakeLists.txt ${sources})
    else()
        add_library(${name} STATIC CMakeLists.txt ${sources})
    endif()
    # Without this a layer would wait for the ones below it to be linked before it compiles.
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF DEFINE_SYMBOL "")
    # moc is otherwise run again only when a file that it knows has changed, and a new header would be passed over.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)

    set(include_root ${CMAKE_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${include_root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_root}/${name} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${include_root})

    target_link_libraries(${name} PUBLIC ${ARG_LINK})
    if(ARG_WIDGETS)
        target_link_libraries(${name} PUBLIC Qt6::Widgets)
        target_precompile_headers(${name} REUSE_FROM pch_widgets)
    else()
        target_link_libraries(${name} PUBLIC Qt6::Core)
        target_precompile_headers(${name} REUSE_FROM pch_core)
    endif()
endfunction()
