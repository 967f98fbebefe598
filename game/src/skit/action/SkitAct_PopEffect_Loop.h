#pragma once

#include "skit/action/SkitAct_PopEffect.h"

namespace jqv {

// POP_IMAGE_LOOP: a flash effect that loops, whatever the file's extension.
class SkitAct_PopEffect_Loop : public SkitAct_PopEffect {
public:
    static std::unique_ptr<ISkitAction> create(SkitEventPlayer* pPlayer, const std::string& arguments)
    {
        return createInitialized<SkitAct_PopEffect_Loop>(pPlayer, arguments);
    }

protected:
    void setRepeat() override;
};

} // namespace jqv
