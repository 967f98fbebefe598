#pragma once

#include "skit/ISkitAction.h"

#include <memory>
#include <string>

namespace jqv {

// SYNC_EFFECT: waits until an effect has played once or reached its loop frame.
class SkitAct_SyncEffect : public ISkitAction {
public:
    static std::unique_ptr<ISkitAction> create(SkitEventPlayer* pPlayer, const std::string& arguments)
    {
        return createInitialized<SkitAct_SyncEffect>(pPlayer, arguments);
    }

    bool initialize(SkitEventPlayer* pPlayer, const std::string& arguments) override;
    bool execute(SkitEventPlayer* pPlayer) override;

private:
    int m_imageId = 0;
};

} // namespace jqv
