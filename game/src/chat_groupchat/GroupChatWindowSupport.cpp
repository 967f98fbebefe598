/*
 * Looks up and fills localized chat texts, makes a screen-wide component that takes touches, plays
 * the opening, closing and row animations, and formats local times. The functions keep no state
 * between calls. A blocker from createTouchBlocker has to hang under its parents before
 * fitTouchBlocker is called, because the fit is worked out from the parent chain.
 */
#include "chat_groupchat/GroupChatWindowSupport.h"

#include "base/json11/Json.h"
#include "base/logging/Log.h"
#include "gui/ActionFactory.h"
#include "gui/Anchor.h"
#include "gui/Component.h"
#include "gui/IEventActionSpawner.h"
#include "system/localize/LocalizeText.h"

#include "engine/actions/Call.h"
#include "engine/loop/Director.h"

#include <cstdio>
#include <ctime>
#include <limits>

namespace jqv::groupchat {

namespace {

constexpr int kMaxYear = 9999;

} // namespace

std::string chatText(const std::string& key)
{
    const json11::Json& value = LocalizeText::get("chat_text", key);
    return value.is_string() ? value.string_value() : std::string();
}

std::string formatChatText(const std::string& key, const std::vector<checked_format::Argument>& values)
{
    const checked_format::Result result = checked_format::formatSignature(chatText(key), values);
    if (!result.accepted) {
        log::push(log::Chat, log::Error, "[chat] the text of %s does not fit its values.", key.c_str());
    }
    return result.text;
}

gui::Component* createTouchBlocker()
{
    gui::Component* pBlocker = gui::Component::create();
    if (!pBlocker) {
        return nullptr;
    }
    // The blocker is centred, so the extra point splits into half a point past each edge: a 640 x
    // 1136 screen gives 641 x 1137.
    const engine::Size screen = engine::Director::getInstance().getWinSize();
    pBlocker->setTouchEnabled(true);
    pBlocker->setAnchorPoint(engine::Vec2(0.5F, 0.5F));
    pBlocker->setAnchor(static_cast<int>(gui::Anchor::kCenter));
    pBlocker->setContentSize(engine::Size(screen.width + 1.0F, screen.height + 1.0F));
    return pBlocker;
}

void fitTouchBlocker(gui::Component* pBlocker)
{
    if (!pBlocker) {
        return;
    }
    // The walk starts at the parent and setScale replaces the blocker's own scale, so a repeated
    // call gives the same result. Parents scaled 0.5 and 0.8 multiply to 0.4, and the blocker gets
    // 2.5.
    float scale = 1.0F;
    for (engine::Node* pNode = pBlocker->getParent(); pNode; pNode = pNode->getParent()) {
        scale *= pNode->getScale();
    }
    // A parent scaled to zero has no inverse; the blocker then keeps the scale it has.
    if (scale > 0.0F) {
        pBlocker->setScale(1.0F / scale);
    }
}

void openPopUpDown(gui::Component* pLayout, float seconds, const std::function<void()>& done)
{
    const gui::IEventActionSpawner* pSpawner = gui::ActionFactory::getEventActionSpawner("PopUpDown");
    engine::FiniteTimeAction* pAction = pSpawner ? pSpawner->createBeginAction(seconds, nullptr) : nullptr;
    if (!pLayout || !pAction) {
        if (done) {
            done();
        }
        return;
    }
    pLayout->setOpacity(0);
    engine::FiniteTimeAction* pWhole =
        done ? gui::ActionFactory::addEndCallback(pAction, engine::Call::create(done)) : pAction;
    pLayout->runAction(pWhole);
    // The step by zero comes after runAction, as the action must already be running on the layout
    // for its starting state to be applied in this call.
    pWhole->step(0.0F);
}

void closePopUpDown(gui::Component* pLayout, float seconds, const std::function<void()>& done)
{
    const gui::IEventActionSpawner* pSpawner = gui::ActionFactory::getEventActionSpawner("PopUpDown");
    engine::FiniteTimeAction* pAction = pSpawner ? pSpawner->createEndAction(seconds, nullptr) : nullptr;
    if (!pLayout || !pAction) {
        if (done) {
            done();
        }
        return;
    }
    pLayout->runAction(gui::ActionFactory::addEndCallback(pAction, engine::Call::create(done)));
}

void stageIn(engine::Node* pNode, int row)
{
    if (!pNode) {
        return;
    }
    pNode->setVisible(false);
    pNode->setOpacity(0);
    pNode->setScale(1.0F);
    const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner("IconStageIn");
    if (!pSpawner) {
        return;
    }
    char delay[32];
    // Row 0 has no delay and row 3 waits 3 * 0.04 seconds, passed as "0.120000".
    std::snprintf(delay, sizeof delay, "%f", static_cast<double>(kStageInStepSeconds) * row);
    const gui::IActionSpawner::Arguments arguments{delay};
    if (engine::FiniteTimeAction* pAction = pSpawner->createAction(kStageInSeconds, &arguments)) {
        pNode->runAction(pAction);
    }
}

std::string localTimeText(unsigned long long seconds, const char* pFormat)
{
    // Checked before the cast, since a larger value would not fit time_t and could turn negative.
    if (seconds > static_cast<unsigned long long>(std::numeric_limits<std::time_t>::max())) {
        return std::string();
    }
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    // tm_year counts from 1900, so 8099 is the last value accepted.
    if (!localtime_r(&time, &local) || local.tm_year > kMaxYear - 1900) {
        return std::string();
    }
    char text[64];
    // strftime returns 0 when the text and its terminator do not fit the buffer, whose contents
    // are then unspecified. Building the string from the length gives an empty one in that case.
    const std::size_t length = std::strftime(text, sizeof text, pFormat, &local);
    return std::string(text, length);
}

} // namespace jqv::groupchat
