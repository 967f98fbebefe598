/*
 * Rebuilds a layer's frames from the message, one for one and in file order.
 */
#include "flash/resource/FlashResourceLayer.h"

#include "flash/resource/qxan.data.pb.h"

namespace jqv {

void FlashResource::Layer::read(const qxan::data::Layer& layer)
{
    m_duration = layer.duration();
    m_name = layer.name();
    m_frames.resize(static_cast<std::size_t>(layer.frames_size()));
    for (int i = 0; i < layer.frames_size(); ++i) {
        Frame& frame = m_frames[static_cast<std::size_t>(i)];
        // Must precede read, since the frame passes its owner on to its instances.
        frame.setOwner(getOwner());
        frame.read(layer.frames(i));
    }
}

} // namespace jqv
