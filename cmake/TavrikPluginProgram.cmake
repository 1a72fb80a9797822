# Programs (tests and tools) that link the shared plug-in code target (Tavrik).
#
#   tavrik_add_plugin_program(<name> [NO_BUNDLE_RESOURCES] <sources>...)
#
# The program sees the same JUCE configuration as the plug-in (Tavrik's
# include directories and compile definitions, the way JUCE's own format
# wrappers pick them up) and is built into a folder of its own,
# <current binary dir>/<name>. GetResourceFile resolves "./Resources/..."
# against the program's folder, so by default the build copies the bundle
# resources (as in a bundle) into <folder>/Resources on every build; with
# NO_BUNDLE_RESOURCES the folder is left to the caller (for example for
# synthetic artwork written by a test's own generator).
include(TavrikResources)

function(tavrik_add_plugin_program name)
    cmake_parse_arguments(arg "NO_BUNDLE_RESOURCES" "" "" ${ARGN})

    add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
    target_include_directories(${name} PRIVATE $<TARGET_PROPERTY:Tavrik,INCLUDE_DIRECTORIES>)
    target_compile_definitions(${name} PRIVATE $<TARGET_PROPERTY:Tavrik,COMPILE_DEFINITIONS>)
    target_link_libraries(${name} PRIVATE Tavrik)
    tavrik_strict_target(${name})

    # A folder per program, so that parallel builds never copy two Resources
    # folders into one place.
    set(folder "${CMAKE_CURRENT_BINARY_DIR}/${name}")
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${folder}")

    if(NOT arg_NO_BUNDLE_RESOURCES)
        tavrik_add_resource_copy(${name}_Resources "${folder}/Resources")
        add_dependencies(${name} ${name}_Resources)
    endif()
endfunction()
