#pragma once

#include "flash/resource/FlashResourceElement.h"
#include "flash/resource/FlashResourceKeyframe.h"

#include <vector>

namespace qxan::data {
class Property;
} // namespace qxan::data

namespace jqv {

// One animated track of a frame: its keyframes in file order.
class FlashResource::Property final : public FlashResource::Element {
public:
    Property() : Element(kProperty) {}

    void read(const qxan::data::Property& property);

    const std::vector<Keyframe>& getKeyframes() const { return m_keyframes; }

private:
    std::vector<Keyframe> m_keyframes;
};

} // namespace jqv
