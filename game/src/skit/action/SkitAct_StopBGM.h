/*
 * An action without state of its own: create builds it through createInitialized, and execute
 * needs nothing from the script, so no argument is kept.
 */
#pragma once

#include "skit/ISkitAction.h"

#include <memory>
#include <string>

namespace jqv {

// STOP_BGM: stops the music.
class SkitAct_StopBGM : public ISkitAction {
public:
    static std::unique_ptr<ISkitAction> create(SkitEventPlayer* pPlayer, const std::string& arguments)
    {
        return createInitialized<SkitAct_StopBGM>(pPlayer, arguments);
    }

    bool initialize(SkitEventPlayer* pPlayer, const std::string& arguments) override;
    bool execute(SkitEventPlayer* pPlayer) override;
};

} // namespace jqv
