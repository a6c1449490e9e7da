# Precompiled headers for the test programs. Each test parses Qt Test and
# the widget headers of the main window again, which is most of its compile
# time; one precompiled copy per test folder, shared by its programs, cuts a
# cold build of the whole tree (as in CI) by about a sixth. The program's own
# libraries go without: their sources are small, and loading a header image
# of 100 MB or more costs them as much as it saves. Included at the end of
# the top-level CMakeLists.txt, once every target exists.
if(NOT PELLORIN_PCH OR NOT TARGET pellorin_coretestsupport OR CMAKE_VERSION VERSION_LESS 3.18)
  return()
endif()

# One copy per folder: Qt 6's Qt Test defines the folder of each test
# (QT_TESTCASE_BUILDDIR, QT_TESTCASE_SOURCEDIR), and a header image made with
# another folder's definitions is not used. The first test of a folder makes
# it, the others reuse it.
set(widget_headers
  <QtTest/QtTest>
  <QtWidgets/QApplication>
  <QtWidgets/QLabel>
  <QtWidgets/QMainWindow>
  <QtWidgets/QMessageBox>
  <QtWidgets/QPushButton>
  <QtWidgets/QTableWidget>
  <QtSerialPort/QSerialPort>)
# The tests without widgets.
set(core_headers <QtTest/QtTest> <QtSerialPort/QSerialPort>)

foreach(dir core scanner history gui cli)
  if(dir STREQUAL "gui" OR dir STREQUAL "cli")
    if(NOT TARGET pellorin_gui)
      continue() # built without the window
    endif()
    set(headers ${widget_headers})
  else()
    set(headers ${core_headers})
  endif()
  set(donor "")
  get_property(test_targets DIRECTORY ${CMAKE_SOURCE_DIR}/tests/${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t ${test_targets})
    if(t MATCHES "^tst_")
      if(donor)
        target_precompile_headers(${t} REUSE_FROM ${donor})
      else()
        set(donor ${t})
        target_precompile_headers(${t} PRIVATE ${headers})
      endif()
      # A test includes its own moc output, so this file is empty: loading
      # the header image would cost more than the file itself.
      set_source_files_properties(${CMAKE_BINARY_DIR}/tests/${dir}/${t}_autogen/mocs_compilation.cpp
        DIRECTORY ${CMAKE_SOURCE_DIR}/tests/${dir} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
endforeach()
