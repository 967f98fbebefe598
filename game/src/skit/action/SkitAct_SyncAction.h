#pragma once

#include "skit/ISkitAction.h"

#include <memory>
#include <string>

namespace jqv {

// SYNC_ACTION: waits until the timed work of every earlier action has ended.
class SkitAct_SyncAction : public ISkitAction {
public:
    static std::unique_ptr<ISkitAction> create(SkitEventPlayer* pPlayer, const std::string& arguments)
    {
        return createInitialized<SkitAct_SyncAction>(pPlayer, arguments);
    }

    bool initialize(SkitEventPlayer* pPlayer, const std::string& arguments) override;
    bool execute(SkitEventPlayer* pPlayer) override;
};

} // namespace jqv
