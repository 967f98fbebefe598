#pragma once

#include "flash/resource/FlashResourceElement.h"

#include <memory>
#include <string>
#include <vector>

namespace qxan::data {
class Frame;
} // namespace qxan::data

namespace jqv {

struct FlashKeyframe;

// One span of a layer's timeline: when it shows, what it places and how it animates. It owns its
// tracks, its colour effect and its instances; its keyframe list is shared with the players.
class FlashResource::Frame final : public FlashResource::Element {
public:
    enum FrameType : int {
        kFrameTypeNone = 0,
        kFrameTypeStatic = 1,
        kFrameTypeTween = 2,
    };

    Frame();
    Frame(Frame&& other) noexcept;
    Frame& operator=(Frame&& other) noexcept;
    ~Frame();

    void read(const qxan::data::Frame& frame);

    FrameType getFrameType() const { return m_frameType; }
    int getIndex() const { return m_index; }
    int getDuration() const { return m_duration; }
    // Ticks per second of the index, the duration and the keyframe times.
    int getTimeScale() const { return m_timeScale; }
    const Property* getMotionX() const { return m_pMotionX.get(); }
    const Property* getMotionY() const { return m_pMotionY.get(); }
    const Property* getRotationZ() const { return m_pRotationZ.get(); }
    const Property* getSkewX() const { return m_pSkewX.get(); }
    const Property* getSkewY() const { return m_pSkewY.get(); }
    const Property* getScaleX() const { return m_pScaleX.get(); }
    const Property* getScaleY() const { return m_pScaleY.get(); }
    const ColorProperty* getColors() const { return m_pColors.get(); }
    const std::string& getLabel() const { return m_label; }
    const std::vector<std::unique_ptr<Instance>>& getElements() const { return m_elements; }
    // Null unless the frame is tweened and has a track.
    const std::shared_ptr<std::vector<FlashKeyframe>>& getKeyframes() const { return m_pKeyframes; }
    void setKeyframes(std::shared_ptr<std::vector<FlashKeyframe>> pKeyframes);
    // The label holds "[not_flip]".
    bool isNotFlip() const { return m_notFlip; }

private:
    void readElements(const qxan::data::Frame& frame);

    FrameType m_frameType = kFrameTypeNone;
    int m_index = 0;
    int m_duration = 0;
    int m_timeScale = 0;
    std::unique_ptr<Property> m_pMotionX;
    std::unique_ptr<Property> m_pMotionY;
    std::unique_ptr<Property> m_pRotationZ;
    std::unique_ptr<Property> m_pSkewX;
    std::unique_ptr<Property> m_pSkewY;
    std::unique_ptr<Property> m_pScaleX;
    std::unique_ptr<Property> m_pScaleY;
    std::unique_ptr<ColorProperty> m_pColors;
    std::string m_label;
    std::vector<std::unique_ptr<Instance>> m_elements;
    std::shared_ptr<std::vector<FlashKeyframe>> m_pKeyframes;
    bool m_notFlip = false;
};

} // namespace jqv
