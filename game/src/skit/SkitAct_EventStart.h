#pragma once

#include "skit/ISkitAction.h"

#include <memory>

namespace jqv {

// First in every skit: darkens the backdrop, then fades the player's window in.
class SkitAct_EventStart : public ISkitAction {
public:
    // Null while the player's UI is not ready.
    static std::unique_ptr<ISkitAction> create(SkitEventPlayer* pPlayer);

    bool initialize(SkitEventPlayer* pPlayer, const std::string& arguments) override;
    bool execute(SkitEventPlayer* pPlayer) override;

private:
    bool m_firstRun = true;
};

} // namespace jqv
