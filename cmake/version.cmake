# The build's version: the project version and a build number, so that no two
# builds carry the same version. The build number is NORVEX_BUILD_NUMBER from
# the environment when set (read when the tree is configured), else the count
# of commits up to HEAD, else 0.
#
# Sets NORVEX_BUILD_NUMBER, NORVEX_FILE_VERSION (major.minor.patch.build: the
# .exe's version resource, the installer's File table) and NORVEX_MSI_VERSION
# (major.minor.build: Windows Installer compares only three fields, so the
# third carries the number that grows with every build).

set(build "$ENV{NORVEX_BUILD_NUMBER}")
if(build STREQUAL "")
  set(build 0)
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-list --count HEAD
                    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} RESULT_VARIABLE rc
                    OUTPUT_VARIABLE count OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(rc EQUAL 0)
      set(build ${count})
      # A commit moves HEAD or its branch: configure again so the number follows.
      execute_process(COMMAND ${GIT_EXECUTABLE} symbolic-ref -q HEAD
                      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                      OUTPUT_VARIABLE branch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      foreach(ref HEAD ${branch} packed-refs)
        execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --path-format=absolute --git-path ${ref}
                        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(path AND EXISTS "${path}")
          set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${path}")
        endif()
      endforeach()
    endif()
  endif()
endif()

# Windows Installer: major and minor at most 255, the build field at most 65535.
if(NOT build MATCHES "^[0-9]+$" OR build GREATER 65535)
  message(FATAL_ERROR "build number \"${build}\" is not a number from 0 to 65535")
endif()
if(PROJECT_VERSION_MAJOR GREATER 255 OR PROJECT_VERSION_MINOR GREATER 255)
  message(FATAL_ERROR "version ${PROJECT_VERSION}: major and minor must be at most 255")
endif()
set(NORVEX_BUILD_NUMBER ${build})
set(NORVEX_FILE_VERSION
    "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.${build}")
set(NORVEX_MSI_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${build}")
unset(build)
