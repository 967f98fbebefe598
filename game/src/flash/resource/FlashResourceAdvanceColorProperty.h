/*
 * Holds the colour effect of a frame as separate tracks for each channel, filled from a protobuf
 * message by read() and handed out as read-only pointers.
 */
#pragma once

#include "flash/resource/FlashResourceElement.h"
#include "flash/resource/FlashResourceProperty.h"

#include <memory>

namespace qxan::data {
// Declared only, so that users of the record do not pull in the generated protobuf header.
class AdvanceColorProperty;
} // namespace qxan::data

namespace jqv {

// Per-channel multiplier and offset tracks of a frame's colour effect; each is null when the file
// has none.
class FlashResource::AdvanceColorProperty final : public FlashResource::Element {
public:
    explicit AdvanceColorProperty(const qxan::data::AdvanceColorProperty& property);

    void read(const qxan::data::AdvanceColorProperty& property);

    // The record keeps ownership here and in the getters below: test the pointer for null, and do
    // not hold it past another read() or the end of the record.
    const Property* getRedPct() const { return m_pRedPct.get(); }
    const Property* getRedOffset() const { return m_pRedOffset.get(); }
    const Property* getGreenPct() const { return m_pGreenPct.get(); }
    const Property* getGreenOffset() const { return m_pGreenOffset.get(); }
    const Property* getBluePct() const { return m_pBluePct.get(); }
    const Property* getBlueOffset() const { return m_pBlueOffset.get(); }
    const Property* getAlphaPct() const { return m_pAlphaPct.get(); }
    const Property* getAlphaOffset() const { return m_pAlphaOffset.get(); }

private:
    std::unique_ptr<Property> m_pRedPct;
    std::unique_ptr<Property> m_pRedOffset;
    std::unique_ptr<Property> m_pGreenPct;
    std::unique_ptr<Property> m_pGreenOffset;
    std::unique_ptr<Property> m_pBluePct;
    std::unique_ptr<Property> m_pBlueOffset;
    std::unique_ptr<Property> m_pAlphaPct;
    std::unique_ptr<Property> m_pAlphaOffset;
};

} // namespace jqv
