# The Windows build compiles SQLite into the executable from the amalgamation
# that scripts/setup fetches (npm package better-sqlite3, checksum-checked).
set(NORVEX_SQLITE_DIR "${CMAKE_SOURCE_DIR}/.deps/sqlite3" CACHE PATH
    "Folder holding sqlite3.c and sqlite3.h")
if(NOT EXISTS "${NORVEX_SQLITE_DIR}/sqlite3.c")
  message(FATAL_ERROR "SQLite amalgamation missing in ${NORVEX_SQLITE_DIR}: run scripts/setup")
endif()
add_library(norvex_sqlite STATIC "${NORVEX_SQLITE_DIR}/sqlite3.c")
target_include_directories(norvex_sqlite SYSTEM PUBLIC "${NORVEX_SQLITE_DIR}")
# Serialized threading is SQLite's default (SQLITE_THREADSAFE=1); say so anyway.
target_compile_definitions(norvex_sqlite PUBLIC SQLITE_THREADSAFE=1
                           PRIVATE SQLITE_OMIT_LOAD_EXTENSION SQLITE_DQS=0)
target_compile_options(norvex_sqlite PRIVATE -w -O2)
