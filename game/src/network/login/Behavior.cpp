/*
 * Shared endings for the login steps: a step either waits for the player to close a pop-up and
 * then finishes, or queues the step that opens the login proper.
 */
#include "network/login/Behavior.h"

#include "network/LoginServices.h"
#include "network/login/AuthenticationBehavior.h"
#include "network/login/Executor.h"
#include "network/login/GetHostentryBehavior.h"
#include "network/login/MessageText.h"

namespace jqv::login {

void Behavior::popUpAndFinish(int textKind, int buttonType)
{
    popUpTextAndFinish(getMessageText(textKind), buttonType);
}

void Behavior::popUpTextAndFinish(const std::string& text, int buttonType)
{
    if (m_dropped) {
        return;
    }
    // The callback owns a reference, so the step still exists when the player answers, even if the
    // executor has already let it go.
    std::shared_ptr<Behavior> pKept = shared_from_this();
    FeaturePorts::get<LoginServices>().popUpMessage(text, buttonType, [pKept](int) { pKept->finish(); });
}

void Behavior::continueWithLogin(const Context& context)
{
    if (std::shared_ptr<Executor> pRunning = executor()) {
        if (context.liteLogin) {
            pRunning->changeBehavior<AuthenticationBehavior>();
        } else {
            pRunning->changeBehavior<GetHostentryBehavior>();
        }
    }
}

} // namespace jqv::login
