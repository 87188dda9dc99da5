# What keeps the build fast (docs/building.md). Most of a build is gcc parsing the same Qt, Qt Test and
# GoogleTest headers again in every unit. Each kind of unit gets one precompiled header, built once by the
# first target of that kind and reused by the others (their flags match: the same warnings, standard and
# sanitizers; definitions that differ, such as QTR_SOURCE_DIR, appear in none of these headers). CMake
# adds -Winvalid-pch, which -Werror turns into a build error when a header silently stops being used.
option(QTR_PCH "Precompile the Qt, Qt Test and GoogleTest headers" ON)

set(QTR_PCH_STD_HEADERS
  <algorithm> <cstdint> <functional> <map> <memory> <optional> <string> <string_view> <utility> <vector>
  <QByteArray> <QList> <QObject> <QString> <QStringList> <QTimer> <QVariant>)
set(QTR_PCH_GUI_HEADERS ${QTR_PCH_STD_HEADERS}
  <QAbstractItemView> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QFormLayout> <QFrame> <QGridLayout>
  <QGroupBox> <QHBoxLayout> <QHeaderView> <QLabel> <QLineEdit> <QPlainTextEdit> <QPushButton>
  <QStandardItemModel> <QStatusBar> <QTreeView> <QTreeWidget> <QVBoxLayout> <QWidget>)
set(QTR_PCH_QTEST_HEADERS ${QTR_PCH_GUI_HEADERS} <QTemporaryDir> <QTest>)
set(QTR_PCH_GTEST_HEADERS ${QTR_PCH_STD_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)

# qtr_precompile(TARGET KIND): KIND is GUI (Qt Widgets), QTEST (Qt Test) or GTEST. The core's units are
# light: loading a header image of 100 MB and more would cost them more than it saves.
function(qtr_precompile target kind)
  if(NOT QTR_PCH)
    return()
  endif()
  get_property(owner GLOBAL PROPERTY QTR_PCH_OWNER_${kind})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${QTR_PCH_${kind}_HEADERS})
    set_property(GLOBAL PROPERTY QTR_PCH_OWNER_${kind} ${target})
  endif()
  # A test's moc output is included by its own source: the generated collection is empty and would only
  # pay for loading the header. A library's collection holds its mocs and keeps the header.
  if(kind STREQUAL "GUI")
    return()
  endif()
  get_target_property(autogen_dir ${target} AUTOGEN_BUILD_DIR)
  if(NOT autogen_dir)
    get_target_property(binary_dir ${target} BINARY_DIR)
    set(autogen_dir ${binary_dir}/${target}_autogen)
  endif()
  set_source_files_properties(${autogen_dir}/mocs_compilation.cpp TARGET_DIRECTORY ${target}
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# qtr_unity(TARGET): the target's units are compiled in batches of eight, so that headers are parsed, and
# the inline functions and templates they use compiled, once per batch rather than once per unit. The
# batches are written here rather than by CMake's unity build, whose batch files include every unit by its
# absolute path: these include them relative to the source folder (on every unit's include path), so that
# a clone in another folder finds the batches in the compiler cache. A unit compiles alone when it has
# definitions or options of its own, or SKIP_UNITY_BUILD_INCLUSION; call this after the target's sources
# and their properties are set.
option(QTR_UNITY "Compile the units of a target in batches" ON)
set(QTR_UNITY_BATCH_SIZE 8)
function(qtr_unity target)
  if(NOT QTR_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(batch)
  set(count 0)
  set(index 0)
  foreach(src IN LISTS sources)
    cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY ${source_dir} NORMALIZE OUTPUT_VARIABLE path)
    cmake_path(IS_PREFIX CMAKE_SOURCE_DIR ${path} NORMALIZE inside)
    cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${path} NORMALIZE generated)
    if(NOT path MATCHES "\\.cpp$" OR NOT inside OR generated)
      continue()
    endif()
    set(alone FALSE)
    foreach(property IN ITEMS SKIP_UNITY_BUILD_INCLUSION COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FLAGS
                              INCLUDE_DIRECTORIES HEADER_FILE_ONLY GENERATED)
      get_source_file_property(value ${path} TARGET_DIRECTORY ${target} ${property})
      if(value)
        set(alone TRUE)
      endif()
    endforeach()
    if(alone)
      continue()
    endif()
    cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE relative)
    string(APPEND batch "#include \"${relative}\"\n")
    set_source_files_properties(${path} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
    math(EXPR count "${count} + 1")
    if(count EQUAL QTR_UNITY_BATCH_SIZE)
      _qtr_write_batch(${target} ${binary_dir} ${index} "${batch}")
      math(EXPR index "${index} + 1")
      set(batch)
      set(count 0)
    endif()
  endforeach()
  if(count GREATER 0)
    _qtr_write_batch(${target} ${binary_dir} ${index} "${batch}")
  endif()
  # gcc takes a unit's anonymous namespace for a header's once the unit is included into a batch.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

function(_qtr_write_batch target binary_dir index content)
  set(file ${binary_dir}/${target}_batches/batch_${index}.cpp)
  # Written only when it changes, so that configuring again rebuilds nothing.
  file(CONFIGURE OUTPUT ${file} CONTENT "// Units of ${target} compiled together (cmake/FastBuild.cmake).\n${content}" @ONLY)
  target_sources(${target} PRIVATE ${file})
endfunction()

# ccache, when installed, in its own folder outside the clone (~/.cache/ccache), so that every clone and CI
# on the same machine share it. Paths are taken relative to the clone, and the sloppiness that precompiled
# headers need is set: a hit then serves any clone of the same sources. Depend mode finds the headers in
# the compiler's dependency file: a miss (a cold cache) costs one compiler run, not a preprocessor run too.
find_program(QTR_CCACHE ccache)
option(QTR_USE_CCACHE "Compile through ccache when it is installed" ON)
if(QTR_CCACHE AND QTR_USE_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(QTR_CCACHE_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${QTR_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${QTR_CCACHE_LAUNCHER})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${QTR_CCACHE_LAUNCHER})
endif()

# lld links the test executables (each holds most of the program and its debug information) several
# times faster than the default linker.
find_program(QTR_LLD ld.lld)
option(QTR_USE_LLD "Link with lld when it is installed" ON)
if(QTR_LLD AND QTR_USE_LLD)
  add_link_options(-fuse-ld=lld)
endif()
