add_compile_options(-Wall -Wextra -Werror -Wnon-virtual-dtor -Wimplicit-fallthrough -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports impossible overlaps inside std::string's own code (GCC bug 105329).
  add_compile_options(-Wno-restrict)
  # Several times faster than the default linker on the many test programs.
  add_link_options(-fuse-ld=gold)
else()
  # Clang reports a deprecated call inside libstdc++'s own stable sort.
  add_compile_options(-Wno-deprecated-declarations)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
