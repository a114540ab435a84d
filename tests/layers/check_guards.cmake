# cmake -DSOURCE_DIR=… -P check_guards.cmake
# Fails with every handler of the windows, dialogs and controls that Qt calls
# without Guard::Run: a lambda connected to a signal must hand its whole body
# to it, so that no exception reaches Qt's event loop. Connections to Qt's
# own slots (QEventLoop::quit and the like) are not handlers of ours.
cmake_minimum_required(VERSION 3.25)

set(faults "")
set(globs "")
foreach(dir app check print controls)
  foreach(kind h cpp)
    list(APPEND globs ${SOURCE_DIR}/${dir}/*.${kind})
  endforeach()
endforeach()
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${SOURCE_DIR} ${globs})

set(space "[ \t\r\n]*")
set(lambda_start "\\[[A-Za-z0-9_&=*, ]*\\]${space}(\\([^(){};]*\\)${space})?(mutable${space})?{")
foreach(f IN LISTS files)
  file(READ ${SOURCE_DIR}/${f} rest)
  while(TRUE)
    string(FIND "${rest}" "connect(" at)
    if(at EQUAL -1)
      break()
    endif()
    set(before "")
    if(at GREATER 0)
      math(EXPR prev "${at} - 1")
      string(SUBSTRING "${rest}" ${prev} 1 before)
    endif()
    # The call up to its first semicolon: a lambda's opening brace comes
    # before any semicolon of its body.
    string(SUBSTRING "${rest}" ${at} -1 rest)
    string(FIND "${rest}" ";" end)
    string(SUBSTRING "${rest}" 0 ${end} call)
    string(SUBSTRING "${rest}" 8 -1 rest)
    if(before MATCHES "[A-Za-z0-9_]")
      continue()  # disconnect( and the like
    endif()
    string(REGEX MATCH "${lambda_start}" intro "${call}")
    if(intro STREQUAL "")
      continue()
    endif()
    string(FIND "${call}" "${intro}" lambda_at)
    string(LENGTH "${intro}" intro_length)
    math(EXPR body_at "${lambda_at} + ${intro_length}")
    string(SUBSTRING "${call}" ${body_at} -1 body)
    if(NOT body MATCHES "^${space}Guard::Run\\(")
      string(REGEX REPLACE "\n.*" "" first_line "${call}")
      string(APPEND faults "${f}: handler without Guard::Run: ${first_line}\n")
    endif()
  endwhile()
endforeach()

if(faults)
  message(FATAL_ERROR "Handlers that let exceptions reach Qt's event loop:\n${faults}")
endif()
message(STATUS "every connected handler of the windows runs through Guard::Run")
