#pragma once

// The plug-in's state chunk as bytes: a four-byte magic number, the length
// of the text (32 bits, little-endian), the XML text and a zero byte. The
// tests' single copy of that layout, for the processor's own tests and for
// those that reach the chunk through a host.

#include <string>

namespace tavrik::testing
{
// A chunk around the given text: magic, length (the text's own unless given),
// text, zero byte.
inline std::string chunkAround (const std::string& text, long long lengthField = -1,
                                unsigned int magic = 0x21324356u)
{
    const auto length = (unsigned int) (lengthField < 0 ? (long long) text.size() : lengthField);
    std::string chunk;

    for (int i = 0; i < 4; ++i)
        chunk.push_back ((char) ((magic >> (8 * i)) & 0xff));

    for (int i = 0; i < 4; ++i)
        chunk.push_back ((char) ((length >> (8 * i)) & 0xff));

    chunk += text;
    chunk.push_back ('\0');
    return chunk;
}

// The text of a chunk's bytes (bytes 8 to size - 1), or nothing when they
// are too few to hold a chunk.
inline std::string textOfChunk (const std::string& chunk)
{
    return chunk.size() >= 9 ? chunk.substr (8, chunk.size() - 9) : std::string();
}
} // namespace tavrik::testing
