# Common compile settings, test and program helpers for every folder of the suite.

add_library(tralvi_options INTERFACE)
target_compile_options(tralvi_options INTERFACE -Wall -Wextra -Wpedantic)
target_compile_definitions(tralvi_options INTERFACE QT_NO_KEYWORDS)
if(TRALVI_WERROR)
  target_compile_options(tralvi_options INTERFACE -Werror)
endif()
if(TRALVI_SANITIZE)
  target_compile_options(tralvi_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                  -fno-sanitize-recover=undefined)
  target_link_options(tralvi_options INTERFACE -fsanitize=address,undefined)
endif()

# The screens the window tests run on: the smallest one usual in schools and a common wide one.
set(TRALVI_SCREEN_SIZES 1024x768 1920x1080)
set(TRALVI_SCREEN_FILES ${CMAKE_CURRENT_LIST_DIR}/../shared/testsupport/data)

# The kinds of tests, each a CTest label (`ctest -L window`). -L takes a regular expression,
# and "vascorel2" holds "core": `ctest -L '^core$'` runs the core kind alone.
#   core      rules and files, without windows
#   window    real windows driven by keys, clicks and timers, in the test's process
#   screens   windows laid out and grabbed on each screen of TRALVI_SCREEN_SIZES
#   endtoend  the whole program in one process, from its start to its way out
#   process   the real program's executable run as a process
#   display   on a real X display that the test starts for itself
#   cups      real prints through CUPS, or the system without it
#   fuzz      random inputs checked against a model, beside the fuzz targets
set(TRALVI_TEST_KINDS core window screens endtoend process display cups fuzz)

# A test's limit. Tests wait for states, not times, so this only stops one that hangs: it is
# generous, as a machine whose cores are all busy elsewhere runs a test several times slower.
set(TRALVI_TEST_TIMEOUT 900)

# The program whose folder this is: the tests declared in it and below it are labelled with
# its name (see tralvi_add_program).
define_property(DIRECTORY PROPERTY TRALVI_PROGRAM INHERITED)

