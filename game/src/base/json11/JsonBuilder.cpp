/*
 * Assembles one Json from a stream of parse events, using a stack with one frame per open
 * container. Scalars go through add into the innermost frame, or become the result when no
 * container is open. Closing a container pops its frame and passes the finished value to add,
 * which files it in the parent. A false return refuses the event, and a Key must precede each
 * member's value.
 */
#include "base/json11/JsonBuilder.h"

#include "corelib/json/NumberText.h"

namespace json11 {

bool JsonBuilder::Null()
{
    return add(Json());
}

bool JsonBuilder::Bool(bool value)
{
    return add(Json(value));
}

bool JsonBuilder::Int(int value)
{
    return add(Json(value));
}

bool JsonBuilder::Uint(unsigned value)
{
    // Json takes int or double only; a double holds every 32-bit unsigned value exactly.
    return add(Json(static_cast<double>(value)));
}

bool JsonBuilder::Int64(std::int64_t value)
{
    return add(Json(static_cast<double>(value)));
}

bool JsonBuilder::Uint64(std::uint64_t value)
{
    return add(Json(static_cast<double>(value)));
}

bool JsonBuilder::Double(double value)
{
    return add(Json(value));
}

bool JsonBuilder::RawNumber(const char* text, unsigned length, bool)
{
    double number = 0.0;
    if (!tavol::numberText::parse(text, length, number)) {
        return false;
    }
    return add(Json(number));
}

bool JsonBuilder::String(const char* text, unsigned length, bool)
{
    return add(Json(std::string(text, length)));
}

bool JsonBuilder::StartObject()
{
    return open(true);
}

bool JsonBuilder::Key(const char* text, unsigned length, bool)
{
    // Needs an open object frame. The key waits here until add receives the value that belongs to
    // it.
    m_frames.back().pendingKey.assign(text, length);
    return true;
}

bool JsonBuilder::EndObject(unsigned)
{
    // The members are moved out before the pop destroys their frame, and the pop comes before add
    // so that the parent is then the innermost frame.
    Json value(std::move(m_frames.back().members));
    m_frames.pop_back();
    return add(std::move(value));
}

bool JsonBuilder::StartArray()
{
    return open(false);
}

bool JsonBuilder::EndArray(unsigned)
{
    Json value(std::move(m_frames.back().elements));
    m_frames.pop_back();
    return add(std::move(value));
}

bool JsonBuilder::add(Json value)
{
    if (m_frames.empty()) {
        m_result = std::move(value);
        return true;
    }
    Frame& frame = m_frames.back();
    if (frame.isObject) {
        // A repeated key keeps its last value.
        frame.members[frame.pendingKey] = std::move(value);
    } else {
        frame.elements.push_back(std::move(value));
    }
    return true;
}

bool JsonBuilder::open(bool isObject)
{
    // The stack's size is the number of containers already open. The flag lets the caller tell
    // this refusal from a number that could not be read.
    if (m_frames.size() >= static_cast<std::size_t>(Json::kMaxDepth)) {
        m_depthExceeded = true;
        return false;
    }
    m_frames.emplace_back();
    m_frames.back().isObject = isObject;
    return true;
}

} // namespace json11
