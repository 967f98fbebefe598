/*
 * Converts a colour-effect message into eight optional tracks, one multiplier and one offset for
 * each of red, green, blue and alpha.
 */
#include "flash/resource/FlashResourceAdvanceColorProperty.h"

#include "flash/resource/FlashResourceTrack.h"
#include "flash/resource/qxan.data.pb.h"

namespace jqv {

FlashResource::AdvanceColorProperty::AdvanceColorProperty(const qxan::data::AdvanceColorProperty& property)
    : Element(kAdvanceColorProperty)
{
    read(property);
}

void FlashResource::AdvanceColorProperty::read(const qxan::data::AdvanceColorProperty& property)
{
    // The has flag travels with the value because a protobuf getter returns a default for an unset
    // field, which alone could not be told from a stored one. Reading again replaces all eight
    // tracks.
    m_pRedPct = readTrack(property.has_redpct(), property.redpct());
    m_pRedOffset = readTrack(property.has_redoffset(), property.redoffset());
    m_pGreenPct = readTrack(property.has_greenpct(), property.greenpct());
    m_pGreenOffset = readTrack(property.has_greenoffset(), property.greenoffset());
    m_pBluePct = readTrack(property.has_bluepct(), property.bluepct());
    m_pBlueOffset = readTrack(property.has_blueoffset(), property.blueoffset());
    m_pAlphaPct = readTrack(property.has_alphapct(), property.alphapct());
    m_pAlphaOffset = readTrack(property.has_alphaoffset(), property.alphaoffset());
}

} // namespace jqv
