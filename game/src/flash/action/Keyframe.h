#pragma once

#include "flash/action/FlashKeyframe.h"

#include <array>

namespace jqv {

// The keyframe builder's working record: the values of the eight channels at one time, with flags
// for the ones this keyframe sets itself.
class Keyframe {
public:
    enum ValueType : int {
        kPositionX = 0,
        kPositionY = 1,
        kRotation = 2,
        kScaleX = 3,
        kScaleY = 4,
        kSkewX = 5,
        kSkewY = 6,
        kOpacity = 7,
        kInvalid = 8,
    };
    static constexpr int kValueTypeCount = 8;

    // The channels' values where no track sets them.
    static const std::array<float, kValueTypeCount> defaultValues;

    Keyframe(float start, float time);

    // An invalid type logs the failed check "Invalid valueType" and reads 0.
    float getValue(ValueType type) const;
    // Stores the value, and marks the channel as set when the value changes or `force` is true.
    void setValue(ValueType type, float value, bool force);
    // True when the keyframe sets any channel itself.
    bool exist() const;
    bool exist(ValueType type) const;
    FlashKeyframe transformAction() const;

    float getStart() const { return m_start; }
    void setStart(float start) { m_start = start; }
    float getTime() const { return m_time; }

private:
    static bool isValid(ValueType type);

    // In seconds: the time of the keyframe before this one, and this one's.
    float m_start;
    float m_time;
    std::array<float, kValueTypeCount> m_values = defaultValues;
    std::array<unsigned char, kValueTypeCount> m_flags{};
};

} // namespace jqv
