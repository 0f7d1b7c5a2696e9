# Rewrites the golden move list from the current search:
#   cmake -DBESTMOVE=<bestmove> -DPOSITIONS=<positions file> -DGOLDEN=<golden file> -P this
# The file is replaced only when the search went through.
execute_process(COMMAND ${BESTMOVE} --all ${POSITIONS}
                OUTPUT_FILE ${GOLDEN}.new
                RESULT_VARIABLE resultat)
if(NOT resultat EQUAL 0)
  file(REMOVE ${GOLDEN}.new)
  message(FATAL_ERROR "bestmove failed (${resultat}); ${GOLDEN} is unchanged.")
endif()
file(RENAME ${GOLDEN}.new ${GOLDEN})
message(STATUS "Recorded ${GOLDEN}: review the difference with git diff before committing.")
