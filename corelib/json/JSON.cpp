#include "corelib/json/JSON.h"

#include "corelib/foundation/String.h"
#include "corelib/json/Input.h"
#include "corelib/json/NumberText.h"
#include "corelib/json/Value.h"

namespace tavol {
namespace {

using TextInput = JSON::Input<const char*>;
using Value = JSON::Value;

bool isNumberCharacter(int c)
{
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
}

bool isPlainStringByte(int c)
{
    return c >= 32 && c != '"' && c != '\\';
}

int hexDigitValue(int c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

void appendUtf8(tavol::string& text, unsigned long codePoint)
{
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | (codePoint >> 6));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        text += static_cast<char>(0xE0 | (codePoint >> 12));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (codePoint >> 18));
        text += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// The recursive-descent reader over one text.
class Reader {
public:
    explicit Reader(TextInput& input) : m_input(input) {}

    bool parseValue(Value& out)
    {
        m_input.skipWhitespace();
        const int c = m_input.getc();
        switch (c) {
        case 'n':
            if (!m_input.match("ull")) {
                return false;
            }
            out = Value();
            return true;
        case 't':
            if (!m_input.match("rue")) {
                return false;
            }
            out = Value(true);
            return true;
        case 'f':
            if (!m_input.match("alse")) {
                return false;
            }
            out = Value(false);
            return true;
        case '"':
            return parseString(out);
        case '[':
            return parseNested(out, &Reader::parseArray);
        case '{':
            return parseNested(out, &Reader::parseObject);
        default:
            m_input.ungetc();
            if (c == '-' || (c >= '0' && c <= '9')) {
                return parseNumber(out);
            }
            return false;
        }
    }

private:
    bool parseNested(Value& out, bool (Reader::*parseContainer)(Value&))
    {
        if (m_depth >= JSON::kMaxNestingDepth) {
            m_input.ungetc();
            return false;
        }
        ++m_depth;
        const bool parsed = (this->*parseContainer)(out);
        --m_depth;
        return parsed;
    }

    bool parseString(Value& out)
    {
        out = Value(Value::StringType, true);
        return readString(out.getString());
    }

    // Appends the characters up to the closing quote.
    bool readString(tavol::string& text)
    {
        for (;;) {
            const char* run = m_input.takeRun(isPlainStringByte);
            text.append(run, m_input.position());
            const int c = m_input.getc();
            if (c == '"') {
                return true;
            }
            if (c < 32) {
                m_input.ungetc();
                return false;
            }
            if (c != '\\') {
                text += static_cast<char>(c);
            } else if (!parseEscape(text)) {
                return false;
            }
        }
    }

    bool parseEscape(tavol::string& text)
    {
        const int c = m_input.getc();
        switch (c) {
        case '"':
        case '\\':
        case '/':
            text += static_cast<char>(c);
            return true;
        case 'b':
            text += '\b';
            return true;
        case 'f':
            text += '\f';
            return true;
        case 'n':
            text += '\n';
            return true;
        case 'r':
            text += '\r';
            return true;
        case 't':
            text += '\t';
            return true;
        case 'u':
            return parseCodePoint(text);
        default:
            m_input.ungetc();
            return false;
        }
    }

    bool parseHexQuad(unsigned long& value)
    {
        value = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = hexDigitValue(m_input.getc());
            if (digit < 0) {
                m_input.ungetc();
                return false;
            }
            value = value * 16 + static_cast<unsigned long>(digit);
        }
        return true;
    }

    bool parseCodePoint(tavol::string& text)
    {
        unsigned long codePoint = 0;
        if (!parseHexQuad(codePoint) || (codePoint >= 0xDC00 && codePoint <= 0xDFFF)) {
            return false;
        }
        if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
            unsigned long low = 0;
            if (!m_input.match("\\u") || !parseHexQuad(low)) {
                return false;
            }
            if (low < 0xDC00 || low > 0xDFFF) {
                m_input.ungetc();
                return false;
            }
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(text, codePoint);
        return true;
    }

    bool parseNumber(Value& out)
    {
        // The first character is the one put back; it sits just before the run.
        m_input.getc();
        const char* start = m_input.position() - 1;
        m_input.takeRun(isNumberCharacter);
        double number = 0.0;
        if (!numberText::parse(start, static_cast<std::size_t>(m_input.position() - start), number)) {
            return false;
        }
        out = Value(number);
        return true;
    }

    bool parseArray(Value& out)
    {
        out = Value(Value::ArrayType, true);
        Value::Array& array = out.getArray();
        if (m_input.expect(']')) {
            return true;
        }
        for (;;) {
            array.emplace_back();
            if (!parseValue(array.back())) {
                return false;
            }
            if (!m_input.expect(',')) {
                return m_input.expect(']');
            }
        }
    }

    bool parseObject(Value& out)
    {
        out = Value(Value::ObjectType, true);
        Value::Object& object = out.getObject();
        if (m_input.expect('}')) {
            return true;
        }
        for (;;) {
            m_key.clear();
            if (!m_input.expect('"') || !readString(m_key) || !m_input.expect(':')) {
                return false;
            }
            Value& member = object[m_key];
            member = Value();
            if (!parseValue(member)) {
                return false;
            }
            if (!m_input.expect(',')) {
                return m_input.expect('}');
            }
        }
    }

    TextInput& m_input;
    unsigned int m_depth = 0;
    // Reused for every key, so reading one allocates only its map entry.
    tavol::string m_key;
};

// The rest of the failing line, from the character that failed, without
// control characters.
void appendRestOfLine(TextInput& input, tavol::string& error)
{
    for (int c = input.getc(); c != TextInput::kEnd && c != '\n'; c = input.getc()) {
        if (c >= 32) {
            error += static_cast<char>(c);
        }
    }
}

} // namespace

bool JSON::parse(Value& out, const tavol::string& text, tavol::string& error)
{
    TextInput input(text.data(), text.data() + text.size());
    Reader reader(input);
    if (reader.parseValue(out)) {
        return true;
    }
    foundation::String<256> head;
    head.format("syntax error at line %d near: ", input.line());
    error = head.c_str();
    appendRestOfLine(input, error);
    return false;
}

} // namespace tavol
