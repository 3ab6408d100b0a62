# Shared settings for every target of our own: warnings, sanitizers, include root.
set(GAME_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wsuggest-override)

function(game_target_options target)
  target_compile_options(${target} PRIVATE ${GAME_WARNINGS})
  if(GAME_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(GAME_SANITIZE)
    # Any finding stops the program, so a test or fuzz run that meets one fails.
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined -fno-sanitize-recover=all)
  endif()
  if(GAME_FUZZ)
    # Coverage for libFuzzer in every library, not only in the fuzz targets themselves.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# game_fuzz(name SOURCES... DEPS ...) : a libFuzzer target (fuzz builds only, see GAME_FUZZ).
function(game_fuzz name)
  if(NOT GAME_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  game_target_options(${name})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_property(GLOBAL APPEND PROPERTY GAME_FUZZ_TARGETS ${name})
endfunction()

# game_library(name SOURCES... [DEPS ...]) : one static library per folder, headers included as "folder/File.h".
function(game_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  target_compile_definitions(${name} PUBLIC GAME_CONTENT_DIR="${GAME_CONTENT_DIR}")
  game_target_options(${name})
endfunction()

# Every test's time-out in seconds, before GAME_TEST_TIMEOUT_SCALE. It only catches a hang: a
# plain build plays a whole battle in under ten seconds even on a loaded machine, the sanitizer
# build (scale 4, so 1200 s) in under three minutes.
set(GAME_TEST_TIMEOUT 300)

# game_scaled_timeout(out seconds) : seconds times GAME_TEST_TIMEOUT_SCALE.
function(game_scaled_timeout out seconds)
  math(EXPR scaled "${seconds} * ${GAME_TEST_TIMEOUT_SCALE}")
  set(${out} ${scaled} PARENT_SCOPE)
endfunction()

# game_test_timeout(test...) : the scaled time-out, for tests added by hand.
function(game_test_timeout)
  game_scaled_timeout(timeout ${GAME_TEST_TIMEOUT})
  set_tests_properties(${ARGN} PROPERTIES TIMEOUT ${timeout})
endfunction()

# game_battle_tests(test...) : the long tests (whole battles) also get a high cost, so that a
# parallel ctest starts them first instead of leaving them for the end of the run.
function(game_battle_tests)
  game_test_timeout(${ARGN})
  set_tests_properties(${ARGN} PROPERTIES COST 1000)
endfunction()

# game_tests(name SOURCES... DEPS ...) : one test executable per folder, each case a ctest test.
function(game_tests name)
  if(NOT GAME_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} engine_testing GTest::gtest GTest::gmock)
  game_target_options(${name})
  # Some cases play whole battles (skirmishes through the HUD, determinism), so under the
  # sanitizers they need the scaled time-out too.
  game_scaled_timeout(timeout ${GAME_TEST_TIMEOUT})
  game_scaled_timeout(discovery 60)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT ${discovery}
                       PROPERTIES TIMEOUT ${timeout} ENVIRONMENT "SDL_VIDEODRIVER=dummy\\;SDL_AUDIODRIVER=dummy")
endfunction()

# game_bench(name SOURCES... DEPS ...) : one Google Benchmark executable (run by hand, not by ctest).
function(game_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark_main)
  game_target_options(${name})
endfunction()
