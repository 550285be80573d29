# Fails when a translation file holds an entry without a finished translation: lrelease
# only leaves such entries out, so the window would show that text in English.
# Usage: cmake -DTS_FILES="a.ts;b.ts" [-DSTAMP=file] -P check_finished.cmake
set(failed FALSE)
foreach(ts_file IN LISTS TS_FILES)
    file(STRINGS ${ts_file} unfinished REGEX "type=\"unfinished\"")
    list(LENGTH unfinished count)
    if(count GREATER 0)
        message(SEND_ERROR "${ts_file}: ${count} unfinished translation(s); "
                           "translate them (linguist or an editor) and remove type=\"unfinished\"")
        set(failed TRUE)
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "Unfinished translations")
endif()
if(STAMP)
    file(TOUCH ${STAMP})
endif()
