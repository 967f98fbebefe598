#pragma once

#include "field_avatar/ShapeInfo.h"

#include <cstdint>
#include <string>

namespace json11 {
class Json;
}

namespace jqv {

// One character the mercenary answer offers for hire.
class MercenaryListBody {
public:
    MercenaryListBody() = default;
    MercenaryListBody(const MercenaryListBody& other) = default;
    MercenaryListBody& operator=(const MercenaryListBody& other) = default;

    // A field of the wrong kind, or a missing "cuid", reads as its default. False for a "cuid" text
    // that is not an unsigned 64-bit decimal number, whose value then stays 0.
    bool init(const json11::Json& json);
    void clear();

    const ShapeInfo& getShapeInfo() const { return m_shapeInfo; }
    const std::string& getName() const { return m_name; }
    std::uint64_t getCUID() const { return m_cuid; }
    int getUpdateTime() const { return m_updateTime; }
    int getJobID() const { return m_jobID; }
    int getLevel() const { return m_jobLevel; }
    int getOverPower() const { return m_overallPower; }

private:
    ShapeInfo m_shapeInfo;
    std::string m_name;
    std::uint64_t m_cuid = 0;
    int m_updateTime = 0;
    int m_jobID = 0;
    int m_jobLevel = 0;
    int m_overallPower = 0;
};

} // namespace jqv
