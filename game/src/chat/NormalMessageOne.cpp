/*
 * Adds the text to the common message fields: the constructors fill it from a history element or
 * from a given string, and onUpdate takes it over from a newer copy.
 */
#include "chat/NormalMessageOne.h"

#include "base/json11/Json.h"
#include "base/utility/JsonUtility.h"

namespace jqv::chat {

NormalMessageOne::NormalMessageOne(const json11::Json& element) : MessageOne(element)
{
    const json11::Json& body = element["body"];
    // A body that is not an object leaves the text empty, with the common fields still filled.
    if (body.is_object()) {
        text = json::getJsonStringValueOrDefault(body["text"], "");
    }
}

NormalMessageOne::NormalMessageOne(const MessageID& messageId, const Group& sender, const Group& address,
                                   std::uint64_t postedTime, const std::string& messageText)
    : MessageOne(messageId, sender, address, postedTime), text(messageText)
{
}

void NormalMessageOne::onUpdate(const MessageOne& other)
{
    // update accepts any kind of message, so a copy of another kind leaves this text unchanged.
    if (const auto* pOther = dynamic_cast<const NormalMessageOne*>(&other)) {
        text = pOther->text;
    }
}

} // namespace jqv::chat
