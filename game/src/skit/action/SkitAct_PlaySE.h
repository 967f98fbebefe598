#pragma once

#include "base/utility/MultiID.h"
#include "skit/ISkitAction.h"

#include <memory>
#include <string>

namespace jqv {

// PLAY_SE: plays a sound and records its handle under a key of the script.
class SkitAct_PlaySE : public ISkitAction {
public:
    static std::unique_ptr<ISkitAction> create(SkitEventPlayer* pPlayer, const std::string& arguments)
    {
        return createInitialized<SkitAct_PlaySE>(pPlayer, arguments);
    }

    bool initialize(SkitEventPlayer* pPlayer, const std::string& arguments) override;
    bool execute(SkitEventPlayer* pPlayer) override;

private:
    MultiID m_soundId;
    int m_key = -1;
    bool m_loop = false;
};

} // namespace jqv
