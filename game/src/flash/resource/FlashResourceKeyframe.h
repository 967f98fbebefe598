#pragma once

#include "flash/resource/FlashResourceElement.h"

namespace qxan::data {
class Keyframe;
} // namespace qxan::data

namespace jqv {

// One keyframe of a property track: its tick, counted from the owning frame's start in that frame's
// time scale, and the track's value there.
class FlashResource::Keyframe final : public FlashResource::Element {
public:
    Keyframe() : Element(kKeyframe) {}

    void read(const qxan::data::Keyframe& keyframe);

    int getTime() const { return m_time; }
    float getValue() const { return m_value; }

private:
    int m_time = 0;
    float m_value = 0.0f;
};

} // namespace jqv
