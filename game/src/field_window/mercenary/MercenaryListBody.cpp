/*
 * Reads one character from JSON; the other fields are filled before "cuid" is judged, so they hold
 * even when init returns false.
 */
#include "field_window/mercenary/MercenaryListBody.h"

#include "base/json11/Json.h"

#include <charconv>

namespace jqv {

bool MercenaryListBody::init(const json11::Json& json)
{
    m_updateTime = json["updatetime"].int_value();
    m_jobID = json["jobid"].int_value();
    m_jobLevel = json["joblevel"].int_value();
    m_overallPower = json["overallpower"].int_value();
    const std::string& cuid = json["cuid"].string_value();
    m_name = json["name"].string_value();
    m_shapeInfo.setShapeInfo(json["appearinfo"]);
    // Parsed without exceptions: a number beyond 64 bits is a bad answer, never a crash.
    m_cuid = 0;
    if (cuid.empty()) {
        return true;
    }
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(cuid.data(), cuid.data() + cuid.size(), value, 10);
    // The whole text has to be digits: "12x" stops early at the x, "-1" is no unsigned number, and
    // 18446744073709551616 is one beyond the range.
    if (error != std::errc() || end != cuid.data() + cuid.size()) {
        return false;
    }
    m_cuid = value;
    return true;
}

void MercenaryListBody::clear()
{
    *this = MercenaryListBody();
}

} // namespace jqv
