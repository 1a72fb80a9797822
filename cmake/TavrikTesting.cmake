# Test executables that link the shared plug-in code target (Tavrik).
#
#   tavrik_add_plugin_test(<name> <sources>...)
#
# The test sees the same JUCE configuration as the plug-in (Tavrik's include
# directories and compile definitions, the way JUCE's own format wrappers pick
# them up), runs under a JUCE message manager (tests/support/JuceTestMain.cpp),
# finds a Resources folder next to itself in a folder of its own (copied on every build, as in a
# bundle), and is registered with CTest through gtest_discover_tests.
include(GoogleTest)
include(TavrikResources)

function(tavrik_add_plugin_test name)
    add_executable(${name} ${ARGN} "${PROJECT_SOURCE_DIR}/tests/support/JuceTestMain.cpp")
    target_include_directories(${name} PRIVATE
        $<TARGET_PROPERTY:Tavrik,INCLUDE_DIRECTORIES>
        "${PROJECT_SOURCE_DIR}/tests/support")
    target_compile_definitions(${name} PRIVATE $<TARGET_PROPERTY:Tavrik,COMPILE_DEFINITIONS>)
    target_link_libraries(${name} PRIVATE Tavrik GTest::gtest)
    tavrik_strict_target(${name})

    # Each test program gets a folder of its own, so that parallel builds
    # never copy two Resources folders into one place.
    set(folder "${CMAKE_CURRENT_BINARY_DIR}/${name}")
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${folder}")
    tavrik_add_resource_copy(${name}_Resources "${folder}/Resources")
    add_dependencies(${name} ${name}_Resources)

    gtest_discover_tests(${name}
        WORKING_DIRECTORY "${folder}"
        DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT 600)
endfunction()