# tralvi_add_test(<name> KIND <kinds...> SOURCES <files...> LIBS <targets...>
#                 [PROGRAM <target>] [SCREENS] [MOUNTS])
# One Qt Test executable, run by CTest under the offscreen platform.
# KIND: one or more of TRALVI_TEST_KINDS. The test's labels are its kinds and its program: the
# program of its folder, or for a folder without one the folder's name (platform, shared,
# printpreview); so `ctest -L lacunetto` runs one program's tests. A test of a program is named
# tst_<program>_<what>.
# PROGRAM: the test links tralvi_testsupport and sees the program's folder, as the build lays
# it out, as TRALVI_PROGRAM_FOLDER (for ProgramEnvironment), and its executable as
# TRALVI_PROGRAM_FILE (for RealProgram).
# SCREENS: the test runs once on each screen of TRALVI_SCREEN_SIZES, as <name>_<size>.
# MOUNTS: the test runs in a user and mount namespace of its own, where it may mount small
# and read-only file systems (SmallFileSystem, ReadOnlyMount) whoever runs it.
function(tralvi_add_test name)
  cmake_parse_arguments(T "SCREENS;MOUNTS" "PROGRAM" "KIND;SOURCES;LIBS" ${ARGN})
  if(NOT T_KIND)
    message(FATAL_ERROR "tralvi_add_test(${name}): KIND is missing (${TRALVI_TEST_KINDS})")
  endif()
  foreach(kind ${T_KIND})
    if(NOT kind IN_LIST TRALVI_TEST_KINDS)
      message(FATAL_ERROR "tralvi_add_test(${name}): no kind ${kind} (${TRALVI_TEST_KINDS})")
    endif()
  endforeach()
  get_property(program DIRECTORY PROPERTY TRALVI_PROGRAM)
  if(program)
    if(NOT name MATCHES "^tst_${program}_")
      message(FATAL_ERROR
        "tralvi_add_test(${name}): a test of ${program} is named tst_${program}_<what>")
    endif()
  else()
    file(RELATIVE_PATH here ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "/.*" "" program "${here}")
  endif()
  set(labels ${program} ${T_KIND})
  if(T_SCREENS)
    list(APPEND labels screens)
  endif()
  list(REMOVE_DUPLICATES labels)

  qt_add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE Qt6::Test tralvi_options ${T_LIBS})
  if(T_PROGRAM)
    target_link_libraries(${name} PRIVATE tralvi_testsupport)
    target_compile_definitions(${name} PRIVATE
      TRALVI_PROGRAM_FOLDER="$<TARGET_FILE_DIR:${T_PROGRAM}>"
      TRALVI_PROGRAM_FILE="$<TARGET_FILE:${T_PROGRAM}>")
    add_dependencies(${name} ${T_PROGRAM})
  endif()
  # Fixtures lie in <folder>/tests/data, whether the test is declared in <folder> or in tests/.
  get_filename_component(here ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  if(here STREQUAL "tests")
    set(data_dir ${CMAKE_CURRENT_SOURCE_DIR}/data)
  else()
    set(data_dir ${CMAKE_CURRENT_SOURCE_DIR}/tests/data)
  endif()
  # Qt Test ends a test function that runs past its own limit (5 minutes): it is given the
  # test's limit, so that one slow function on a busy machine is not ended before its test.
  math(EXPR function_ms "${TRALVI_TEST_TIMEOUT} * 1000")
  set(environment
    "ASAN_OPTIONS=detect_leaks=0;TRALVI_TEST_DATA=${data_dir};QTEST_FUNCTION_TIMEOUT=${function_ms}")
  set(command ${name})
  if(T_MOUNTS)
    set(command unshare --user --map-root-user --mount $<TARGET_FILE:${name}>)
  endif()
  # Prints through CUPS go to one queue, and a test picks out its own jobs there by title: two
  # such tests never run at once.
  set(lock "")
  if("cups" IN_LIST T_KIND)
    set(lock cups)
  endif()
  # A real program on an X server of its own takes a few cores while it starts: only a few such
  # tests run at once (the slots of "displays" in the resource file that ./run-tests gives
  # CTest), so that a busy machine slows them down rather than starving them.
  set(groups "")
  if("process" IN_LIST T_KIND OR "display" IN_LIST T_KIND)
    set(groups "displays:1")
  endif()
  # Kept for further runs of the same executable (tralvi_add_screen_run).
  set_target_properties(${name} PROPERTIES TRALVI_TEST_COMMAND "${command}"
    TRALVI_TEST_ENVIRONMENT "${environment}" TRALVI_TEST_LABELS "${labels}"
    TRALVI_TEST_LOCK "${lock}" TRALVI_TEST_GROUPS "${groups}")
  if(T_SCREENS)
    foreach(size ${TRALVI_SCREEN_SIZES})
      tralvi_add_screen_run(${name} ${size} ${TRALVI_SCREEN_FILES}/screen-${size}.json)
    endforeach()
  else()
    add_test(NAME ${name} COMMAND ${command})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${TRALVI_TEST_TIMEOUT} LABELS "${labels}"
      RESOURCE_LOCK "${lock}" ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${environment}")
    if(groups)
      set_tests_properties(${name} PROPERTIES RESOURCE_GROUPS "${groups}")
    endif()
  endif()
endfunction()

# tralvi_add_screen_run(<test> <size> <screen file> [ARGS <arguments...>])
# A run of the executable of tralvi_add_test(<test> ...), as <test>_<size>, on the offscreen
# screen that <screen file> describes, with the test's labels and environment.
function(tralvi_add_screen_run test size screen_file)
  cmake_parse_arguments(R "" "" "ARGS" ${ARGN})
  get_target_property(command ${test} TRALVI_TEST_COMMAND)
  get_target_property(environment ${test} TRALVI_TEST_ENVIRONMENT)
  get_target_property(labels ${test} TRALVI_TEST_LABELS)
  get_target_property(lock ${test} TRALVI_TEST_LOCK)
  get_target_property(groups ${test} TRALVI_TEST_GROUPS)
  add_test(NAME ${test}_${size} COMMAND ${command} ${R_ARGS})
  set_tests_properties(${test}_${size} PROPERTIES TIMEOUT ${TRALVI_TEST_TIMEOUT} LABELS
    "${labels}" RESOURCE_LOCK "${lock}" ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen:configfile=${screen_file};${environment}")
  if(groups)
    set_tests_properties(${test}_${size} PROPERTIES RESOURCE_GROUPS "${groups}")
  endif()
endfunction()

# tralvi_add_program(<target> <folder> SOURCES <files...> LIBS <targets...> [DATA <dir>] [SOUND]
#                    [MUSIC])
# The executable lands in build/.../programs/<folder>/ with its run-time files beside it.
# SOUND: a program that plays wave sounds gets the sound plug-in beside it.
# MUSIC: a program that plays MIDI music gets the synthesiser plug-in beside it.
function(tralvi_add_program target folder)
  cmake_parse_arguments(P "SOUND;MUSIC" "DATA" "SOURCES;LIBS" ${ARGN})
  qt_add_executable(${target} ${P_SOURCES})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                        ${CMAKE_BINARY_DIR}/programs/${folder})
  target_link_libraries(${target} PRIVATE tralvi_options ${P_LIBS})
  # The tests declared after it in this folder and below it carry the program's name.
  set_property(DIRECTORY PROPERTY TRALVI_PROGRAM ${folder})
  if(P_DATA)
    tralvi_add_program_files(${target} ${P_DATA} .)
  endif()
  if(P_SOUND)
    tralvi_add_plugin(${target} tralvi_sound ${TRALVI_SOUND_PLUGIN})
  endif()
  if(P_MUSIC)
    tralvi_add_plugin(${target} tralvi_music ${TRALVI_MUSIC_PLUGIN})
  endif()
endfunction()

# tralvi_add_plugin(<program> <plug-in target> <file name>)
# Copies the plug-in beside the program, and again whenever the plug-in changes.
function(tralvi_add_plugin target plugin name)
  get_target_property(folder ${target} RUNTIME_OUTPUT_DIRECTORY)
  add_custom_command(OUTPUT ${folder}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${plugin}> ${folder}/${name}
    DEPENDS ${plugin})
  add_custom_target(${target}_${plugin} ALL DEPENDS ${folder}/${name})
  add_dependencies(${target} ${target}_${plugin})
endfunction()

# tralvi_add_program_files(<target> <dir> <subfolder>)
# Copies every file under <dir> into <subfolder> of the program's folder at build time, so a
# program can carry run-time files that git keeps once elsewhere (the praise and error sounds).
function(tralvi_add_program_files target dir subfolder)
  get_target_property(out ${target} RUNTIME_OUTPUT_DIRECTORY)
  cmake_path(APPEND out ${subfolder} OUTPUT_VARIABLE out)
  cmake_path(NORMAL_PATH out)
  string(REGEX REPLACE "/+$" "" out "${out}")
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${dir} ${dir}/*)
  set(copied)
  foreach(f ${files})
    add_custom_command(OUTPUT ${out}/${f}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${dir}/${f} ${out}/${f}
      DEPENDS ${dir}/${f})
    list(APPEND copied ${out}/${f})
  endforeach()
  string(MAKE_C_IDENTIFIER "${target}_data_${subfolder}" data_target)
  add_custom_target(${data_target} ALL DEPENDS ${copied})
  add_dependencies(${target} ${data_target})
endfunction()

# tralvi_add_fuzzer(<name> SOURCES <files...> LIBS <targets...>)
# A libFuzzer target in build/.../fuzz/, built only with TRALVI_FUZZ under clang.
if(TRALVI_FUZZ)
  add_custom_target(fuzzers)
endif()
function(tralvi_add_fuzzer name)
  if(NOT TRALVI_FUZZ)
    return()
  endif()
  cmake_parse_arguments(F "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${F_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  add_dependencies(fuzzers ${name})
endfunction()
