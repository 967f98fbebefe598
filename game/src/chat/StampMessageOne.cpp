/*
 * Adds the stamp id to the common message fields, both when reading a history element and when
 * taking over a newer copy.
 */
#include "chat/StampMessageOne.h"

#include "base/json11/Json.h"
#include "base/utility/JsonUtility.h"

namespace jqv::chat {

StampMessageOne::StampMessageOne(const json11::Json& element) : MessageOne(element)
{
    const json11::Json& body = element["body"];
    // Without an object as body, stampId keeps its initial 0.
    if (body.is_object()) {
        stampId = json::getJsonU32ValueOrDefault(body["id"], 0);
    }
}

void StampMessageOne::onUpdate(const MessageOne& other)
{
    if (const auto* pOther = dynamic_cast<const StampMessageOne*>(&other)) {
        stampId = pOther->stampId;
    }
}

} // namespace jqv::chat
