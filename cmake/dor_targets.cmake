# Sources of a subsystem are gathered by folder, so that parallel work on
# different concepts never edits the same list.
#
#   dor_core_library(name folder [DEPENDS ...])   every .cpp under folder, except
#                                                  fenetres/ (windows) and main*.cpp
#   dor_gui_library(name folder [DEPENDS ...])    every .cpp under a fenetres/ folder of folder
function(dor_core_library nom dossier)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dossier}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/fenetres/")
  list(FILTER sources EXCLUDE REGEX "/main[^/]*\\.cpp$")
  if(sources)
    add_library(${nom} STATIC ${sources})
    target_link_libraries(${nom} PUBLIC ${ARG_DEPENDS})
  else()
    add_library(${nom} INTERFACE)
    target_link_libraries(${nom} INTERFACE ${ARG_DEPENDS})
  endif()
endfunction()

function(dor_gui_library nom dossier)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dossier}/*.cpp ${CMAKE_SOURCE_DIR}/${dossier}/*.h)
  list(FILTER sources INCLUDE REGEX "/fenetres/")
  if(NOT sources)
    add_library(${nom} INTERFACE)
    target_link_libraries(${nom} INTERFACE ${ARG_DEPENDS} Qt6::Widgets Qt6::PrintSupport)
    return()
  endif()
  add_library(${nom} STATIC ${sources})
  set_target_properties(${nom} PROPERTIES AUTOMOC ON)
  target_link_libraries(${nom} PUBLIC ${ARG_DEPENDS} Qt6::Widgets Qt6::PrintSupport)
endfunction()

# One test program per folder of tests/, every test_*.cpp in it; the window
# tests of a folder (its fenetres/ subfolder) are a GUI program of their own.
function(dor_tests nom dossier)
  cmake_parse_arguments(ARG "GUI" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dossier}/test_*.cpp)
  # Window tests (tests/<folder>/fenetres/, tests/platform/qt/) make their own GUI program.
  if(ARG_GUI)
    list(FILTER sources INCLUDE REGEX "/(fenetres|qt)/")
  else()
    list(FILTER sources EXCLUDE REGEX "/(fenetres|qt)/")
  endif()
  if(NOT sources)
    return()
  endif()
  add_executable(${nom} ${sources})
  target_link_libraries(${nom} PRIVATE ${ARG_DEPENDS} dor_prefixe_noyau GTest::gtest GTest::gmock)
  if(ARG_GUI)
    set_target_properties(${nom} PROPERTIES AUTOMOC ON)
    target_link_libraries(${nom} PRIVATE Qt6::Widgets dor_test_gui_main)
    gtest_discover_tests(${nom} DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS ${nom})
  else()
    target_link_libraries(${nom} PRIVATE GTest::gtest_main)
    gtest_discover_tests(${nom} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${nom})
  endif()
endfunction()
