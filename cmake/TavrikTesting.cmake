# Test executables that link the shared plug-in code target (Tavrik).
#
#   tavrik_add_plugin_test(<name> [NO_BUNDLE_RESOURCES] <sources>...)
#
# A plug-in program (TavrikPluginProgram.cmake: Tavrik's JUCE configuration,
# a folder of its own with the bundle resources in <folder>/Resources unless
# NO_BUNDLE_RESOURCES) that runs under a JUCE message manager
# (tests/support/JuceTestMain.cpp) and is registered with CTest through
# gtest_discover_tests, run from its own folder.
include(GoogleTest)
include(TavrikPluginProgram)

function(tavrik_add_plugin_test name)
    tavrik_add_plugin_program(${name} ${ARGN} "${PROJECT_SOURCE_DIR}/tests/support/JuceTestMain.cpp")
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests/support")
    target_link_libraries(${name} PRIVATE GTest::gtest)

    gtest_discover_tests(${name}
        WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/${name}"
        DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT 600)
endfunction()
