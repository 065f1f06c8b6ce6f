# add_module(NAME SOURCES ... LINKS ...): a library whose headers are included as "folder/file.h".
# Every listed .cpp file brings its header along; only headers that stand alone are listed.
function(add_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
    add_library(${name} STATIC ${arg_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..)
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
endfunction()

# add_tool(NAME SOURCES ... LINKS ...): an executable in bin/ that is not part of the product.
function(add_tool name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
endfunction()

# add_program(NAME ICON FILE SOURCES ... LINKS ...): one of the programs that operators get. FILE is
# the picture in graphics/ that Windows shows for the program file.
function(add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "ICON" "")
    add_tool(${name} ${arg_UNPARSED_ARGUMENTS})
    set_target_properties(${name} PROPERTIES WIN32_EXECUTABLE ON)
    if(WIN32)
        if(NOT arg_ICON)
            message(WARNING "The program ${name} has no ICON.")
        else()
            set(resource ${CMAKE_CURRENT_BINARY_DIR}/${name}.rc)
            file(CONFIGURE OUTPUT ${resource} CONTENT "1 ICON \"${PROJECT_SOURCE_DIR}/graphics/${arg_ICON}\"\n")
            target_sources(${name} PRIVATE ${resource})
        endif()
    endif()
    install(TARGETS ${name})
endfunction()

# add_desk_test(NAME SCREEN LIBRARY ...): like add_unit_test, but run on a virtual screen of the size
# SCREEN ("1024x768") with a window manager, alone, so that real mouse events meet only its windows.
function(add_desk_test name screen)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    set(target ${folder}_${name}_test)
    add_executable(${target} ${name}_test.cpp)
    target_link_libraries(${target} PRIVATE test_support ${ARGN})
    add_test(NAME ${folder}/${name}
        COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tests/e2e/on_desk.py ${screen} $<TARGET_FILE:${target}>)
    set_tests_properties(${folder}/${name} PROPERTIES RUN_SERIAL TRUE TIMEOUT 300 ENVIRONMENT
        "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/leaks.supp:print_suppressions=0")
endfunction()

# add_unit_test(NAME LIBRARY ...): builds and registers NAME_test.cpp as the test "folder/NAME".
function(add_unit_test name)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    set(target ${folder}_${name}_test)
    add_executable(${target} ${name}_test.cpp)
    target_link_libraries(${target} PRIVATE test_support ${ARGN})
    add_test(NAME ${folder}/${name} COMMAND ${target})
    set_tests_properties(${folder}/${name} PROPERTIES ENVIRONMENT
        "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/leaks.supp:print_suppressions=0")
endfunction()
