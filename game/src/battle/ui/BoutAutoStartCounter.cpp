/*
 * Runs a one-shot countdown on timestamps that the caller passes in, with a tap hint on screen
 * meanwhile. init makes it ready, startCountDown records the start, and update ends it after the
 * limit and otherwise keeps the hint placed. endCountDown may also be called from outside; it
 * leaves a status from which the counter cannot start again.
 */
#include "battle/ui/BoutAutoStartCounter.h"

#include "battle/BattleSystem.h"
#include "battle/BoutSystem.h"
#include "battle/port/BattleChatWindowPort.h"
#include "battle/ui/CharacterTapHint.h"

#include "engine/loop/Director.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace jqv {

namespace {

constexpr std::uint64_t kCountDownLimit = 5000;
constexpr float kBoutScale = 1.5f;

} // namespace

BoutAutoStartCounter* BoutAutoStartCounter::create()
{
    auto* pCounter = new BoutAutoStartCounter();
    return engine::finishCreate(pCounter, pCounter->init());
}

BoutAutoStartCounter::~BoutAutoStartCounter() = default;

bool BoutAutoStartCounter::init()
{
    m_pHint = CharacterTapHint::create();
    m_status = kStatusReady;
    return true;
}

void BoutAutoStartCounter::startCountDown(std::uint64_t now)
{
    if (m_status != kStatusReady) {
        return;
    }
    if (m_pHint) {
        m_pHint->setStatus(kHintTapToStart);
    }
    m_startTime = now;
    m_status = kStatusCounting;
}

void BoutAutoStartCounter::update(std::uint64_t now)
{
    // The first comparison keeps the unsigned subtraction from wrapping when now is not past the
    // start. Started at 1000, the countdown still runs at 6000 and ends at 6001.
    if (m_status == kStatusCounting && now > m_startTime && now - m_startTime > kCountDownLimit) {
        endCountDown();
    }
    const BoutSystem* pBout = BattleSystem::isInitialized() ? BattleSystem::getActiveBout() : nullptr;
    if (m_pHint && pBout) {
        // The hint sits just above the chat window, in the bout's scaled design space.
        const engine::Size visible = engine::Director::getInstance().getVisibleSize();
        const float scale = kBoutScale * std::min(visible.width / BoutSystem::BOUT_RESOLUTION_X,
                                                  visible.height / BoutSystem::BOUT_RESOLUTION_Y);
        m_pHint->updatePosition(FeaturePorts::get<BattleChatWindowPort>().getResizeButtonPosition(),
                                pBout->getVisibleRect(), scale);
    }
}

void BoutAutoStartCounter::endCountDown()
{
    // A second call finds no hint to fade.
    if (m_pHint) {
        m_pHint->fadeOut();
        m_pHint = nullptr;
    }
    m_status = kStatusFinished;
}

} // namespace jqv
