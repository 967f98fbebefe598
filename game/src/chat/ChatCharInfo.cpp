/*
 * Builds a chat character from known values or from one JSON item, whose id arrives as text and is
 * parsed into a number.
 */
#include "chat/ChatCharInfo.h"

#include "base/json11/Json.h"
#include "base/utility/JsonUtility.h"
#include "chat/Group.h"

namespace jqv::chat {

ChatCharInfo::ChatCharInfo(std::uint64_t characterId, const std::string& characterName,
                           const ShapeInfo& characterShape)
    : cuid(characterId), name(characterName), shape(characterShape)
{
}

ChatCharInfo::ChatCharInfo(const json11::Json& json)
    : cuid(Group::parseUnsigned(json::getJsonStringValueOrDefault(json["cuid"], ""))),
      name(json::getJsonStringValueOrDefault(json["name"], ""))
{
    // The looks are read from the same JSON object as the id and the name.
    shape.setShapeInfo(json);
}

} // namespace jqv::chat
