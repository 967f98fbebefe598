/*
 * Copies a keyframe's tick and value from the parsed message without converting either.
 */
#include "flash/resource/FlashResourceKeyframe.h"

#include "flash/resource/qxan.data.pb.h"

namespace jqv {

void FlashResource::Keyframe::read(const qxan::data::Keyframe& keyframe)
{
    m_time = keyframe.time();
    m_value = keyframe.value();
}

} // namespace jqv
