#pragma once

#include "field_window/mercenary/MercenaryListBody.h"
#include "field_window/mercenary/MercenaryListHeader.h"

#include <vector>

namespace json11 {
class Json;
}

namespace jqv {

// The mercenary web API's answer: a head and one body per hireable character.
class MercenaryList {
public:
    // Starts afresh; false when "body" is not an array, or when a body's "cuid" cannot be read, which
    // keeps the bodies read so far with that one.
    bool updateInfo(const json11::Json& json);

    const MercenaryListHeader& getHeader() const { return m_header; }
    const std::vector<MercenaryListBody>& getBodies() const { return m_bodies; }

private:
    MercenaryListHeader m_header;
    std::vector<MercenaryListBody> m_bodies;
};

} // namespace jqv
