/*
 * Shows a chat text in a balloon beside a target node for a little under two seconds, then removes
 * itself. init builds the body and tail, hidden, and joins the active bout's field; entering
 * starts a chain of states that lays out the pictures, wraps the text, sizes the body around it
 * and then follows the target. The order of the set-up matters: the position decides the side the
 * balloon opens to, and that side decides where the text goes.
 */
#include "battle/BoutChatBalloon.h"

#include "battle/BattleSystem.h"
#include "battle/BoutField.h"
#include "battle/BoutSystem.h"
#include "gui/GUITextAlignment.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/math/Color3B.h"
#include "engine/math/Size.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace jqv {

namespace {

constexpr float kBoutMiddleX = 480.0f;
constexpr float kBodyY = 41.0f;
constexpr float kBodyMinWidth = 150.0f;
constexpr float kBodyMinHeight = 75.0f;
constexpr float kBodyPadding = 54.0f;
constexpr float kFontSize = 18.0f;
constexpr const char* kFont = "Arial";
constexpr const char* kReplacement = "\xEF\xBF\xBD";

std::string picturePath(const char* pFormat, int kind)
{
    char path[64];
    // The picture number is the kind plus five: kind 0 gives field_chatparts05_1.png for the body.
    std::snprintf(path, sizeof(path), pFormat, kind + 5);
    return path;
}

// The length of the whole, valid UTF-8 character at `at`, or 0 when its bytes are not one.
std::size_t characterLength(const std::string& text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
    } else {
        return 0;
    }
    // A character cut off by the end of the text is refused: a three-byte lead with one
    // continuation byte after it gives 0, and setupMessageStrings then puts a replacement for each
    // of the two bytes.
    if (length > text.size() - at) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

} // namespace

BoutChatBalloon* BoutChatBalloon::create(int kind, const std::string& text, engine::Node* pTarget,
                                         const engine::Vec2& offset)
{
    auto* pBalloon = new BoutChatBalloon();
    return engine::finishCreate(pBalloon, pBalloon->init(kind, text, pTarget, offset));
}

std::string BoutChatBalloon::setupMessageStrings(const std::string& text)
{
    std::string wrapped;
    int count = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = characterLength(text, at);
        if (length == 0) {
            wrapped += kReplacement;
            ++at;
        } else {
            wrapped.append(text, at, length);
            at += length;
        }
        ++count;
        // The limit is tested before the line break, so the dots stay on the last line.
        // Replacements and line breaks already in the text count as characters too.
        if (count == kMaxCharacters) {
            wrapped += "...";
            break;
        }
        if (count % kCharactersPerLine == 0) {
            wrapped += "\n";
        }
    }
    return wrapped;
}

bool BoutChatBalloon::init(int kind, const std::string& text, engine::Node* pTarget,
                           const engine::Vec2& offset)
{
    if (!BoutObject<BoutChatBalloon>::init()) {
        return false;
    }
    m_pBody = engine::Node::create();
    addChild(m_pBody.get());
    if (gui::Image9Slice* pBody =
            gui::Image9Slice::create(picturePath("gui/common_base/field_chatparts0%d_1.png", kind))) {
        m_pBody->addChild(pBody, kBodyTag, kBodyTag);
    }
    if (gui::Image* pTail = gui::Image::create(picturePath("gui/Chat/field_chatparts0%d_2.png", kind))) {
        m_pBody->addChild(pTail, kTailTag, kTailTag);
    }
    setVisible(false);
    m_text = text;
    m_offset = offset;
    m_pTarget = pTarget;
    BoutSystem* pBout = BattleSystem::getActiveBout();
    // Comes last because entering the field starts states that read the text, offset and target.
    // Without an active bout or field the balloon is still created, but gets no parent here.
    if (BoutField* pField = pBout ? pBout->getField() : nullptr) {
        pField->addObject(kDisplayPriority, this);
    }
    return true;
}

void BoutChatBalloon::onEnter()
{
    BoutObject<BoutChatBalloon>::onEnter();
    scheduleUpdate();
    changeState(&BoutChatBalloon::stateWaitLoadImage);
}

void BoutChatBalloon::onExit()
{
    unscheduleUpdate();
    m_pTarget = nullptr;
    BoutObject<BoutChatBalloon>::onExit();
}

