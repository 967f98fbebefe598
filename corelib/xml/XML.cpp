/*
 * Loads XML text from a file or from memory into a buffer of its own and lets RapidXml build a
 * tree over it. Both loads drop the old document first or on failure, fill the buffer and end in
 * parse. That step first scans the text for nesting beyond the limit and hands it to the parser
 * only if the scan finds none. The tree points into the buffer, so the two are created and
 * released together.
 */
#include "corelib/xml/XML.h"

#include "corelib/buffer/Buffer.h"

#include <rapidxml/rapidxml.hpp>

#include <cstring>
#include <limits>

namespace tavol {

namespace {

// The nesting scan reads tags as RapidXml does and stops where RapidXml
// would raise, so it never counts fewer levels than the parse recurses.

bool isWhitespace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// Zero is excluded so that a scan stops at the end of the text. Quotes and '<' are allowed: in
// <a<b> the name is a<b.
bool isNameChar(char c)
{
    return c != '\0' && !isWhitespace(c) && c != '/' && c != '>' && c != '?';
}

bool isAttributeNameChar(char c)
{
    return isNameChar(c) && c != '<' && c != '=' && c != '!';
}

// Has no end check of its own, so the test passed in must be false for the terminating zero, as
// the three above are.
const char* skipWhile(const char* text, bool (*test)(char))
{
    while (test(*text)) {
        ++text;
    }
    return text;
}

bool startsWith(const char* text, const char* prefix)
{
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// Just past the terminator, or null when the text ends first.
const char* skipPast(const char* text, const char* terminator)
{
    const char* found = std::strstr(text, terminator);
    return found != nullptr ? found + std::strlen(terminator) : nullptr;
}

enum class Tag { OPENED, CLOSED, MALFORMED };

// A start tag from its name on; text moves past it.
Tag readStartTag(const char*& text)
{
    const char* name = text;
    text = skipWhile(text, isNameChar);
    if (text == name) {
        return Tag::MALFORMED;
    }
    text = skipWhile(text, isWhitespace);
    while (isAttributeNameChar(*text)) {
        // The first character was checked by the loop condition, so the skip starts one further
        // on.
        text = skipWhile(skipWhile(text + 1, isAttributeNameChar), isWhitespace);
        if (*text != '=') {
            return Tag::MALFORMED;
        }
        text = skipWhile(text + 1, isWhitespace);
        if (*text != '"' && *text != '\'') {
            return Tag::MALFORMED;
        }
        // Looks for the same quote that opened the value, so a '>' or "/>" inside it does not end
        // the tag.
        const char* close = std::strchr(text + 1, *text);
        if (close == nullptr) {
            return Tag::MALFORMED;
        }
        text = skipWhile(close + 1, isWhitespace);
    }
    if (text[0] == '>') {
        text += 1;
        return Tag::OPENED;
    }
    if (text[0] == '/' && text[1] == '>') {
        text += 2;
        return Tag::CLOSED;
    }
    return Tag::MALFORMED;
}

// An end tag from its name on; null where RapidXml would raise.
const char* skipEndTag(const char* text)
{
    text = skipWhile(skipWhile(text, isNameChar), isWhitespace);
    return *text == '>' ? text + 1 : nullptr;
}

// A document type declaration with its bracketed internal subset.
const char* skipDocumentType(const char* text)
{
    while (*text != '>') {
        if (*text == '\0') {
            return nullptr;
        }
        if (*text++ == '[') {
            // Brackets may nest: for "[a[b]c]" the depth goes 1, 2, 1, 0, and the text ends up
            // just past the last one. A '>' inside does not close the declaration.
            for (int depth = 1; depth > 0; ++text) {
                if (*text == '\0') {
                    return nullptr;
                }
                depth += *text == '[' ? 1 : *text == ']' ? -1 : 0;
            }
        }
    }
    return text + 1;
}

// The start tag that opens one element more than the limit, or null. Each
// step either moves on or ends the scan where RapidXml would stop parsing.
const char* findTooDeepElement(const char* text)
{
    unsigned int depth = 0;
    while (text != nullptr && *text != '\0') {
        if (*text != '<') {
            ++text;
        } else if (startsWith(text, "<?")) {
            text = skipPast(text + 2, "?>");
        } else if (startsWith(text, "<!--")) {
            // Comments, CDATA and DOCTYPE must be tested before the general "<!" case, which would
            // stop at the first '>' and count tags inside them.
            text = skipPast(text + 4, "-->");
        } else if (startsWith(text, "<![CDATA[")) {
            text = skipPast(text + 9, "]]>");
        } else if (startsWith(text, "<!DOCTYPE") && isWhitespace(text[9])) {
            text = skipDocumentType(text + 10);
        } else if (startsWith(text, "<!")) {
            text = skipPast(text + 2, ">");
        } else if (startsWith(text, "</")) {
            // An end tag with nothing open ends the scan, which also keeps the unsigned depth from
            // wrapping below zero.
            if (depth == 0) {
                return nullptr;
            }
            --depth;
            text = skipEndTag(text + 2);
        } else {
            const char* start = text;
            ++text;
            const Tag tag = readStartTag(text);
            if (tag == Tag::MALFORMED) {
                return nullptr;
            }
            // Self-closing tags add no level. With a limit of 1024 the 1024th open element passes
            // and the 1025th is returned.
            if (tag == Tag::OPENED && ++depth > XML::MAX_NESTING_DEPTH) {
                return start;
            }
        }
    }
    return nullptr;
}

} // namespace

XML::XML() = default;

XML::~XML() = default;

void XML::load(const char* path)
{
    foundation::File file;
    // A failure to open is not passed on to the caller; it shows only as isLoaded being false.
    try {
        file.open(path, MODE_READ_ONLY);
    } catch (...) {
        unload();
        return;
    }
    unload();
    const unsigned long long size = file.getSize();
    // The buffer takes one byte more than the file, so a size at the unsigned int maximum would
    // wrap to 0.
    if (size == 0 || size >= std::numeric_limits<unsigned int>::max()) {
        return;
    }
    m_pBuffer = new Buffer(static_cast<unsigned int>(size) + 1);
    file.read(m_pBuffer.get());
    parse();
}

void XML::load(const unsigned char* data, unsigned int length)
{
    unload();
    if (length == std::numeric_limits<unsigned int>::max()) {
        return;
    }
    m_pBuffer = new Buffer(length + 1);
    // With length 0 data is not touched and may be null.
    if (length > 0) {
        std::memcpy(m_pBuffer->getStorage().data(), data, length);
    }
    m_pBuffer->setUsedSize(length + 1);
    parse();
}

// The document object remains, so isLoaded stays true over an empty tree.
void XML::clear()
{
    if (m_pDocument != nullptr) {
        m_pDocument->clear();
    }
}

void XML::unload()
{
    // The tree goes before the text it points into.
    m_pDocument.reset();
    m_pBuffer = nullptr;
}

void XML::parse()
{
    char* text = reinterpret_cast<char*>(m_pBuffer->getStorage().data());
    // Has to come before the parse, which recurses per element and also writes into the text.
    if (const char* tooDeep = findTooDeepElement(text)) {
        unload();
        throw rapidxml::parse_error("too deeply nested elements", const_cast<char*>(tooDeep));
    }
    m_pDocument.reset(new Document());
    try {
        // With flags 0 RapidXml decodes entities and terminates strings inside the buffer itself,
        // so the text is no longer the original XML afterwards.
        m_pDocument->parse<0>(text);
    } catch (...) {
        unload();
        throw;
    }
}

} // namespace tavol
