# Compile policy shared by every target of the program.
add_library(tirsel_policy INTERFACE)
target_compile_features(tirsel_policy INTERFACE cxx_std_20)
target_compile_options(tirsel_policy INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic -Werror -Wno-error=deprecated-declarations>
  $<$<CXX_COMPILER_ID:MSVC>:/W4 /WX /utf-8 /permissive->
  # GCC 12 at -O3 reports overlapping copies inside std::string that cannot
  # happen (its bug 105329); keep the warning visible but not fatal.
  $<$<CXX_COMPILER_ID:GNU>:-Wno-error=restrict>)
target_compile_definitions(tirsel_policy INTERFACE
  QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY
  QT_NO_URL_CAST_FROM_STRING QT_USE_QSTRINGBUILDER)
target_include_directories(tirsel_policy INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})

# An area of the program (platform, core, app, masterdata, ...) builds two
# static libraries: tirsel_<area> with its logic, which never links Qt Widgets,
# and tirsel_<area>_ui with its windows. Feature folders add their files with
# tirsel_sources(). A TIRSEL_LOGIC_ONLY build makes the logic libraries alone,
# without Qt Widgets (CI builds it so that logic cannot come to need widgets);
# lines that only concern a window library go inside if(NOT TIRSEL_LOGIC_ONLY).
# An area with no window yet says NO_WINDOWS: its window library is then only
# a name that carries the logic library.
function(tirsel_area area)
  cmake_parse_arguments(ARG "NO_WINDOWS" "" "DEPENDS;UI_DEPENDS" ${ARGN})
  add_library(tirsel_${area} STATIC)
  target_link_libraries(tirsel_${area} PUBLIC tirsel_policy Qt6::Core ${ARG_DEPENDS})
  if(NOT TIRSEL_LOGIC_ONLY AND ARG_NO_WINDOWS)
    add_library(tirsel_${area}_ui INTERFACE)
    target_link_libraries(tirsel_${area}_ui INTERFACE tirsel_${area} Qt6::Widgets ${ARG_UI_DEPENDS})
  elseif(NOT TIRSEL_LOGIC_ONLY)
    add_library(tirsel_${area}_ui STATIC)
    target_link_libraries(tirsel_${area}_ui PUBLIC tirsel_${area} Qt6::Widgets ${ARG_UI_DEPENDS})
  endif()
  set_property(GLOBAL APPEND PROPERTY TIRSEL_AREAS ${area})
endfunction()

# tirsel_sources(<area> [LOGIC files...] [UI files...])
function(tirsel_sources area)
  cmake_parse_arguments(ARG "" "" "LOGIC;UI" ${ARGN})
  if(ARG_LOGIC)
    target_sources(tirsel_${area} PRIVATE ${ARG_LOGIC})
  endif()
  if(ARG_UI AND NOT TIRSEL_LOGIC_ONLY)
    target_sources(tirsel_${area}_ui PRIVATE ${ARG_UI})
  endif()
endfunction()

# One test executable per area, sharing one main and one environment helper.
# Registers the tests of `target` with CTest, each in the test environment.
function(tirsel_discover_tests target)
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    # One value per property: the discovery passes a list on as separate
    # words. The test main sets the platform and the time zone itself.
    PROPERTIES ENVIRONMENT "TIRSEL_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# Registers the tests of `target` that `filter` picks (a GoogleTest filter) once
# more, as "es_ES.<test>", run under the users' own locale: the C library then
# writes numbers with a decimal comma, which no file of ours may depend on.
function(tirsel_discover_tests_es target filter)
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    TEST_PREFIX "es_ES."
    TEST_FILTER "${filter}"
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    # One value per property: the discovery passes a list on as separate
    # words. The test main sets the platform and the time zone itself.
    PROPERTIES ENVIRONMENT "LC_ALL=es_ES.UTF-8" ENVIRONMENT_MODIFICATION "LANG=set:es_ES.UTF-8")
endfunction()

function(tirsel_test_area area)
  add_executable(tirsel_${area}_tests)
  target_link_libraries(tirsel_${area}_tests PRIVATE tirsel_testsupport tirsel_${area}_ui ${ARGN})
  tirsel_discover_tests(tirsel_${area}_tests)
endfunction()

function(tirsel_test_sources area)
  target_sources(tirsel_${area}_tests PRIVATE ${ARGN})
endfunction()
