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
    std::shared_ptr<Behavior> kept = shared_from_this();
    FeaturePorts::get<LoginServices>().popUpMessage(text, buttonType, [kept](int) { kept->finish(); });
}

void Behavior::continueWithLogin(const Context& context)
{
    if (std::shared_ptr<Executor> running = executor()) {
        if (context.liteLogin) {
            running->changeBehavior<AuthenticationBehavior>();
        } else {
            running->changeBehavior<GetHostentryBehavior>();
        }
    }
}

} // namespace jqv::login
