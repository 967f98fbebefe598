/*
 * Converts the separate property tracks of a flash frame into one list of keyframes ordered by
 * time. createKeyframes merges the tracks by time, adds defaults at time 0, sorts, and has
 * interpolate work out the channels a keyframe lacks. m_keyframes, m_indices and m_nextSetters are
 * working storage shared by successive calls, so one builder handles one frame at a time.
 * tryGetValue stands apart and looks up a single value.
 */
#include "flash/action/FlashActionBuilder.h"

#include "flash/resource/FlashResourceColorProperty.h"
#include "flash/resource/FlashResourceFrame.h"
#include "flash/resource/FlashResourceKeyframe.h"
#include "flash/resource/FlashResourceProperty.h"

#include "engine/platform/MessageBox.h"

#include <algorithm>
#include <array>

namespace jqv {

namespace {

// The order in which each later keyframe takes its channels from the running state.
constexpr std::array<Keyframe::ValueType, Keyframe::kValueTypeCount> kInterpolationOrder{
    Keyframe::kPositionX, Keyframe::kPositionY, Keyframe::kScaleX,   Keyframe::kScaleY,
    Keyframe::kSkewX,     Keyframe::kSkewY,     Keyframe::kRotation, Keyframe::kOpacity};

bool hasTrack(const FlashResource::Frame& frame)
{
    return frame.getMotionX() || frame.getMotionY() || frame.getRotationZ() || frame.getScaleX() ||
           frame.getScaleY() || frame.getSkewX() || frame.getSkewY() || frame.getColors();
}

} // namespace

std::shared_ptr<std::vector<FlashKeyframe>>
FlashActionBuilder::createKeyframes(const FlashResource::Frame* pFrame)
{
    if (pFrame->getFrameType() < FlashResource::Frame::kFrameTypeTween || !hasTrack(*pFrame)) {
        return nullptr;
    }
    // Its keyframe times would be infinite or undefined; the resource refuses such a document.
    if (pFrame->getTimeScale() <= 0) {
        return nullptr;
    }
    m_keyframes.clear();
    m_indices.clear();
    const auto timeScale = static_cast<float>(pFrame->getTimeScale());
    readKeyframes(Keyframe::kPositionX, pFrame->getMotionX(), timeScale, 1.0f);
    // The factor turns the vertical direction round: 10 becomes -10.
    readKeyframes(Keyframe::kPositionY, pFrame->getMotionY(), timeScale, -1.0f);
    readKeyframes(Keyframe::kRotation, pFrame->getRotationZ(), timeScale, 1.0f);
    // Scales arrive as percentages: 150 becomes 1.5.
    readKeyframes(Keyframe::kScaleX, pFrame->getScaleX(), timeScale, 0.01f);
    readKeyframes(Keyframe::kScaleY, pFrame->getScaleY(), timeScale, 0.01f);
    readKeyframes(Keyframe::kSkewX, pFrame->getSkewX(), timeScale, 1.0f);
    readKeyframes(Keyframe::kSkewY, pFrame->getSkewY(), timeScale, 1.0f);
    if (const FlashResource::ColorProperty* pColors = pFrame->getColors()) {
        // Alpha arrives as a percentage too, and 100 becomes an opacity of 255.
        readKeyframes(Keyframe::kOpacity, pColors->getAlphaAmount(), timeScale, 2.55f);
    }
    bakeInitialValue();
    // Moves the keyframes, so the positions in m_indices no longer hold and findKeyframeCanBeUsed
    // must not be called until the next clear.
    std::sort(m_keyframes.begin(), m_keyframes.end(),
              [](const Keyframe& a, const Keyframe& b) { return a.getTime() < b.getTime(); });
    return interpolate();
}

void FlashActionBuilder::readKeyframes(Keyframe::ValueType type, const FlashResource::Property* pProperty,
                                       float timeScale, float factor)
{
    if (!pProperty) {
        return;
    }
    for (const FlashResource::Keyframe& keyframe : pProperty->getKeyframes()) {
        const float time = static_cast<float>(keyframe.getTime()) / timeScale;
        findKeyframeCanBeUsed(time).setValue(type, factor * keyframe.getValue(), true);
    }
}

Keyframe& FlashActionBuilder::findKeyframeCanBeUsed(float time)
{
    // Tracks with a key at the same time share one keyframe: with a time scale of 30, x and y keys
    // at 15 both land on 0.5. A time already present keeps its old index.
    const auto [found, added] = m_indices.emplace(time, m_keyframes.size());
    if (added) {
        m_keyframes.emplace_back(0.0f, time);
    }
    return m_keyframes[found->second];
}

void FlashActionBuilder::bakeInitialValue()
{
    // Guarantees at least one keyframe, which interpolate relies on when it computes count - 1 and
    // reads the front.
    Keyframe& initial = findKeyframeCanBeUsed(0.0f);
    for (int type = 0; type < Keyframe::kValueTypeCount; ++type) {
        const auto valueType = static_cast<Keyframe::ValueType>(type);
        if (!initial.exist(valueType)) {
            initial.setValue(valueType, Keyframe::defaultValues[type], true);
        }
    }
}

std::shared_ptr<std::vector<FlashKeyframe>> FlashActionBuilder::interpolate()
{
    const std::size_t count = m_keyframes.size();
    constexpr auto kTypes = static_cast<std::size_t>(Keyframe::kValueTypeCount);
    // Found before any keyframe is changed: the search looks only at keyframes not yet reached.
    m_nextSetters.assign(count * kTypes, count);
    // Walks backwards so each entry can take over its successor's. If only keyframes 0 and 2 of
    // three set a channel, the entries of 1 and 0 both become 2; count means that no later
    // keyframe sets it.
    for (std::size_t i = count - 1; i > 0; --i) {
        for (std::size_t type = 0; type < kTypes; ++type) {
            const bool sets = m_keyframes[i].exist(static_cast<Keyframe::ValueType>(type));
            m_nextSetters[(i - 1) * kTypes + type] = sets ? i : m_nextSetters[i * kTypes + type];
        }
    }
    auto pResult = std::make_shared<std::vector<FlashKeyframe>>();
    pResult->reserve(count);
    // Holds each channel's value as of the keyframe last handled, the starting point for the next
    // step.
    Keyframe running = m_keyframes.front();
    if (running.exist()) {
        pResult->push_back(running.transformAction());
    }
    for (std::size_t i = 1; i < count; ++i) {
        Keyframe& keyframe = m_keyframes[i];
        const Keyframe& before = m_keyframes[i - 1];
        keyframe.setStart(before.getTime());
        for (Keyframe::ValueType type : kInterpolationOrder) {
            if (keyframe.exist(type)) {
                running.setValue(type, keyframe.getValue(type), true);
                continue;
            }
            const std::size_t next = m_nextSetters[i * kTypes + static_cast<std::size_t>(type)];
            // Nothing later to move towards, so the channel holds its last value.
            if (next == count) {
                keyframe.setValue(type, running.getValue(type), false);
                continue;
            }
            const Keyframe& after = m_keyframes[next];
            const float from = running.getValue(type);
            // Linear from the previous keyframe to the next one that sets the channel. With 0 at
            // time 0 and 8 at time 4, a keyframe at 1 gets 0 + 8 * 1 / 4 = 2. Times are distinct
            // and sorted, so the divisor is not zero.
            const float value = from + (after.getValue(type) - from) *
                                           (keyframe.getTime() - before.getTime()) /
                                           (after.getTime() - before.getTime());
            keyframe.setValue(type, value, false);
            // The next step starts here: a keyframe at 2 then gets 2 + 6 * 1 / 3 = 4, still on the
            // same line.
            running.setValue(type, value, true);
        }
        if (keyframe.exist()) {
            pResult->push_back(keyframe.transformAction());
        }
    }
    return pResult;
}

bool FlashActionBuilder::tryGetValue(const FlashResource::Property* pProperty, float time, float& out)
{
    if (pProperty) {
        for (const FlashResource::Keyframe& keyframe : pProperty->getKeyframes()) {
            // Compares exactly and in the resource's own time units, not divided by the time scale
            // as in readKeyframes. Without a match out stays unchanged and a message box appears.
            if (static_cast<float>(keyframe.getTime()) == time) {
                out = keyframe.getValue();
                return true;
            }
        }
    }
    engine::platform::MessageBox::show("Keyframe", "Invalid fla data");
    return false;
}

} // namespace jqv
