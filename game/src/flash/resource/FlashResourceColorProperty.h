#pragma once

#include "flash/resource/FlashResourceAdvanceColorProperty.h"
#include "flash/resource/FlashResourceElement.h"
#include "flash/resource/FlashResourceProperty.h"

#include <memory>

namespace qxan::data {
class ColorProperty;
} // namespace qxan::data

namespace jqv {

// A frame's colour effect: its kind (the file's colour type, 0 to 4) and its tracks, each null when
// the file has none.
class FlashResource::ColorProperty final : public FlashResource::Element {
public:
    explicit ColorProperty(const qxan::data::ColorProperty& property);

    void read(const qxan::data::ColorProperty& property);

    int getFormat() const { return m_format; }
    const Property* getAlphaAmount() const { return m_pAlphaAmount.get(); }
    const Property* getTintAmount() const { return m_pTintAmount.get(); }
    const Property* getBrightnessAmount() const { return m_pBrightnessAmount.get(); }
    const AdvanceColorProperty* getAdvColor() const { return m_pAdvColor.get(); }

private:
    int m_format = 0;
    std::unique_ptr<Property> m_pAlphaAmount;
    std::unique_ptr<Property> m_pTintAmount;
    std::unique_ptr<Property> m_pBrightnessAmount;
    std::unique_ptr<AdvanceColorProperty> m_pAdvColor;
};

} // namespace jqv
