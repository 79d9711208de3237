# veldorc --check end to end: analysis_tests runs the built program, so it is built first.
if(TARGET analysis_tests AND TARGET veldorc)
  add_dependencies(analysis_tests veldorc)
endif()
