#include "chat/MessageOne.h"

#include "base/json11/Json.h"
#include "base/utility/JsonUtility.h"

namespace jqv::chat {

namespace {

// Keys other than the id take a value of another type as the empty text, without a log line.
std::string quietString(const json11::Json& value)
{
    return value.is_string() ? value.string_value() : std::string();
}

} // namespace

MessageOne::MessageOne(const MessageID& messageId, const Group& sender, const Group& address,
                       std::uint64_t postedTime)
    : id(messageId), from(sender), to(address), time(postedTime)
{
}

MessageOne::MessageOne(const json11::Json& element)
    : id(json::getJsonStringValueOrDefault(element["id"], "0.0")), from(quietString(element["from"])),
      to(quietString(element["to"])), time(Group::parseUnsigned(quietString(element["time"])))
{
}

void MessageOne::update(const MessageOne& other)
{
    from = other.from;
    to = other.to;
    time = other.time;
    onUpdate(other);
    updated = true;
}

} // namespace jqv::chat
