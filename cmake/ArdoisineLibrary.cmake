# ardoisine_library(NAME [QT] [DEPS target...] [SUBDIRS folder...])
# Builds a static library from every .cpp/.h of the current folder and of its SUBDIRS. QT turns
# on moc for Qt classes. Only the current folder is an include directory: a header of a
# subfolder is included with its folder ("board/ClsPlateau.h").
function(ardoisine_library name)
  cmake_parse_arguments(ARG "QT" "" "DEPS;SUBDIRS" ${ARGN})
  set(patterns ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(folder IN LISTS ARG_SUBDIRS)
    list(APPEND patterns ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp
         ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${patterns})
  if(NOT sources)
    # A layer with no code yet still takes part in the dependency chain.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES AUTOMOC ${ARG_QT} LINKER_LANGUAGE CXX)
endfunction()

# ardoisine_test(NAME DIR DEPS...)
# One GoogleTest program per test folder; each test case is a CTest test.
function(ardoisine_test name)
  cmake_parse_arguments(ARG "QT" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest)
  # A folder whose tests need a Qt application object brings its own main.cpp.
  if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_compile_definitions(${name} PRIVATE
    ARDOISINE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  set_target_properties(${name} PROPERTIES AUTOMOC ${ARG_QT})
  if(ARG_QT)
    # Listing the tests makes an application object, which needs a display, and CTest lists
    # them (the discovery) outside the tests' environment: the program is started with the
    # offscreen platform for its listing as for its tests, so that CTest runs without a display.
    set(sans_ecran ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${sans_ecran}")
    add_test(NAME ${name}.ListedWithoutADisplay
             COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                     --unset=QT_QPA_PLATFORM ${sans_ecran} $<TARGET_FILE:${name}>
                     --gtest_list_tests)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
