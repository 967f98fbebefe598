/*
 * Keeps one working keyframe's channel values with their set flags, and turns them into the record
 * that the sequencer plays. Values begin as the defaults with no flag raised; setValue raises
 * flags and nothing here lowers them. The methods that take a type check it through isValid before
 * they index the arrays.
 */
#include "flash/action/Keyframe.h"

#include "base/debug/AssertLog.h"

#include <algorithm>

namespace jqv {

const std::array<float, Keyframe::kValueTypeCount> Keyframe::defaultValues{0.0f, 0.0f, 0.0f, 1.0f,
                                                                           1.0f, 0.0f, 0.0f, 255.0f};

Keyframe::Keyframe(float start, float time) : m_start(start), m_time(time)
{
}

bool Keyframe::isValid(ValueType type)
{
    if (type >= 0 && type < kValueTypeCount) {
        return true;
    }
    debug::logAssertFailure("Invalid valueType");
    return false;
}

float Keyframe::getValue(ValueType type) const
{
    return isValid(type) ? m_values[type] : 0.0f;
}

void Keyframe::setValue(ValueType type, float value, bool force)
{
    if (!isValid(type)) {
        return;
    }
    // Without `force`, a value equal to the stored one raises no flag: scale 1 on a fresh keyframe
    // would not count as set.
    if (force || m_values[type] != value) {
        m_flags[type] = 1;
    }
    m_values[type] = value;
}

bool Keyframe::exist() const
{
    return std::any_of(m_flags.begin(), m_flags.end(), [](unsigned char flag) { return flag != 0; });
}

bool Keyframe::exist(ValueType type) const
{
    return isValid(type) && m_flags[type] != 0;
}

FlashKeyframe Keyframe::transformAction() const
{
    FlashKeyframe keyframe;
    // The flags are not consulted here, so a channel that was never set goes out with its default.
    keyframe.position = Eigen::Vector2f(m_values[kPositionX], m_values[kPositionY]);
    keyframe.scale = Eigen::Vector2f(m_values[kScaleX], m_values[kScaleY]);
    keyframe.skew = Eigen::Vector2f(m_values[kSkewX], m_values[kSkewY]);
    keyframe.rotation = m_values[kRotation];
    keyframe.opacity = m_values[kOpacity];
    // A keyframe before its frame's start would otherwise get a negative duration.
    keyframe.duration = std::max(m_time - m_start, FlashKeyframe::kMinimumDuration);
    return keyframe;
}

} // namespace jqv
