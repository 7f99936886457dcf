# Compiler settings shared by every target of the project, and the test helper.

if(CORVANE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# What every test and every build step that runs a program of the project gets in its environment.
# Under the sanitizers a leak fails the run; the suppressions name only allocations that Qt and the
# system libraries make for themselves and keep until the process ends.
set(CORVANE_RUN_ENVIRONMENT QT_QPA_PLATFORM=offscreen UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1)
if(CORVANE_SANITIZE)
    list(APPEND CORVANE_RUN_ENVIRONMENT ASAN_OPTIONS=detect_leaks=1
         LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp:print_suppressions=0)
endif()

# Link-time optimisation with GCC's one-definition-rule checks as errors: two different types or
# functions of one name anywhere in a program fail its link. GCC reports them while it links, so
# the options go to the linker as well as the compiler.
if(CORVANE_LTO)
    include(CheckIPOSupported)
    check_ipo_supported(RESULT corvane_ipo_supported OUTPUT corvane_ipo_output LANGUAGES CXX)
    if(NOT corvane_ipo_supported)
        message(FATAL_ERROR "CORVANE_LTO: the compiler cannot optimise at link time: ${corvane_ipo_output}")
    endif()
    set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ON)
    add_compile_options(-Werror=odr -Werror=lto-type-mismatch)
    add_link_options(-Werror=odr -Werror=lto-type-mismatch)
endif()

function(corvane_set_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(CORVANE_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# corvane_add_library(<name> LOGIC|UI SOURCES <files...> [LINK <libraries...>])
# A LOGIC library links Qt Core only; a UI library links Qt Widgets and the shared window helpers.
function(corvane_add_library name)
    cmake_parse_arguments(L "LOGIC;UI" "" "SOURCES;LINK" ${ARGN})
    add_library(${name} STATIC ${L_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    if(L_LOGIC)
        target_link_libraries(${name} PUBLIC Qt6::Core ${L_LINK})
    else()
        target_link_libraries(${name} PUBLIC Qt6::Widgets Qt6::PrintSupport Qt6::Svg ${L_LINK})
    endif()
    corvane_set_warnings(${name})
endfunction()

# corvane_add_test(NAME <name> SOURCES <files...> LINK <libraries...>)
# Every test runs under CTest on the offscreen platform.
function(corvane_add_test)
    if(NOT BUILD_TESTING)
        return()
    endif()
    cmake_parse_arguments(T "" "NAME" "SOURCES;LINK" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LINK})
    corvane_set_warnings(${T_NAME})
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    set_tests_properties(${T_NAME} PROPERTIES
        ENVIRONMENT "${CORVANE_RUN_ENVIRONMENT};LC_ALL=C.UTF-8"
        TIMEOUT 300)
endfunction()

# corvane_register_tool(<ui library>): links a tool's window library into the program.
function(corvane_register_tool library)
    set(CORVANE_UI_LIBRARIES ${CORVANE_UI_LIBRARIES} ${library} CACHE INTERNAL "")
endfunction()
