# The LV2 bundle's description (dsp.ttl) is written by JUCE's LV2 helper after
# the plug-in is linked. The helper always describes the maker with an e-mail
# address, and with no address configured it writes an empty one
# ("foaf:mbox <>"), which LV2 tools show as the maker's address. The plug-in
# has no address to give, so the statement is taken out again; the maker keeps
# its name and homepage.
#
#   tavrik_tidy_lv2_metadata(<LV2 plug-in target>)
#
# The command runs after JUCE's own post-build step, in the order CMake keeps
# for post-build commands of one target.
set(TAVRIK_TIDY_LV2_METADATA_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/TavrikTidyLv2Metadata.cmake")

function(tavrik_tidy_lv2_metadata target)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND}
            "-DTTL=$<TARGET_FILE_DIR:${target}>/dsp.ttl"
            -P "${TAVRIK_TIDY_LV2_METADATA_SCRIPT}"
        VERBATIM)
endfunction()

# The same LV2 helper, run with a home folder inside the build tree.
#
#   tavrik_add_lv2_metadata_helper()
#
# To describe the plug-in the helper loads it and constructs its processor
# and editor, and the editor creates the user's preset folder and copies the
# factory bank into it. Run with the builder's home, a build would write into
# the builder's Documents. JUCE defines its helper target only when none of
# that name exists, so this one, defined before juce_add_plugin, takes its
# place: JUCE's own helper program, with a start-up step
# (formats/Lv2MetadataHome.cpp) that points HOME into the build tree before
# the plug-in is loaded.
function(tavrik_add_lv2_metadata_helper)
    if(TARGET juce_lv2_helper)
        return()
    endif()

    get_target_property(module_path juce::juce_audio_plugin_client INTERFACE_JUCE_MODULE_PATH)
    add_executable(juce_lv2_helper
        "${module_path}/juce_audio_plugin_client/LV2/juce_LV2TurtleDumpProgram.cpp"
        "${PROJECT_SOURCE_DIR}/formats/Lv2MetadataHome.cpp")
    add_executable(juce::juce_lv2_helper ALIAS juce_lv2_helper)
    target_compile_features(juce_lv2_helper PRIVATE cxx_std_17)
    target_compile_definitions(juce_lv2_helper PRIVATE
        TAVRIK_LV2_METADATA_HOME="${CMAKE_BINARY_DIR}/lv2-metadata-home")
    set_target_properties(juce_lv2_helper PROPERTIES BUILD_WITH_INSTALL_RPATH ON)
    set(THREADS_PREFER_PTHREAD_FLAG ON)
    find_package(Threads REQUIRED)
    target_link_libraries(juce_lv2_helper PRIVATE ${CMAKE_DL_LIBS} Threads::Threads)
endfunction()
