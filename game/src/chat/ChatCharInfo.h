#pragma once

#include "field_avatar/ShapeInfo.h"

#include <cstdint>
#include <string>

namespace json11 {
class Json;
}

namespace jqv::chat {

// Another character's name and looks as chat shows them.
class ChatCharInfo {
public:
    ChatCharInfo(std::uint64_t characterId, const std::string& characterName,
                 const ShapeInfo& characterShape);
    // One item of the character detail answer.
    explicit ChatCharInfo(const json11::Json& json);

    void update(const ShapeInfo& characterShape) { shape = characterShape; }

    std::uint64_t cuid = 0;
    std::string name;
    ShapeInfo shape;
};

} // namespace jqv::chat
