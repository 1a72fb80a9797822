#pragma once

#include <juce_core/juce_core.h>

#include <memory>

// Turns untrusted bytes (a host's state chunk, a preset file from anywhere)
// into an XML element with JUCE's parser, without handing the parser the
// inputs that it cannot survive. Each of these is treated as unreadable:
// - a document type declaration: JUCE expands entities declared in it
//   recursively and without a limit, so a self-referring entity exhausts the
//   stack. Neither the state chunk nor a preset file ever carries one;
// - element nesting deeper than maximumNestingDepth: the parser descends into
//   child elements recursively. Both formats are one element without
//   children, so only a hostile or broken text comes near the limit;
// - a processing instruction after the document element's start tag: the
//   parser loops forever on one that is followed by text;
// - a text that ends inside the document element's start tag, which the
//   parser accepts with the attributes read so far: a truncated chunk or
//   preset must be ignored as a whole, not half restored.
// A hexadecimal character reference at the very end of the text would make
// the parser step over the end of the string; the parser is given one
// trailing newline so that it never can.
//
// Text bytes are decoded as UTF-8 with every byte that starts no well-formed
// character replaced by U+FFFD: JUCE's string code steps over a multi-byte
// character by its lead byte alone, so malformed text would make it read past
// the end of the data.
namespace TavrikXmlReader
{
constexpr int maximumNestingDepth = 64;

// The bytes as UTF-8 text, malformed sequences replaced (a NUL byte ends the
// text, as it ends the parse).
juce::String textFromUtf8 (const void* data, size_t numBytes);

// The bytes of a file as text: UTF-16 with a byte order mark, or UTF-8 with or
// without one, as JUCE's own XML file reader decodes them.
juce::String textFromFileData (const void* data, size_t numBytes);

// The document element of the text, or null when the text is not XML (or is
// refused for the reasons above).
std::unique_ptr<juce::XmlElement> parse (const juce::String& text);
} // namespace TavrikXmlReader