// The pictures come from loaded sheets or textures when the balloon is made, so nothing is pending.
float BoutChatBalloon::stateWaitLoadImage(float)
{
    if (engine::Node* pBody = m_pBody->getChildByTag(kBodyTag)) {
        pBody->setContentSize(engine::Size(kBodyMinWidth, kBodyMinHeight));
        // A quarter of the width lies left of the balloon's origin and the rest right of it: 150
        // wide spans -37.5 to 112.5.
        pBody->setAnchorPoint(engine::Vec2(0.25f, 0.0f));
        pBody->setPosition(0.0f, kBodyY);
    }
    if (engine::Node* pTail = m_pBody->getChildByTag(kTailTag)) {
        pTail->setAnchorPoint(engine::Vec2(0.375f, 0.0f));
        pTail->setPosition(0.0f, 0.0f);
    }
    changeState(&BoutChatBalloon::stateSetupAnimation);
    return 0.0f;
}

float BoutChatBalloon::stateSetupAnimation(float time)
{
    followTarget();
    setupAnimation();
    m_text = setupMessageStrings(m_text);
    setupMessageLabel();
    setVisible(true);
    changeState(&BoutChatBalloon::stateActive);
    return time;
}

float BoutChatBalloon::stateActive(float time)
{
    if (m_pTarget) {
        followTarget();
    }
    return time;
}

void BoutChatBalloon::followTarget()
{
    const engine::Vec2 base = m_pTarget ? m_pTarget->getPosition() : engine::Vec2();
    setPosition(base.x + m_offset.x, base.y + m_offset.y);
}

void BoutChatBalloon::setupMessageLabel()
{
    gui::LabelTTF* pLabel =
        gui::LabelTTF::create(m_text, kFont, kFontSize, engine::Size(), gui::kTextHorizontalAlignmentLeft);
    if (pLabel) {
        pLabel->setColor(engine::Color3B(15, 25, 35));
        pLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        addChild(pLabel, kLabelTag, kLabelTag);
    }
    directToRight();
    adjustBalloonSize();
}

void BoutChatBalloon::directToRight()
{
    // The balloon opens towards the middle of the bout: with an offset of -40, x 300 turns it to
    // 40 and x 700 leaves it at -40. The new offset takes effect at the next followTarget.
    m_pointsRight = getPosition().x <= kBoutMiddleX;
    const float magnitude = std::abs(m_offset.x);
    m_offset.x = m_pointsRight ? magnitude : -magnitude;
    // Only the pictures are mirrored; the label is a child of the balloon itself, so its text
    // stays readable.
    m_pBody->setScaleX(m_pointsRight ? 1.0f : -1.0f);
}

void BoutChatBalloon::adjustBalloonSize()
{
    engine::Node* pLabel = getChildByTag(kLabelTag);
    const engine::Size text = pLabel ? pLabel->getContentSize() : engine::Size();
    // Text of 120 by 22 gives a body of 174 by 76, while 60 by 18 falls back to 150 by 75.
    const engine::Size body(std::max(text.width + kBodyPadding, kBodyMinWidth),
                            std::max(text.height + kBodyPadding, kBodyMinHeight));
    if (engine::Node* pBody = m_pBody->getChildByTag(kBodyTag)) {
        pBody->setContentSize(body);
    }
    if (pLabel) {
        // The centre of a body anchored at a quarter lies another quarter of its width away: 200
        // wide spans -50 to 150, so the label goes to 50, or to -50 when mirrored.
        pLabel->setPosition((m_pointsRight ? 0.25f : -0.25f) * body.width, kBodyY + body.height / 2.0f);
    }
}

void BoutChatBalloon::setupAnimation()
{
    stopAllActions();
    setScale(0.0f);
    setRotation(45.0f);
    // The closing call holds a reference, keeping the balloon alive until the sequence has removed
    // it from its parent.
    const engine::RefPtr<BoutChatBalloon> pKeep(this);
    // A spawn lasts as long as its longest part, so the steps take 0.15, 0.05, 1.5, 0.05 and 0.05
    // seconds, 1.8 in all.
    runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::ScaleTo::create(0.1f, 1.1f), engine::RotateTo::create(0.15f, 0.0f)}),
         engine::ScaleTo::create(0.05f, 1.0f), engine::Delay::create(1.5f),
         engine::Spawn::create({engine::ScaleTo::create(0.05f, 1.0f, 0.1f),
                                engine::MoveBy::create(0.05f, engine::Vec2(0.0f, 50.0f))}),
         engine::ScaleTo::create(0.05f, 0.0f, 0.1f),
         engine::Call::create([pKeep] { pKeep->removeFromParent(true); })}));
}

} // namespace jqv
