# Sets `result` to the sources in `folder` and its sub-folders.
function(tavolin_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Makes the folder `name` the library tavolin_<name>. It can reach only the libraries given after its name.
function(tavolin_layer name)
  tavolin_sources(sources ${CMAKE_CURRENT_SOURCE_DIR}/${name})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$|/office/ooxml/")
  add_library(tavolin_${name} STATIC ${sources})
  target_link_libraries(tavolin_${name} PUBLIC ${ARGN})
endfunction()
