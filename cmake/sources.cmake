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

# kalko_own_headers(target name [PUBLIC|PRIVATE]): the target sees the
# headers of src/<name> as "<name>/...", through a folder that holds just a
# link to src/<name>, and no other folder of src/.
function(kalko_own_headers target name)
  set(scope PUBLIC)
  if(ARGN)
    set(scope ${ARGN})
  endif()
  set(include_dir ${CMAKE_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${include_dir})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${name} ${include_dir}/${name} SYMBOLIC)
  target_include_directories(${target} ${scope} ${include_dir})
endfunction()

# kalko_layer(name [below...]): the folder src/<name> as the library
# kalko_<name>, linking the layers below it. Each layer sees only its own
# headers and those of the layers it links, so an include that points back up
# fails to build.
function(kalko_layer name)
  kalko_sources(sources src/${name})
  add_library(kalko_${name} STATIC ${sources})
  kalko_own_headers(kalko_${name} ${name})
  foreach(below IN LISTS ARGN)
    target_link_libraries(kalko_${name} PUBLIC kalko_${below})
  endforeach()
endfunction()
