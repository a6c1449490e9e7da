# The man page pellorin-cli.1, made at build time from the built program's
# --help: by help2man when it is installed, else by makeman.cmake alone.
find_program(HELP2MAN_EXECUTABLE help2man)
if(NOT HELP2MAN_EXECUTABLE)
  message(STATUS "help2man not found: pellorin-cli.1 is written from --help without it")
  set(HELP2MAN_EXECUTABLE "")
endif()
set(PELLORIN_CLI_MAN ${CMAKE_CURRENT_BINARY_DIR}/pellorin-cli.1)
add_custom_command(
  OUTPUT ${PELLORIN_CLI_MAN}
  COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:pellorin-cli> -DOUT=${PELLORIN_CLI_MAN}
          -DHELP2MAN=${HELP2MAN_EXECUTABLE} -DVERSION=${PROJECT_VERSION}
          -P ${CMAKE_CURRENT_SOURCE_DIR}/makeman.cmake
  DEPENDS pellorin-cli ${CMAKE_CURRENT_SOURCE_DIR}/makeman.cmake
  COMMENT "Writing the man page pellorin-cli.1"
  VERBATIM)
add_custom_target(pellorin-cli-man ALL DEPENDS ${PELLORIN_CLI_MAN})
