# Test executables that link the shared plug-in code target (Tavrik).
#
#   tavrik_add_plugin_test(<name> [NO_BUNDLE_RESOURCES] [PRIVATE_DISPLAY] <sources>...)
#
# A plug-in program (TavrikPluginProgram.cmake: Tavrik's JUCE configuration,
# a folder of its own with the bundle resources in <folder>/Resources unless
# NO_BUNDLE_RESOURCES) that runs under a JUCE message manager
# (tests/support/JuceTestMain.cpp) and is registered with CTest through
# gtest_discover_tests, run from its own folder. With PRIVATE_DISPLAY every
# test process opens its windows on an X server of its own
# (tests/support/TavrikPrivateDisplay.h), so that window tests running at the
# same time cannot take each other's keyboard focus.
include(GoogleTest)
include(TavrikPluginProgram)

function(tavrik_add_plugin_test name)
    cmake_parse_arguments(arg "NO_BUNDLE_RESOURCES;PRIVATE_DISPLAY" "" "" ${ARGN})
    set(program_options)
    if(arg_NO_BUNDLE_RESOURCES)
        list(APPEND program_options NO_BUNDLE_RESOURCES)
    endif()
    tavrik_add_plugin_program(${name} ${program_options} ${arg_UNPARSED_ARGUMENTS}
                              "${PROJECT_SOURCE_DIR}/tests/support/JuceTestMain.cpp")
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests/support")
    target_link_libraries(${name} PRIVATE GTest::gtest)

    set(test_environment)
    if(arg_PRIVATE_DISPLAY)
        set(test_environment ENVIRONMENT TAVRIK_PRIVATE_DISPLAY=1)
    endif()

    gtest_discover_tests(${name}
        WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/${name}"
        DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT 600 ${test_environment})
endfunction()

# Lets a test program count heap allocations, mutex locks and output of the
# calling thread (tests/support/RealtimeCounter.h): it replaces the global
# allocation functions, watches the standard C++ streams, and wraps the C
# allocator, pthread_mutex_lock and the C output calls at link time.
function(tavrik_count_realtime_calls target)
    target_sources(${target} PRIVATE "${PROJECT_SOURCE_DIR}/tests/support/RealtimeCounter.cpp")
    target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/tests/support")
    target_link_options(${target} PRIVATE
        -Wl,--wrap=malloc -Wl,--wrap=calloc -Wl,--wrap=realloc -Wl,--wrap=posix_memalign
        -Wl,--wrap=pthread_mutex_lock
        -Wl,--wrap=write -Wl,--wrap=writev -Wl,--wrap=fwrite -Wl,--wrap=fputs -Wl,--wrap=puts
        -Wl,--wrap=fputc -Wl,--wrap=putchar -Wl,--wrap=printf -Wl,--wrap=fprintf
        -Wl,--wrap=vprintf -Wl,--wrap=vfprintf -Wl,--wrap=fflush)
endfunction()
