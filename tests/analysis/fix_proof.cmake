# The quick fixes proved on a small random corpus (bench/fixes/prove.sh runs thousands).
find_package(Python3 COMPONENTS Interpreter QUIET)
if(TARGET fix_proof AND Python3_Interpreter_FOUND)
  add_test(NAME analysis_fix_proof
           COMMAND sh -c "dir=$(mktemp -d) && \"$0\" \"$1\" 40 7 \"$dir\" && \"$2\" --goal 90 \"$dir\"/*.GRM; s=$?; rm -rf \"$dir\"; exit $s"
                   ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/bench/fixes/fix_grammars.py $<TARGET_FILE:fix_proof>)
  set_tests_properties(analysis_fix_proof PROPERTIES LABELS unit)
endif()
