#pragma once

#include "skit/ISkitAction.h"

#include <memory>

namespace jqv {

// Last in every skit: empties the text, fades the window out, then clears the backdrop.
class SkitAct_EventFinish : public ISkitAction {
public:
    // Null while the player's UI is not ready.
    static std::unique_ptr<ISkitAction> create(SkitEventPlayer* pPlayer);

    bool initialize(SkitEventPlayer* pPlayer, const std::string& arguments) override;
    bool execute(SkitEventPlayer* pPlayer) override;

private:
    bool m_firstRun = true;
};

} // namespace jqv
