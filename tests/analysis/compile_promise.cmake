# The compile promise of veldorc --check against Free Pascal (skipped without fpc).
if(TARGET veldorc)
  add_test(NAME analysis_compile_promise
           COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/compile_promise.sh
                   $<TARGET_FILE:veldorc> ${PROJECT_SOURCE_DIR})
  set_tests_properties(analysis_compile_promise PROPERTIES SKIP_RETURN_CODE 77 LABELS pascal)
endif()
