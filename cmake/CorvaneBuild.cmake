# Compiler settings shared by every target of the project, and the test helper.

if(CORVANE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# Fuzzing with libFuzzer, which only clang has: all code is instrumented for it and runs under
# AddressSanitizer and UndefinedBehaviorSanitizer, and every finding stops the run. Qt's own
# assertions stay on (a Debug build), optimised a little so that the fuzzers run fast.
if(CORVANE_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "CORVANE_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++), not ${CMAKE_CXX_COMPILER_ID}")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer -O1)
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

# Precompiled Qt headers. Parsing Qt's headers is most of the work of compiling a source file, so
# four small targets precompile them once per build and every library and test reuses one of them:
# logic libraries (Qt Core), window libraries (Qt Widgets), and the tests of each, which pull in the
# whole of Qt Core through QtTest. A reused header must have been made with the same compiler
# options and macros; when it was not, GCC says so (-Winvalid-pch), and -Werror makes that an error.
# QtTest itself stays out (see below).
option(CORVANE_PCH "Precompile the Qt headers that most sources include" ON)
set(CORVANE_PCH_CORE_HEADERS
    <QByteArray> <QCoreApplication> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QObject>
    <QRegularExpression> <QString> <QStringList> <QStringView> <QVarLengthArray>)
set(CORVANE_PCH_WIDGETS_HEADERS
    <QAction> <QApplication> <QCheckBox> <QClipboard> <QCloseEvent> <QComboBox> <QGroupBox>
    <QHBoxLayout> <QHeaderView> <QIcon> <QKeyEvent> <QLabel> <QLineEdit> <QListWidget> <QMdiArea>
    <QMdiSubWindow> <QMenu> <QMessageBox> <QPainter> <QPlainTextEdit> <QPointer> <QPushButton>
    <QScrollBar> <QTableView> <QTextEdit> <QTimer> <QVBoxLayout> <QWidget>)
if(CORVANE_PCH)
    # ccache caches compilations that use a precompiled header only when told to be sloppy about it.
    if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache$")
        set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
            CCACHE_SLOPPINESS=pch_defines,time_macros
            ${CMAKE_CXX_COMPILER_LAUNCHER})
    endif()
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/corvane_pch.cpp
         CONTENT "// The precompiled Qt headers are made for this empty source file.\n")
    function(corvane_add_pch_host name)
        cmake_parse_arguments(H "" "" "LINK;HEADERS" ${ARGN})
        add_library(${name} OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/generated/corvane_pch.cpp)
        target_link_libraries(${name} PRIVATE ${H_LINK})
        set_target_properties(${name} PROPERTIES AUTOMOC OFF)
        target_precompile_headers(${name} PRIVATE ${H_HEADERS})
        corvane_set_warnings(${name})
    endfunction()
    corvane_add_pch_host(corvane_pch_logic LINK Qt6::Core HEADERS ${CORVANE_PCH_CORE_HEADERS})
    corvane_add_pch_host(corvane_pch_ui LINK Qt6::Widgets Qt6::PrintSupport Qt6::Svg
                         HEADERS ${CORVANE_PCH_CORE_HEADERS} ${CORVANE_PCH_WIDGETS_HEADERS})
    # Not linked with Qt Test: its QT_TESTCASE_BUILDDIR differs from test to test, and GCC uses a
    # precompiled header only where every macro it was made with is defined the same way.
    if(BUILD_TESTING)
        corvane_add_pch_host(corvane_pch_logic_test LINK Qt6::Core HEADERS <QtCore/QtCore>)
        corvane_add_pch_host(corvane_pch_ui_test LINK Qt6::Widgets Qt6::PrintSupport Qt6::Svg
                             HEADERS <QtCore/QtCore> ${CORVANE_PCH_WIDGETS_HEADERS})
    endif()
endif()

# corvane_use_pch(<target> <kind>): <target> reuses the precompiled headers of <kind> (logic, ui,
# logic_test or ui_test).
function(corvane_use_pch target kind)
    if(CORVANE_PCH)
        target_precompile_headers(${target} REUSE_FROM corvane_pch_${kind})
    endif()
endfunction()

# corvane_add_library(<name> LOGIC|UI SOURCES <files...> [LINK <libraries...>])
# A LOGIC library links Qt Core only; a UI library links Qt Widgets and the shared window helpers.
function(corvane_add_library name)
    cmake_parse_arguments(L "LOGIC;UI" "" "SOURCES;LINK" ${ARGN})
    add_library(${name} STATIC ${L_SOURCES})
    set_property(GLOBAL APPEND PROPERTY CORVANE_LIBRARIES ${name})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    if(L_LOGIC)
        target_link_libraries(${name} PUBLIC Qt6::Core ${L_LINK})
        set_target_properties(${name} PROPERTIES CORVANE_KIND logic)
    else()
        target_link_libraries(${name} PUBLIC Qt6::Widgets Qt6::PrintSupport Qt6::Svg ${L_LINK})
        set_target_properties(${name} PROPERTIES CORVANE_KIND ui)
    endif()
    get_target_property(kind ${name} CORVANE_KIND)
    corvane_use_pch(${name} ${kind})
    corvane_set_warnings(${name})
endfunction()

# corvane_add_test(NAME <name> SOURCES <files...> LINK <libraries...>)
# Every test runs under CTest on the offscreen platform. With CORVANE_PROGRAM_TESTS_ONLY, only the
# tests in app/, cli/ and packaging/ are made.
function(corvane_add_test)
    if(NOT BUILD_TESTING)
        return()
    endif()
    if(CORVANE_PROGRAM_TESTS_ONLY)
        file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
        if(NOT folder MATCHES "^(app|cli|packaging)/")
            return()
        endif()
    endif()
    cmake_parse_arguments(T "" "NAME" "SOURCES;LINK" ${ARGN})
    # In the optimised build, a test of the whole program links it as one shared library, which is
    # optimised at link time once, instead of repeating that whole-program link for every test.
    if(TARGET corvane_program_for_tests)
        list(TRANSFORM T_LINK REPLACE "^corvane_program$" corvane_program_for_tests)
    endif()
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LINK})
    # A test that links a window library, or Qt's, uses the windows' precompiled headers.
    set(kind logic)
    foreach(library IN LISTS T_LINK)
        if(library MATCHES "^Qt6::(Gui|Widgets)$")
            set(kind ui)
        elseif(TARGET ${library})
            get_target_property(linked_kind ${library} CORVANE_KIND)
            if(linked_kind STREQUAL "ui")
                set(kind ui)
            endif()
        endif()
    endforeach()
    corvane_use_pch(${T_NAME} ${kind}_test)
    # A test includes its own moc output ("tst_x.moc"), which leaves the file that AUTOMOC adds
    # for the rest empty unless the test lists a header of its own. An empty file needs no
    # precompiled headers, and loading them alone costs more CPU time than the rest of its build.
    list(FILTER T_SOURCES INCLUDE REGEX "\\.h$")
    if(CORVANE_PCH AND NOT T_SOURCES)
        set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_autogen/mocs_compilation.cpp
            TARGET_DIRECTORY ${T_NAME} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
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
