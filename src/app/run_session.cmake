# Runs PROGRAM --script SCRIPT with drive C: in WORK (fresh, holding a copy of SAMPLE in
# C:\SAMPLE) and compares what it prints with the file EXPECTED.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/SAMPLE)
file(COPY ${SAMPLE}/ DESTINATION ${WORK}/SAMPLE)
set(ENV{MENDWRIGHT_ROOT} ${WORK})
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND ${PROGRAM} --script ${SCRIPT}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors
                TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ended with ${status}:\n${errors}\n${output}")
endif()
file(READ ${EXPECTED} expected)
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "output differs from ${EXPECTED}:\n${output}\n${errors}")
endif()
