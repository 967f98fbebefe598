/*
 * Refills a track from the message; the resize also drops keyframes left from a longer earlier
 * read.
 */
#include "flash/resource/FlashResourceProperty.h"

#include "flash/resource/qxan.data.pb.h"

namespace jqv {

void FlashResource::Property::read(const qxan::data::Property& property)
{
    m_keyframes.resize(static_cast<std::size_t>(property.keyframes_size()));
    for (int i = 0; i < property.keyframes_size(); ++i) {
        m_keyframes[static_cast<std::size_t>(i)].read(property.keyframes(i));
    }
}

} // namespace jqv
