# Copies the bundle resources into a folder named Resources: the checked-in
# resources/ tree, the generated initial noise spectra (init_states/) and,
# when the artwork target exists, the generated artwork. The copy runs on
# every build and replaces the folder, so removed files do not linger.
#
#   tavrik_add_resource_copy(<custom target> <destination folder>)
#
# The destination may contain generator expressions.
function(tavrik_add_resource_copy target destination)
    set(commands
        COMMAND ${CMAKE_COMMAND} -E rm -rf "${destination}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${destination}")

    if(EXISTS "${PROJECT_SOURCE_DIR}/resources")
        list(APPEND commands
            COMMAND ${CMAKE_COMMAND} -E copy_directory "${PROJECT_SOURCE_DIR}/resources" "${destination}")
    endif()

    list(APPEND commands
        COMMAND ${CMAKE_COMMAND} -E copy_directory "${TAVRIK_INITIAL_NOISE_DIR}" "${destination}/init_states")

    if(TARGET tavrik_artwork)
        list(APPEND commands
            COMMAND ${CMAKE_COMMAND} -E copy_directory "${TAVRIK_ARTWORK_DIR}" "${destination}")
    endif()

    add_custom_target(${target} ALL ${commands} VERBATIM)
    add_dependencies(${target} tavrik_initial_noise)

    if(TARGET tavrik_artwork)
        add_dependencies(${target} tavrik_artwork)
    endif()
endfunction()
