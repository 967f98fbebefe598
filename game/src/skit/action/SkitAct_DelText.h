/*
 * Declares the action that clears the text box at once; its argument string is ignored, so
 * creation depends only on the player being ready.
 */
#pragma once

#include "skit/ISkitAction.h"

#include <memory>
#include <string>

namespace jqv {

// DEL_TEXT: empties the text box.
class SkitAct_DelText : public ISkitAction {
public:
    static std::unique_ptr<ISkitAction> create(SkitEventPlayer* pPlayer, const std::string& arguments)
    {
        return createInitialized<SkitAct_DelText>(pPlayer, arguments);
    }

    bool initialize(SkitEventPlayer* pPlayer, const std::string& arguments) override;
    bool execute(SkitEventPlayer* pPlayer) override;
};

} // namespace jqv
