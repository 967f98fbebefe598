#pragma once

#include "flash/action/FlashKeyframe.h"
#include "flash/action/Keyframe.h"
#include "flash/resource/FlashResource.h"

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace jqv {

// Merges the property tracks of a tweened frame into one list of keyframes in time order, each with
// the absolute value of every channel: a channel that a keyframe does not set is interpolated
// linearly between the values set around it, or holds after the last one. Runs once per frame
// when the resource loads; its working records are reused from frame to frame.
class FlashActionBuilder {
public:
    // Null when the frame is not tweened, has no track or has no positive time scale.
    std::shared_ptr<std::vector<FlashKeyframe>> createKeyframes(const FlashResource::Frame* pFrame);
    // The value of the track's keyframe at exactly that tick; without one the engine's message box
    // shows "Keyframe" titled "Invalid fla data" and the answer is false.
    static bool tryGetValue(const FlashResource::Property* pProperty, float time, float& out);

private:
    // Each keyframe of the track sets the type to factor × its value at its tick / timeScale seconds.
    void readKeyframes(Keyframe::ValueType type, const FlashResource::Property* pProperty, float timeScale,
                       float factor);
    // The working keyframe of exactly that time, appended when there is none.
    Keyframe& findKeyframeCanBeUsed(float time);
    // The keyframe at 0 gives every channel that no track sets there its default.
    void bakeInitialValue();
    std::shared_ptr<std::vector<FlashKeyframe>> interpolate();

    std::vector<Keyframe> m_keyframes;
    // Where each time's keyframe lies in m_keyframes, so that long tracks merge in linear time.
    std::unordered_map<float, std::size_t> m_indices;
    // For each keyframe and type: the next keyframe that sets the type itself, or the count.
    std::vector<std::size_t> m_nextSetters;
};

} // namespace jqv
