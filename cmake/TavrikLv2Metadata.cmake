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
