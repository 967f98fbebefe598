/*
 * Reads the list's maximum from JSON and otherwise keeps the value it had.
 */
#include "field_window/mercenary/MercenaryListHeader.h"

#include "base/json11/Json.h"

namespace jqv {

void MercenaryListHeader::init(const json11::Json& json)
{
    if (json["listmax"].is_number()) {
        m_listMax = json["listmax"].int_value();
    }
}

} // namespace jqv
