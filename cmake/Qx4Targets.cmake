include_guard(GLOBAL)

# Adds each listed folder (relative to the current source folder). A folder without a
# CMakeLists.txt stops the configuration, so a renamed one cannot drop out unnoticed.
macro(qx4_add_subdirectories)
  foreach(_d ${ARGN})
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_d}/CMakeLists.txt)
      message(FATAL_ERROR "qx4_add_subdirectories: ${CMAKE_CURRENT_SOURCE_DIR}/${_d} has no CMakeLists.txt")
    endif()
    add_subdirectory(${_d})
  endforeach()
endmacro()

# qx4_add_library(name SOURCES ... LIBS ...): a static library of ours.
function(qx4_add_library name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_link_libraries(${name} PUBLIC ${A_LIBS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  qx4_warnings(${name})
endfunction()

# qx4_add_gtest(name SOURCES ... LIBS ... [LABELS ...]): a GoogleTest binary run by CTest.
function(qx4_add_gtest name)
  cmake_parse_arguments(A "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gmock qx4testmain)
  qx4_warnings(${name})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 120)
  endif()
  set(_props TIMEOUT ${A_TIMEOUT})
  if(A_LABELS)
    # Several labels reach the discovered tests as one value only with their
    # separators escaped for each list expansion on the way (three levels).
    string(REPLACE ";" [[\\\\\\\\;]] _labels "${A_LABELS}")
    list(APPEND _props LABELS "${_labels}")
  endif()
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES PROPERTIES ${_props})
endfunction()

# qx4_add_fuzzer(name SOURCES ... LIBS ... CORPUS dir [DICT file]):
# with QX4_FUZZ a libFuzzer binary; always a replay binary whose CTest run feeds every corpus file.
function(qx4_add_fuzzer name)
  cmake_parse_arguments(A "" "CORPUS;DICT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name}_replay ${A_SOURCES} ${PROJECT_SOURCE_DIR}/tests/fuzz/ReplayMain.cpp)
  target_link_libraries(${name}_replay PRIVATE ${A_LIBS})
  qx4_warnings(${name}_replay)
  add_test(NAME fuzz_replay.${name} COMMAND ${name}_replay ${A_CORPUS})
  set_tests_properties(fuzz_replay.${name} PROPERTIES LABELS fuzz)
  if(QX4_FUZZ)
    add_executable(${name} ${A_SOURCES})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name} PRIVATE ${A_LIBS})
    set_property(GLOBAL APPEND PROPERTY QX4_FUZZERS "${name}|${A_CORPUS}|${A_DICT}")
  endif()
endfunction()

# qx4_add_benchmark(name SOURCES ... LIBS ...): a Google Benchmark binary (never run by CTest).
function(qx4_add_benchmark name)
  if(NOT TARGET benchmark::benchmark)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} benchmark::benchmark benchmark::benchmark_main)
  qx4_warnings(${name})
endfunction()
