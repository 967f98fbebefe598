#include "startup/GameServerCommands.h"

#include "platform/android/ad/ReviewDialog.h"
#include "platform/android/intent/IntentMaker.h"

namespace jqv {

void GameServerCommands::openApplicationFromLuaFile(const std::string& scriptName,
                                                    const std::string& parameter)
{
    IntentMaker::getInstance()->openApplicationFromLuaFile(scriptName, parameter);
}

void GameServerCommands::showReviewDialog(int reason)
{
    ad::ReviewDialog::showReviewDialog(reason);
}

} // namespace jqv
