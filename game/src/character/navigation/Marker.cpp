/*
 * Builds a quest marker's pin and label the first time it enters the scene and keeps both for
 * later entries. The pin gets an endless bounce, and the label is stacked above it by the pin's
 * height, so the pin has to be made first.
 */
#include "character/navigation/Marker.h"

#include "engine/actions/Delay.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"

#include <vector>

namespace jqv::quest {

namespace {

// Without a pin the label stands as high as the pin would.
constexpr float kPinHeightWithoutPin = 50.0f;

} // namespace

Marker* Marker::create(const e_QuestMarkerKind& kind)
{
    auto* pMarker = new Marker(kind);
    return engine::finishCreate(pMarker, pMarker->init());
}

void Marker::onEnter()
{
    Guide::onEnter();
    scheduleUpdate();
    setCascadeOpacityEnabled(true);
    if (m_pPin == nullptr) {
        m_pPin = Sprite::create(getFileName(kMarker));
    }
    // On a later entry the pin already has its parent, so it isn't given a second bounce.
    if (m_pPin != nullptr && m_pPin->getParent() == nullptr) {
        m_pPin->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        addChild(m_pPin.get());
        std::vector<engine::FiniteTimeAction*> bounces;
        float height = kFirstJumpHeight;
        float duration = kFirstJumpTime;
        // Heights run 50, 25, 12.5, 6.25 and 3.125, with times of 0.4, 0.26, 0.169 seconds and so
        // on, before the rest ends the cycle.
        for (int jump = 0; jump < kJumps; ++jump) {
            bounces.push_back(engine::JumpBy::create(duration, engine::Vec2(), height, 1));
            height /= 2.0f;
            duration *= kJumpTimeFactor;
        }
        bounces.push_back(engine::Delay::create(kRestTime));
        m_pPin->runAction(engine::RepeatForever::create(engine::Sequence::create(bounces)));
    }
    if (m_pLabel == nullptr) {
        createLabel();
    }
}

void Marker::createLabel()
{
    m_pLabel = Sprite::create(getLabelFileName(m_kind));
    if (m_pLabel == nullptr) {
        return;
    }
    // With a pin 60 high and a label 20 high, the label's y is 10 + 60 + 8 = 78.
    const float pinHeight = m_pPin != nullptr ? m_pPin->getContentSize().height : kPinHeightWithoutPin;
    m_pLabel->setPositionY(m_pLabel->getContentSize().height / 2.0f + pinHeight + kLabelGap);
    addChild(m_pLabel.get());
    m_pLabel->setScale(kLabelScale);
}

} // namespace jqv::quest
