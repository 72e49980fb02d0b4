# Helpers shared by the folders' CMakeLists.

# mw_sources(OUT DIR [EXCLUDE names...]): the .cpp files of DIR (recursive), without tests.
function(mw_sources out dir)
  cmake_parse_arguments(A "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE all CONFIGURE_DEPENDS "${dir}/*.cpp")
  set(result)
  foreach(f IN LISTS all)
    get_filename_component(name "${f}" NAME)
    if(name MATCHES "_test\\.cpp$")
      continue()
    endif()
    if(name IN_LIST A_EXCLUDE)
      continue()
    endif()
    list(APPEND result "${f}")
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# mw_tests(NAME DIR LIBS...): one GoogleTest program from every *_test.cpp below DIR, with
# MW_SOURCE_DIR defined.
function(mw_tests name dir)
  if(MW_FUZZ)
    return()
  endif()
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS "${dir}/*_test.cpp")
  if(NOT tests)
    return()
  endif()
  add_executable(${name} ${tests})
  target_link_libraries(${name} PRIVATE ${ARGN} mw_test_main GTest::gtest GTest::gmock)
  # Tests may read the sample project and other files from the source tree.
  target_compile_definitions(${name} PRIVATE MW_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# mw_library(NAME SOURCES... DEPS deps...): a static library over the sources, or an
# interface library while a folder has none yet.
function(mw_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  if(A_SOURCES)
    add_library(${name} STATIC ${A_SOURCES})
    target_link_libraries(${name} PUBLIC ${A_DEPS})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${A_DEPS})
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
  endif()
endfunction()

# mw_existing(OUT DIR names...): those of the named files that exist in DIR.
function(mw_existing out dir)
  set(result)
  foreach(n IN LISTS ARGN)
    if(EXISTS ${dir}/${n})
      list(APPEND result ${dir}/${n})
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()
