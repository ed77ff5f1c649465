# kalko_sources(VAR dir...): the portable .cpp files of the given source
# folders, without the platform edge (*_win32.cpp and win32/ folders).
function(kalko_sources var)
  set(found)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND found ${files})
  endforeach()
  list(FILTER found EXCLUDE REGEX "(_win32\\.cpp|/win32/.*)$")
  set(${var} ${found} PARENT_SCOPE)
endfunction()

# kalko_win32_sources(VAR dir...): the platform edge of the given folders.
function(kalko_win32_sources var)
  set(found)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND found ${files})
  endforeach()
  list(FILTER found INCLUDE REGEX "(_win32\\.cpp|/win32/.*)$")
  set(${var} ${found} PARENT_SCOPE)
endfunction()
