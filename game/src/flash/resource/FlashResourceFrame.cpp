/*
 * Turns one parsed frame message into the frame's own state: its kind, its placed instances, its
 * timing, its label and its optional tracks. The owner must be set before read, because
 * readElements hands it to each instance, and instances look up their library item through it. The
 * keyframe list is not built here; it arrives separately through setKeyframes.
 */
#include "flash/resource/FlashResourceFrame.h"

#include "flash/action/FlashKeyframe.h"
#include "flash/resource/FlashResourceColorProperty.h"
#include "flash/resource/FlashResourceImageInstance.h"
#include "flash/resource/FlashResourceProperty.h"
#include "flash/resource/FlashResourceSymbolInstance.h"
#include "flash/resource/FlashResourceTrack.h"
#include "flash/resource/qxan.data.pb.h"

namespace jqv {

namespace {

FlashResource::Frame::FrameType frameTypeOf(qxan::data::FrameType type)
{
    switch (type) {
    case qxan::data::FRAME_TYPE_TWEEN:
        return FlashResource::Frame::kFrameTypeTween;
    case qxan::data::FRAME_TYPE_STATIC:
        return FlashResource::Frame::kFrameTypeStatic;
    }
    // A type outside the two cases falls through to here, so the switch needs no default.
    return FlashResource::Frame::kFrameTypeNone;
}

std::unique_ptr<FlashResource::Instance> newInstance(qxan::data::InstanceType type)
{
    switch (type) {
    case qxan::data::INSTANCE_TYPE_IMAGE:
        return std::make_unique<FlashResource::ImageInstance>();
    case qxan::data::INSTANCE_TYPE_SYMBOL:
        return std::make_unique<FlashResource::SymbolInstance>();
    }
    // Null marks a type with no instance class; readElements drops such an element.
    return nullptr;
}

} // namespace

FlashResource::Frame::Frame() : Element(kFrame)
{
}

// The moves and the destructor are defaulted here, where the types held by unique_ptr are
// complete; the header only declares them.
FlashResource::Frame::Frame(Frame&& other) noexcept = default;

FlashResource::Frame& FlashResource::Frame::operator=(Frame&& other) noexcept = default;

FlashResource::Frame::~Frame() = default;

void FlashResource::Frame::read(const qxan::data::Frame& frame)
{
    m_frameType = frameTypeOf(frame.frametype());
    readElements(frame);
    m_timeScale = frame.timescale();
    m_index = frame.index();
    m_duration = frame.duration();
    m_label = frame.label();
    // The has flag, not the content, decides whether a track exists: an absent track becomes null
    // even if an earlier read had set one.
    m_pMotionX = readTrack(frame.has_motionx(), frame.motionx());
    m_pMotionY = readTrack(frame.has_motiony(), frame.motiony());
    m_pRotationZ = readTrack(frame.has_rotationz(), frame.rotationz());
    m_pSkewX = readTrack(frame.has_skewx(), frame.skewx());
    m_pSkewY = readTrack(frame.has_skewy(), frame.skewy());
    m_pScaleX = readTrack(frame.has_scalex(), frame.scalex());
    m_pScaleY = readTrack(frame.has_scaley(), frame.scaley());
    m_pColors = frame.has_colors() ? std::make_unique<ColorProperty>(frame.colors()) : nullptr;
    // The marker may stand anywhere in the label: "jump[not_flip]" sets the flag, "jump" clears
    // it.
    m_notFlip = m_label.find("[not_flip]") != std::string::npos;
}

void FlashResource::Frame::setKeyframes(std::shared_ptr<std::vector<FlashKeyframe>> pKeyframes)
{
    m_pKeyframes = std::move(pKeyframes);
}

void FlashResource::Frame::readElements(const qxan::data::Frame& frame)
{
    m_elements.clear();
    m_elements.reserve(static_cast<std::size_t>(frame.elements_size()));
    for (const qxan::data::Instance& element : frame.elements()) {
        std::unique_ptr<Instance> pInstance = newInstance(element.instancetype());
        if (!pInstance) {
            // A skipped element leaves no gap, so later positions in m_elements can be lower than
            // in the message.
            continue;
        }
        pInstance->setOwner(getOwner());
        pInstance->read(element);
        m_elements.push_back(std::move(pInstance));
    }
}

} // namespace jqv
