# Copies the bundle resources into a folder named Resources: the checked-in
# resources/ tree, the generated initial noise spectra (init_states/), the
# user manual when its target exists and, when the artwork target exists, the
# generated artwork. The copy runs on
# every build and replaces the folder, so removed files do not linger.
#
#   tavrik_add_resource_copy(<custom target> <destination folder>)
#
# The destination may contain generator expressions.
set(TAVRIK_COPY_RESOURCES_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/TavrikCopyResources.cmake")

function(tavrik_add_resource_copy target destination)
    set(artwork "")
    if(TARGET tavrik_artwork)
        set(artwork "${TAVRIK_ARTWORK_DIR}")
    endif()

    set(manual "")
    if(TARGET tavrik_manual)
        set(manual "${TAVRIK_MANUAL_PDF}")
    endif()

    add_custom_target(${target} ALL
        COMMAND ${CMAKE_COMMAND}
            "-DDESTINATION=${destination}"
            "-DRESOURCES=${PROJECT_SOURCE_DIR}/resources"
            "-DINITIAL_NOISE=${TAVRIK_INITIAL_NOISE_DIR}"
            "-DARTWORK=${artwork}"
            "-DMANUAL=${manual}"
            -P "${TAVRIK_COPY_RESOURCES_SCRIPT}"
        VERBATIM)
    add_dependencies(${target} tavrik_initial_noise)

    if(TARGET tavrik_artwork)
        add_dependencies(${target} tavrik_artwork)
    endif()

    if(TARGET tavrik_manual)
        add_dependencies(${target} tavrik_manual)
    endif()
endfunction()
