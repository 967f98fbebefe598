#pragma once

#include "base/utility/MultiID.h"
#include "resource/resources/MapInfoRecord.h"

#include <string>

namespace jqv {

// A chip's shadow: its record's id, picture and alpha.
class FieldShadow {
public:
    void setupParam(const InfoShadowBin& info, std::string imagePath, float alphaPercent);

    const MultiID& getID() const { return m_id; }
    const std::string& getImagePath() const { return m_imagePath; }
    float getAlpha() const { return m_alpha; }

private:
    MultiID m_id;
    std::string m_imagePath;
    float m_alpha = 0.0f;
};

} // namespace jqv
