/*
 * Keeps the duration from the script and a timer that the first execute starts, not initialize, so
 * the wait counts from the moment the action runs.
 */
#pragma once

#include "base/time/CountDownTimer.h"
#include "skit/ISkitAction.h"

#include <memory>
#include <string>

namespace jqv {

// WAIT_TIME: waits for a count-down on the engine clock.
class SkitAct_WaitTime : public ISkitAction {
public:
    static std::unique_ptr<ISkitAction> create(SkitEventPlayer* pPlayer, const std::string& arguments)
    {
        return createInitialized<SkitAct_WaitTime>(pPlayer, arguments);
    }

    bool initialize(SkitEventPlayer* pPlayer, const std::string& arguments) override;
    bool execute(SkitEventPlayer* pPlayer) override;
    void reset() override;

private:
    // True until execute has started the timer; reset sets it again.
    bool m_firstRun = true;
    int m_duration = 0;
    CountDownTimer m_timer;
};

} // namespace jqv
