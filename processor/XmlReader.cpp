#include "XmlReader.h"

#include <climits>
#include <string>

namespace TavrikXmlReader
{
namespace
{
// The length of the well-formed UTF-8 sequence at the start of the bytes (1 to
// 4), or 0 when they do not start one: a stray continuation byte, a truncated
// or overlong sequence, a surrogate or a code point above U+10FFFF.
size_t validSequenceLength (const juce::uint8* p, size_t available)
{
    const auto lead = p[0];

    if (lead < 0x80)
        return 1;

    size_t length = 0;
    juce::uint32 codePoint = 0, minimum = 0;

    if ((lead & 0xe0) == 0xc0)      { length = 2; codePoint = lead & 0x1fu; minimum = 0x80; }
    else if ((lead & 0xf0) == 0xe0) { length = 3; codePoint = lead & 0x0fu; minimum = 0x800; }
    else if ((lead & 0xf8) == 0xf0) { length = 4; codePoint = lead & 0x07u; minimum = 0x10000; }
    else                            return 0;

    if (length > available)
        return 0;

    for (size_t k = 1; k < length; ++k)
    {
        if ((p[k] & 0xc0) != 0x80)
            return 0;

        codePoint = (codePoint << 6) | (p[k] & 0x3fu);
    }

    if (codePoint < minimum || codePoint > 0x10ffff || (codePoint >= 0xd800 && codePoint <= 0xdfff))
        return 0;

    return length;
}

// An upper bound of the element nesting that JUCE's parser would reach: every
// "<" that is not "</", "<!" or "<?" opens an element, "</" and "/>" close
// one. Markup-like characters inside attribute values, comments or CDATA only
// make the bound larger, never smaller.
bool nestsTooDeeply (const juce::String& text)
{
    int depth = 0;

    for (auto p = text.getCharPointer(); ! p.isEmpty(); ++p)
    {
        const auto c = *p;

        if (c == '<')
        {
            const auto next = p[1];

            if (next == '/')
                --depth;
            else if (next != '!' && next != '?' && ++depth > maximumNestingDepth)
                return true;
        }
        else if (c == '/' && p[1] == '>')
        {
            --depth;
        }
    }

    return false;
}

// Whether the text has the shape that JUCE's parser handles safely around the
// document element:
// - its start tag is closed before the text ends. The parser accepts a start
//   tag that the end of the text cuts off between two attributes
//   ("<Parameters AB=\"1\"") and returns the attributes it has, but such a
//   text is a truncated document, not XML;
// - no processing instruction ("<?...?>") follows the start tag. Inside an
//   element the parser skips one, then steps back in front of it to read
//   the text that follows, and so loops forever on "<?x?>text".
// Before the start tag come only white space, comments and processing
// instructions (anything else makes the parser fail anyway); inside it, ">"
// ends it outside quoted values.
bool hasSafeShape (const juce::String& text)
{
    auto p = text.getCharPointer();

    for (;;)
    {
        p.incrementToEndOfWhitespace();

        if (p.isEmpty())
            return false;

        if (p.compareUpTo (juce::CharPointer_ASCII ("<!--"), 4) == 0)
        {
            const auto end = p.indexOf (juce::CharPointer_ASCII ("-->"));

            if (end < 0)
                return false;

            p += end + 3;
        }
        else if (p.compareUpTo (juce::CharPointer_ASCII ("<?"), 2) == 0)
        {
            const auto end = p.indexOf (juce::CharPointer_ASCII ("?>"));

            if (end < 0)
                return false;

            p += end + 2;
        }
        else
        {
            break;
        }
    }

    for (juce::juce_wchar quote = 0; ! p.isEmpty(); ++p)
    {
        const auto c = *p;

        if (quote != 0)
        {
            if (c == quote)
                quote = 0;
        }
        else if (c == '"' || c == '\'')
        {
            quote = c;
        }
        else if (c == '>')
        {
            return p.indexOf (juce::CharPointer_ASCII ("<?")) < 0;
        }
    }

    return false;
}
} // namespace

juce::String textFromUtf8 (const void* data, size_t numBytes)
{
    if (data == nullptr || numBytes == 0)
        return {};

    const auto* bytes = static_cast<const juce::uint8*> (data);
    std::string text;
    text.reserve (numBytes);

    for (size_t i = 0; i < numBytes;)
    {
        const auto length = validSequenceLength (bytes + i, numBytes - i);

        if (length == 0)
        {
            text.append ("\xef\xbf\xbd"); // U+FFFD in place of a byte that starts no valid character
            ++i;
        }
        else
        {
            text.append (reinterpret_cast<const char*> (bytes + i), length);
            i += length;
        }
    }

    return juce::String (juce::CharPointer_UTF8 (text.data()), juce::CharPointer_UTF8 (text.data() + text.size()));
}

juce::String textFromFileData (const void* data, size_t numBytes)
{
    if (data == nullptr || numBytes < 2)
        return textFromUtf8 (data, numBytes);

    const auto* bytes = static_cast<const juce::uint8*> (data);

    if (juce::CharPointer_UTF16::isByteOrderMarkBigEndian (bytes)
        || juce::CharPointer_UTF16::isByteOrderMarkLittleEndian (bytes))
        return juce::String::createStringFromData (data, (int) juce::jmin (numBytes, (size_t) INT_MAX));

    if (numBytes >= 3 && juce::CharPointer_UTF8::isByteOrderMark (bytes))
        return textFromUtf8 (bytes + 3, numBytes - 3);

    return textFromUtf8 (data, numBytes);
}

std::unique_ptr<juce::XmlElement> parse (const juce::String& text)
{
    if (text.contains ("<!DOCTYPE") || nestsTooDeeply (text) || ! hasSafeShape (text))
        return {};

    // The parser reads a hexadecimal character reference ("&#x41;") up to the
    // first character that is not a hex digit and then steps over that
    // character unconditionally; a reference that runs up to the end of the
    // text would make it step over the terminating zero and read beyond the
    // string. A trailing newline gives it a character to step over; white
    // space after the document element is not part of the document.
    juce::XmlDocument document (text + "\n");
    return document.getDocumentElement();
}
} // namespace TavrikXmlReader
