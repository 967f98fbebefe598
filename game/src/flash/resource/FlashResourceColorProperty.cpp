/*
 * Converts a colour message into a format number, three optional amount tracks and an optional
 * record of per-channel tracks.
 */
#include "flash/resource/FlashResourceColorProperty.h"

#include "flash/resource/FlashResourceTrack.h"
#include "flash/resource/qxan.data.pb.h"

namespace jqv {

FlashResource::ColorProperty::ColorProperty(const qxan::data::ColorProperty& property)
    : Element(kColorProperty)
{
    read(property);
}

void FlashResource::ColorProperty::read(const qxan::data::ColorProperty& property)
{
    m_format = property.format();
    m_pAlphaAmount = readTrack(property.has_alphaamount(), property.alphaamount());
    m_pTintAmount = readTrack(property.has_tintamount(), property.tintamount());
    m_pBrightnessAmount = readTrack(property.has_brightnessamount(), property.brightnessamount());
    // An absent message gives null, which also drops the record of an earlier read(), instead of
    // tracks built from protobuf's default message.
    m_pAdvColor =
        property.has_advcolor() ? std::make_unique<AdvanceColorProperty>(property.advcolor()) : nullptr;
}

} // namespace jqv
