# Build-time script behind tavrik_tidy_lv2_metadata (TavrikLv2Metadata.cmake).
# Run with
#   cmake -DTTL=<bundle>/dsp.ttl -P TavrikTidyLv2Metadata.cmake
# Removes every empty "foaf:mbox <>" statement. The statement ends with ";",
# which Turtle also allows before the closing "]", so what remains is valid.
if(NOT EXISTS "${TTL}")
    message(FATAL_ERROR "The LV2 description ${TTL} was not written")
endif()

file(READ "${TTL}" text)
string(REGEX REPLACE "[ \t]*foaf:mbox[ \t]*<>[ \t]*;[ \t]*\r?\n" "" tidied "${text}")

if(tidied MATCHES "foaf:mbox[ \t]*<>")
    message(FATAL_ERROR "${TTL} describes an empty e-mail address in a form this script does not know")
endif()

if(NOT tidied STREQUAL text)
    file(WRITE "${TTL}" "${tidied}")
endif()
