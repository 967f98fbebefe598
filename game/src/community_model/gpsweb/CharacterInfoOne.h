/*
 * Describes one nearby character as a plain value that CharacterInfo stores directly in its
 * vector. Construction already parses the element, so an instance is filled from the start and
 * updateInfo() only serves to read it anew.
 */
#pragma once

#include "field_avatar/ShapeInfo.h"

#include <cstdint>
#include <string>

namespace json11 {
class Json;
}

namespace jqv::gpsweb {

// One nearby character of the community web API's "char_list" answer.
class CharacterInfoOne {
public:
    // Explicit, so that a Json value never turns into a character record silently.
    explicit CharacterInfoOne(const json11::Json& element);
    virtual ~CharacterInfoOne() = default;

    void updateInfo(const json11::Json& element);

    const ShapeInfo& getShapeInfo() const { return m_shapeInfo; }
    const std::string& getName() const { return m_name; }
    // 0 means no character.
    std::uint64_t getCUID() const { return m_cuid; }
    int getJobLevel() const { return m_jobLevel; }
    int getOverallPower() const { return m_overallPower; }
    // -1 when absent.
    int getJobID() const { return m_jobID; }

private:
    ShapeInfo m_shapeInfo;
    std::string m_name;
    std::uint64_t m_cuid = 0;
    int m_jobLevel = 0;
    int m_overallPower = 0;
    int m_jobID = -1;
};

} // namespace jqv::gpsweb
