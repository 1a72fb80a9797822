# Build-time script behind tavrik_add_resource_copy (TavrikResources.cmake):
# replaces DESTINATION with the bundle resources. Run with
#   cmake -DDESTINATION=... -DRESOURCES=... -DINITIAL_NOISE=... [-DARTWORK=...] [-DMANUAL=...] -P TavrikCopyResources.cmake
# RESOURCES is the checked-in resources/ tree (skipped while it does not exist;
# its build files are not copied), INITIAL_NOISE the generated init_states
# folder, ARTWORK the generated artwork tree (section folders at its top),
# MANUAL the built user manual (copied to the top of DESTINATION).
file(REMOVE_RECURSE "${DESTINATION}")
file(MAKE_DIRECTORY "${DESTINATION}")

if(IS_DIRECTORY "${RESOURCES}")
    file(COPY "${RESOURCES}/" DESTINATION "${DESTINATION}"
         PATTERN "CMakeLists.txt" EXCLUDE
         PATTERN "*.cmake" EXCLUDE)
endif()

file(COPY "${INITIAL_NOISE}/" DESTINATION "${DESTINATION}/init_states")

if(ARTWORK AND IS_DIRECTORY "${ARTWORK}")
    file(COPY "${ARTWORK}/" DESTINATION "${DESTINATION}")
endif()

if(MANUAL AND EXISTS "${MANUAL}")
    file(COPY "${MANUAL}" DESTINATION "${DESTINATION}")
endif()
