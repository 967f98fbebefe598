/*
 * Carries the key from initialize, which reads it from the script, to execute, which uses it to
 * find the sound in the player's common data.
 */
#pragma once

#include "skit/ISkitAction.h"

#include <memory>
#include <string>

namespace jqv {

// STOP_SE: stops the sound recorded under a key.
class SkitAct_StopSE : public ISkitAction {
public:
    static std::unique_ptr<ISkitAction> create(SkitEventPlayer* pPlayer, const std::string& arguments)
    {
        return createInitialized<SkitAct_StopSE>(pPlayer, arguments);
    }

    bool initialize(SkitEventPlayer* pPlayer, const std::string& arguments) override;
    bool execute(SkitEventPlayer* pPlayer) override;

private:
    int m_key = -1;
};

} // namespace jqv
