# cmake -P: makes the test catalog pellorin_pseudo.qm from a fresh lupdate of
# the sources, every string marked "⟦". lupdate's complaints (a tr() whose
# context it cannot tell, so its string never reaches a translator) go to
# LOG, which a test reads, instead of into every build's output.
# Variables: LUPDATE, LRELEASE, SOURCES_FILE (one source a line), OUT_DIR, LOG.
file(STRINGS ${SOURCES_FILE} sources)
set(ts ${OUT_DIR}/pseudo/pellorin_pseudo.ts)
file(REMOVE ${ts})
file(MAKE_DIRECTORY ${OUT_DIR}/pseudo)
execute_process(COMMAND ${LUPDATE} -locations absolute -no-recursive ${sources} -ts ${ts}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(WRITE ${LOG} "${out}${err}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${out}${err}")
endif()
execute_process(COMMAND ${LRELEASE} -silent -markuntranslated "⟦" ${ts} -qm
  ${OUT_DIR}/pellorin_pseudo.qm RESULT_VARIABLE result ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lrelease failed:\n${err}")
endif()
