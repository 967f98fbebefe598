#pragma once

#include "base/utility/MultiID.h"
#include "resource/resources/MapInfoRecord.h"

#include <cstdint>
#include <string>

namespace jqv {

// A tile border: its record's id, picture, a copy picture and a value.
class FieldBorder {
public:
    void setupParam(const InfoBorderBin& info, std::string imagePath, std::int32_t value);
    void setCopyImagePath(std::string path) { m_copyImagePath = std::move(path); }

    const MultiID& getID() const { return m_id; }
    const std::string& getImagePath() const { return m_imagePath; }
    const std::string& getCopyImagePath() const { return m_copyImagePath; }
    std::int32_t getValue() const { return m_value; }
    // Record byte 24 is 1.
    bool getFlag() const { return m_flag; }

private:
    MultiID m_id;
    std::string m_imagePath;
    std::string m_copyImagePath;
    std::int32_t m_value = 0;
    bool m_flag = false;
};

} // namespace jqv
