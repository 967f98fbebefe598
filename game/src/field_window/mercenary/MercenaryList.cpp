/*
 * Turns the answer's JSON into a header and a vector of bodies, replacing what an earlier call
 * left.
 */
#include "field_window/mercenary/MercenaryList.h"

#include "base/json11/Json.h"
#include "base/logging/Log.h"

namespace jqv {

bool MercenaryList::updateInfo(const json11::Json& json)
{
    // MercenaryListHeader::init keeps its value when "listmax" is no number, so without this reset
    // an old maximum would survive.
    m_header = MercenaryListHeader();
    m_bodies.clear();
    m_header.init(json["header"]);
    const json11::Json& body = json["body"];
    if (!body.is_array()) {
        log::push(log::Mercenary, log::Error,
                  "[ MercenaryList ] failed to MercenaryList::updateInfo values is not array.");
        return false;
    }
    for (const json11::Json& element : body.array_items()) {
        MercenaryListBody read;
        const bool good = read.init(element);
        m_bodies.push_back(read);
        if (!good) {
            return false;
        }
    }
    return true;
}

} // namespace jqv
