#include "battle/ui/BoutAutoStartCounter.h"

#include "battle/ui/CharacterTapHint.h"

#include "engine/base/Ref.h"

namespace jqv {

namespace {

constexpr std::uint64_t kCountDownLimit = 5000;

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
    if (m_status == kStatusCounting && now > m_startTime && now - m_startTime > kCountDownLimit) {
        endCountDown();
    }
}

void BoutAutoStartCounter::endCountDown()
{
    if (m_pHint) {
        m_pHint->fadeOut();
        m_pHint = nullptr;
    }
    m_status = kStatusFinished;
}

} // namespace jqv
