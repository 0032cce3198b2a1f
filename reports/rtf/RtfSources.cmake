# The RTF reader's sources, shared by spaltrix_core and the standalone fuzz build.
set(SPALTRIX_RTF_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/RtfCodePages.cpp ${CMAKE_CURRENT_LIST_DIR}/RtfCodePages.h
    ${CMAKE_CURRENT_LIST_DIR}/RtfContent.cpp ${CMAKE_CURRENT_LIST_DIR}/RtfContent.h
    ${CMAKE_CURRENT_LIST_DIR}/RtfCursorSink.cpp ${CMAKE_CURRENT_LIST_DIR}/RtfCursorSink.h
    ${CMAKE_CURRENT_LIST_DIR}/RtfHeaderTables.cpp ${CMAKE_CURRENT_LIST_DIR}/RtfHeaderTables.h
    ${CMAKE_CURRENT_LIST_DIR}/RtfKeywords.cpp ${CMAKE_CURRENT_LIST_DIR}/RtfKeywords.h
    ${CMAKE_CURRENT_LIST_DIR}/RtfParser.cpp ${CMAKE_CURRENT_LIST_DIR}/RtfParser.h
    ${CMAKE_CURRENT_LIST_DIR}/RtfPicture.cpp ${CMAKE_CURRENT_LIST_DIR}/RtfPicture.h
    ${CMAKE_CURRENT_LIST_DIR}/RtfReader.cpp ${CMAKE_CURRENT_LIST_DIR}/RtfReader.h
    ${CMAKE_CURRENT_LIST_DIR}/RtfSink.h
    ${CMAKE_CURRENT_LIST_DIR}/RtfState.cpp ${CMAKE_CURRENT_LIST_DIR}/RtfState.h
    ${CMAKE_CURRENT_LIST_DIR}/RtfTable.cpp ${CMAKE_CURRENT_LIST_DIR}/RtfTable.h
    ${CMAKE_CURRENT_LIST_DIR}/RtfTokenizer.cpp ${CMAKE_CURRENT_LIST_DIR}/RtfTokenizer.h
)
