#pragma once

#include "base/json11/Json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace json11 {

// Receives the reader's events and assembles the value, refusing nesting
// deeper than Json::kMaxDepth so that no input can exhaust the stack. Numbers
// arrive as their text: the reader checks the grammar, strtod's correctly
// rounded reading gives the value.
class JsonBuilder final {
public:
    bool Null();
    bool Bool(bool value);
    bool Int(int value);
    bool Uint(unsigned value);
    bool Int64(std::int64_t value);
    bool Uint64(std::uint64_t value);
    bool Double(double value);
    bool RawNumber(const char* text, unsigned length, bool copy);
    bool String(const char* text, unsigned length, bool copy);
    bool StartObject();
    bool Key(const char* text, unsigned length, bool copy);
    bool EndObject(unsigned memberCount);
    bool StartArray();
    bool EndArray(unsigned elementCount);

    bool depthExceeded() const { return m_depthExceeded; }
    Json takeResult() { return std::move(m_result); }

private:
    struct Frame {
        bool isObject = false;
        Json::array elements;
        Json::object members;
        std::string pendingKey;
    };

    bool add(Json value);
    bool open(bool isObject);

    std::vector<Frame> m_frames;
    Json m_result;
    bool m_depthExceeded = false;
};

} // namespace json11
