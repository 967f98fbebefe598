#pragma once

#include "flash/resource/FlashResourceElement.h"
#include "flash/resource/FlashResourceFrame.h"

#include <string>
#include <vector>

namespace qxan::data {
class Layer;
} // namespace qxan::data

namespace jqv {

// One layer of a timeline: its length in ticks of the document's time scale and its frames.
class FlashResource::Layer final : public FlashResource::Element {
public:
    Layer() : Element(kLayer) {}

    void read(const qxan::data::Layer& layer);

    int getDuration() const { return m_duration; }
    const std::string& getName() const { return m_name; }
    const std::vector<Frame>& getFrames() const { return m_frames; }
    std::vector<Frame>& getFrames() { return m_frames; }

private:
    int m_duration = 0;
    std::string m_name;
    std::vector<Frame> m_frames;
};

} // namespace jqv
