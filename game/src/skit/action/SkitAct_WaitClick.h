#pragma once

#include "skit/ISkitAction.h"

#include <memory>
#include <string>

namespace jqv {

// WAIT_CLICK: waits for a touch of the screen and consumes it.
class SkitAct_WaitClick : public ISkitAction {
public:
    static std::unique_ptr<ISkitAction> create(SkitEventPlayer* pPlayer, const std::string& arguments)
    {
        return createInitialized<SkitAct_WaitClick>(pPlayer, arguments);
    }

    bool initialize(SkitEventPlayer* pPlayer, const std::string& arguments) override;
    bool execute(SkitEventPlayer* pPlayer) override;
};

} // namespace jqv
