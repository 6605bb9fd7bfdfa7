# Renders one manual page with every groff warning on: cmake -DGROFF=... -DPAGE=... -P this.
execute_process(COMMAND ${GROFF} -man -ww -z ${PAGE}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out STREQUAL "" OR NOT err STREQUAL "")
  message(FATAL_ERROR "${PAGE}: groff status ${status}\n${out}${err}")
endif()
