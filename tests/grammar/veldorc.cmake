# veldorc end to end: grammar_tests runs the built program, so it is built first.
if(TARGET grammar_tests AND TARGET veldorc)
  add_dependencies(grammar_tests veldorc)
endif()
