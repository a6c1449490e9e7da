# A cold build (CI, a first build) compiles each library as a few large
# files, eight sources in each: the Qt headers, most of a source's compile
# time, are then parsed once for all eight. Builds through a compiler
# launcher (ccache) go file by file, as an edit then recompiles one file.
# Included at the end of the top-level CMakeLists.txt, once every target
# exists. The test programs are one source each and gain nothing.
if(NOT PELLORIN_UNITY_BUILD OR CMAKE_VERSION VERSION_LESS 3.18)
  return()
endif()
# Sources with a file-local tr() in the context of their class (lupdate takes
# the context from the member that calls it): two of them in one batch
# would clash, so they are compiled alone.
set(alone core/xlsxtablewriter.cpp core/tagid.cpp core/registerfile.cpp core/settingspackages.cpp
  scanner/eraseoperation.cpp scanner/settingschange.cpp history/animalregister.cpp
  typing/uinputkeyboard.cpp typing/xtestkeyboard.cpp)
foreach(source ${alone})
  get_filename_component(dir ${source} DIRECTORY)
  set_source_files_properties(${CMAKE_SOURCE_DIR}/${source} DIRECTORY ${CMAKE_SOURCE_DIR}/${dir}
    PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endforeach()
foreach(t pellorin_core pellorin_scanner pellorin_history pellorin_session pellorin_typing
    pellorin_gui pellorin_cli vscanner pellorin_testsupport pellorin_coretestsupport
    pellorin_historytestsupport)
  if(TARGET ${t})
    set_target_properties(${t} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    # GCC takes the sources of a batch for headers and warns of coroutine
    # frames holding types of their file's anonymous namespace, as it would
    # for a header included by several files; each is included once.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${t} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endforeach()
