# Precompiled headers: the standard library, Qt's widgets and GoogleTest are
# parsed once per build, not once per unit. Each kind of target reuses one
# precompiled header made by a small target of its own, so that the header
# is compiled once for every target with the same flags.
#
# GCC takes a precompiled header only when it was made with the same macros
# and code-model flags (-fPIC comes with Qt) as the unit: so the kind of a
# target follows what it links, and a header's maker links the same. A
# mismatch is reported (-Winvalid-pch, an error with warnings as errors).
# QtTest stays out: its headers read QT_TESTCASE_BUILDDIR, which differs
# from one test folder to the next.

set(_welkor_pch_std
  <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory>
  <optional> <stdexcept> <string> <string_view> <utility> <vector>)
set(_welkor_pch_qt
  <QApplication> <QCheckBox> <QComboBox> <QDir> <QFile> <QGroupBox> <QImage>
  <QLabel> <QLineEdit> <QPainter> <QPlainTextEdit> <QPointer> <QPushButton>
  <QString> <QTemporaryDir> <QTimer> <QWidget>)
set(_welkor_pch_gtest <gtest/gtest.h> <gmock/gmock.h>)

# Makes the target that owns the precompiled header of one kind.
function(_welkor_pch_maker name)
  cmake_parse_arguments(P "" "" "HEADERS;LIBS" ${ARGN})
  set(anchor ${CMAKE_BINARY_DIR}/pch/${name}.cpp)
  file(CONFIGURE OUTPUT ${anchor} CONTENT "// The precompiled header's own unit.\n")
  add_library(${name} OBJECT ${anchor})
  target_link_libraries(${name} PRIVATE ${P_LIBS})
  target_precompile_headers(${name} PRIVATE ${P_HEADERS})
endfunction()

# What a target's units are compiled with comes from what it links, through
# the public links of those; $<LINK_ONLY:…> carries no compile flags.
function(_welkor_compile_links target out)
  set(seen)
  set(queue ${target})
  set(first TRUE)
  while(queue)
    list(POP_FRONT queue t)
    if(NOT TARGET ${t})
      continue()
    endif()
    get_target_property(aliased ${t} ALIASED_TARGET)
    if(aliased)
      set(t ${aliased})
    endif()
    set(libs)
    if(first)
      get_target_property(libs ${t} LINK_LIBRARIES)
      set(first FALSE)
    endif()
    get_target_property(ilibs ${t} INTERFACE_LINK_LIBRARIES)
    foreach(lib IN LISTS libs ilibs)
      if(lib MATCHES "^\\$<" OR lib STREQUAL "" OR lib MATCHES "-NOTFOUND$" OR lib IN_LIST seen)
        continue()
      endif()
      list(APPEND seen ${lib})
      list(APPEND queue ${lib})
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(_welkor_targets_in dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _welkor_targets_in(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Gives every compiled target of the project the precompiled header of its
# kind: Qt widgets with GoogleTest, Qt widgets, GoogleTest, the standard
# library alone. A target that links part of Qt without its widgets gets
# none (its macros differ from every maker's).
function(welkor_precompile_headers)
  find_package(Qt6 REQUIRED COMPONENTS Widgets)
  _welkor_pch_maker(welkor_pch_std HEADERS ${_welkor_pch_std})
  _welkor_pch_maker(welkor_pch_qt HEADERS ${_welkor_pch_std} ${_welkor_pch_qt} LIBS Qt6::Widgets)
  if(TARGET GTest::gtest)
    _welkor_pch_maker(welkor_pch_gtest HEADERS ${_welkor_pch_std} ${_welkor_pch_gtest}
                      LIBS GTest::gtest GTest::gmock)
    _welkor_pch_maker(welkor_pch_qtgtest HEADERS ${_welkor_pch_std} ${_welkor_pch_qt} ${_welkor_pch_gtest}
                      LIBS Qt6::Widgets GTest::gtest GTest::gmock)
  endif()
  _welkor_targets_in(${CMAKE_SOURCE_DIR} all)
  foreach(t IN LISTS all)
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$"
       OR t MATCHES "^welkor_pch_")
      continue()
    endif()
    get_target_property(own ${t} PRECOMPILE_HEADERS)
    get_target_property(reuse ${t} PRECOMPILE_HEADERS_REUSE_FROM)
    get_target_property(off ${t} DISABLE_PRECOMPILE_HEADERS)
    if(own OR reuse OR off)
      continue()
    endif()
    _welkor_compile_links(${t} links)
    set(qt FALSE)
    set(widgets FALSE)
    set(gtest FALSE)
    foreach(lib IN LISTS links)
      if(lib MATCHES "^Qt[0-9]*::")
        set(qt TRUE)
      endif()
      if(lib MATCHES "^Qt[0-9]*::Widgets$")
        set(widgets TRUE)
      endif()
      if(lib MATCHES "^GTest::")
        set(gtest TRUE)
      endif()
    endforeach()
    if(widgets AND gtest)
      set(maker welkor_pch_qtgtest)
    elseif(widgets)
      set(maker welkor_pch_qt)
    elseif(qt)
      continue()
    elseif(gtest)
      set(maker welkor_pch_gtest)
    else()
      set(maker welkor_pch_std)
    endif()
    if(TARGET ${maker})
      target_precompile_headers(${t} REUSE_FROM ${maker})
    endif()
  endforeach()
endfunction()
