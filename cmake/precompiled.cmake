# Precompiled headers for the test programs. Each test parses Qt Test and
# the widget headers of the main window again, which is most of its compile
# time; one precompiled copy shared by all of them cuts a cold build of the
# whole tree (as in CI) by about a sixth. The program's own libraries go
# without: their sources are small, and loading a header image of 100 MB or
# more costs them as much as it saves. Included at the end of the top-level
# CMakeLists.txt, once every target exists.
if(NOT PELLORIN_PCH OR NOT TARGET pellorin_testsupport OR CMAKE_VERSION VERSION_LESS 3.18)
  return()
endif()

target_precompile_headers(pellorin_testsupport PRIVATE
  <QtTest/QtTest>
  <QtWidgets/QApplication>
  <QtWidgets/QLabel>
  <QtWidgets/QMainWindow>
  <QtWidgets/QMessageBox>
  <QtWidgets/QPushButton>
  <QtWidgets/QTableWidget>
  <QtSerialPort/QSerialPort>)

# The tests without widgets share one of their own.
if(TARGET pellorin_coretestsupport)
  target_precompile_headers(pellorin_coretestsupport PRIVATE
    <QtTest/QtTest> <QtSerialPort/QSerialPort>)
endif()

foreach(dir core scanner history gui cli)
  if(dir STREQUAL "gui" OR dir STREQUAL "cli")
    set(support pellorin_testsupport)
  else()
    set(support pellorin_coretestsupport)
  endif()
  if(NOT TARGET ${support})
    continue()
  endif()
  get_property(test_targets DIRECTORY ${CMAKE_SOURCE_DIR}/tests/${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t ${test_targets})
    if(t MATCHES "^tst_")
      target_precompile_headers(${t} REUSE_FROM ${support})
      # A test includes its own moc output, so this file is empty: loading
      # the header image would cost more than the file itself.
      set_source_files_properties(${CMAKE_BINARY_DIR}/tests/${dir}/${t}_autogen/mocs_compilation.cpp
        DIRECTORY ${CMAKE_SOURCE_DIR}/tests/${dir} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
endforeach()
