/*
 * Turns an optional track message into an owned object; a present but empty track is still
 * non-null.
 */
#include "flash/resource/FlashResourceTrack.h"

namespace jqv {

std::unique_ptr<FlashResource::Property> readTrack(bool present, const qxan::data::Property& property)
{
    if (!present) {
        return nullptr;
    }
    auto pTrack = std::make_unique<FlashResource::Property>();
    pTrack->read(property);
    return pTrack;
}

} // namespace jqv
