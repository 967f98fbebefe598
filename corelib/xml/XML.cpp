#include "corelib/xml/XML.h"

#include "corelib/buffer/Buffer.h"

#include <rapidxml/rapidxml.hpp>

#include <cstring>
#include <limits>

namespace tavol {

namespace {

// RapidXml recurses once per nested element, so deeper documents are refused
// before parsing rather than left to exhaust the stack.
const unsigned int kMaxNestingDepth = 1024;

bool startsWith(const char* text, const char* prefix)
{
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// The position just past the next terminator, or of the end of the text.
const char* skipPast(const char* text, const char* terminator)
{
    const char* found = std::strstr(text, terminator);
    return found != nullptr ? found + std::strlen(terminator) : text + std::strlen(text);
}

// The position just past the '>' that ends a start tag, quoted values skipped.
const char* skipStartTag(const char* text, bool& selfClosing)
{
    char previous = '\0';
    while (*text != '\0' && *text != '>') {
        if (*text == '"' || *text == '\'') {
            const char* close = std::strchr(text + 1, *text);
            if (close == nullptr) {
                return text + std::strlen(text);
            }
            text = close;
        }
        previous = *text++;
    }
    selfClosing = previous == '/';
    return *text == '>' ? text + 1 : text;
}

// The element nesting RapidXml would recurse through, counted up to the limit.
const char* findTooDeepElement(const char* text)
{
    unsigned int depth = 0;
    while (*text != '\0') {
        if (*text != '<') {
            ++text;
        } else if (startsWith(text, "<!--")) {
            text = skipPast(text, "-->");
        } else if (startsWith(text, "<![CDATA[")) {
            text = skipPast(text, "]]>");
        } else if (startsWith(text, "<?")) {
            text = skipPast(text, "?>");
        } else if (startsWith(text, "<!")) {
            text = skipPast(text, ">");
        } else if (startsWith(text, "</")) {
            depth = depth > 0 ? depth - 1 : 0;
            text = skipPast(text, ">");
        } else {
            const char* start = text;
            bool selfClosing = false;
            text = skipStartTag(text + 1, selfClosing);
            if (!selfClosing && ++depth > kMaxNestingDepth) {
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
    try {
        file.open(path, MODE_READ_ONLY);
    } catch (...) {
        unload();
        return;
    }
    unload();
    const unsigned long long size = file.getSize();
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
    if (length > 0) {
        std::memcpy(m_pBuffer->getStorage().data(), data, length);
    }
    m_pBuffer->setUsedSize(length + 1);
    parse();
}

void XML::clear()
{
    if (m_pDocument != nullptr) {
        m_pDocument->clear();
    }
}

void XML::unload()
{
    m_pDocument.reset();
    m_pBuffer = nullptr;
}

void XML::parse()
{
    char* text = reinterpret_cast<char*>(m_pBuffer->getStorage().data());
    if (const char* tooDeep = findTooDeepElement(text)) {
        unload();
        throw rapidxml::parse_error("too deeply nested elements", const_cast<char*>(tooDeep));
    }
    m_pDocument.reset(new Document());
    try {
        m_pDocument->parse<0>(text);
    } catch (...) {
        unload();
        throw;
    }
}

} // namespace tavol
