# Build-wide switches shared by every layer of the project.

option(TAVRIK_SANITIZE "Build everything (JUCE included) with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(TAVRIK_BUILD_TESTS "Build the GoogleTest suite" ON)
option(TAVRIK_BUILD_BENCH "Build the Google Benchmark targets" ON)

if(TAVRIK_SANITIZE)
    # Applied globally so that the plug-in bundles, the JUCE modules and the
    # test executables share one instrumented runtime.
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# Optional libFuzzer targets (tests/processor): clang only, with everything
# instrumented for coverage. Not part of the CTest suite.
option(TAVRIK_LIBFUZZER "Build the libFuzzer targets (needs clang)" OFF)

if(TAVRIK_LIBFUZZER)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "TAVRIK_LIBFUZZER needs clang (e.g. CXX=clang++ CC=clang)")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Our own code is held to warnings-as-errors; JUCE's module sources are not.
set(TAVRIK_STRICT_WARNINGS -Wall -Wextra -Werror)

function(tavrik_strict_target target)
    target_compile_options(${target} PRIVATE ${TAVRIK_STRICT_WARNINGS})
endfunction()

# For targets that also compile JUCE module sources: only the listed files of
# ours get the strict flags. Source properties are seen only by targets of the
# directory that sets them, so a layer that adds sources to a target defined
# elsewhere (the shared plug-in target) names it: TARGET <target>.
function(tavrik_strict_sources)
    cmake_parse_arguments(arg "" "TARGET" "" ${ARGN})
    if(arg_TARGET)
        set_source_files_properties(${arg_UNPARSED_ARGUMENTS} TARGET_DIRECTORY ${arg_TARGET}
                                    PROPERTIES COMPILE_OPTIONS "${TAVRIK_STRICT_WARNINGS}")
    else()
        set_source_files_properties(${arg_UNPARSED_ARGUMENTS} PROPERTIES COMPILE_OPTIONS "${TAVRIK_STRICT_WARNINGS}")
    endif()
endfunction()
