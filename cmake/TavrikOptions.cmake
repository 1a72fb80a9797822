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

# Our own code is held to warnings-as-errors; JUCE's module sources are not.
set(TAVRIK_STRICT_WARNINGS -Wall -Wextra -Werror)

function(tavrik_strict_target target)
    target_compile_options(${target} PRIVATE ${TAVRIK_STRICT_WARNINGS})
endfunction()

# For targets that also compile JUCE module sources: only the listed files of
# ours get the strict flags.
function(tavrik_strict_sources)
    set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS "${TAVRIK_STRICT_WARNINGS}")
endfunction()
