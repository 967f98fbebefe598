#include "battle/ui/BoutAutoStartCounter.h"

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

bool BoutAutoStartCounter::init()
{
    m_status = kStatusReady;
    return true;
}

void BoutAutoStartCounter::startCountDown(std::uint64_t now)
{
    if (m_status != kStatusReady) {
        return;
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
    m_status = kStatusFinished;
}

} // namespace jqv
