#pragma once

#include "skit/ISkitAction.h"

#include <memory>
#include <string>

namespace jqv {

// STOP_LOOP: a looping effect repeats from its loop frame a number of times more, then pauses.
class SkitAct_StopLoop : public ISkitAction {
public:
    static std::unique_ptr<ISkitAction> create(SkitEventPlayer* pPlayer, const std::string& arguments)
    {
        return createInitialized<SkitAct_StopLoop>(pPlayer, arguments);
    }

    bool initialize(SkitEventPlayer* pPlayer, const std::string& arguments) override;
    bool execute(SkitEventPlayer* pPlayer) override;

private:
    int m_imageId = -1;
    int m_repetitions = 0;
};

} // namespace jqv
