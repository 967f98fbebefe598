/*
 * Passes two server commands, the intent script and the review prompt, straight to the Android
 * platform classes, with the arguments unchanged and no result for the caller.
 */
#include "startup/PlatformServerCommands.h"

#include "platform/android/ad/ReviewDialog.h"
#include "platform/android/intent/IntentMaker.h"

namespace jqv {

void PlatformServerCommands::openApplicationFromLuaFile(const std::string& scriptName,
                                                        const std::string& parameter)
{
    IntentMaker::getInstance()->openApplicationFromLuaFile(scriptName, parameter);
}

void PlatformServerCommands::showReviewDialog(int reason)
{
    ad::ReviewDialog::showReviewDialog(reason);
}

} // namespace jqv
