/*
 * Declares the music command, which keeps its parsed id and loop flag between initialize and
 * execute.
 */
#pragma once

#include "base/utility/MultiID.h"
#include "skit/ISkitAction.h"

#include <memory>
#include <string>

namespace jqv {

// PLAY_BGM: changes the music after a fade.
class SkitAct_PlayBGM : public ISkitAction {
public:
    static std::unique_ptr<ISkitAction> create(SkitEventPlayer* pPlayer, const std::string& arguments)
    {
        return createInitialized<SkitAct_PlayBGM>(pPlayer, arguments);
    }

    bool initialize(SkitEventPlayer* pPlayer, const std::string& arguments) override;
    bool execute(SkitEventPlayer* pPlayer) override;

private:
    MultiID m_musicId;
    // The script must supply this flag, so the default holds only until initialize succeeds.
    bool m_loop = true;
};

} // namespace jqv
