# Compiler settings shared by every target of the project, and the test helper.

if(CORVANE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

function(corvane_set_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(CORVANE_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# corvane_add_test(NAME <name> SOURCES <files...> [GUI])
# A logic test links the logic library only; a GUI test links the windows too.
# Every test runs on the offscreen platform.
function(corvane_add_test)
    if(NOT BUILD_TESTING)
        return()
    endif()
    cmake_parse_arguments(T "GUI" "NAME" "SOURCES" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    if(T_GUI)
        target_link_libraries(${T_NAME} PRIVATE corvane_ui Qt6::Test)
    else()
        target_link_libraries(${T_NAME} PRIVATE corvane_logic Qt6::Test)
    endif()
    corvane_set_warnings(${T_NAME})
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    set_tests_properties(${T_NAME} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;LC_ALL=C.UTF-8"
        TIMEOUT 300)
endfunction()
