#include "network/login/LoginWarningBehavior.h"

#include "network/LoginServices.h"
#include "network/login/AuthenticationBehavior.h"
#include "network/login/Executor.h"
#include "network/login/ExitServiceBehavior.h"
#include "network/login/MessageText.h"

namespace jqv::login {

namespace {

constexpr int kMaintenanceWarning = 11;
constexpr int kYesButton = 1;

} // namespace

void LoginWarningBehavior::onEnter(const std::shared_ptr<Context>&)
{
    std::shared_ptr<LoginWarningBehavior> kept = self<LoginWarningBehavior>();
    FeaturePorts::get<LoginServices>().popUpMessage(getMessageText(kMaintenanceWarning),
                                                    LoginServices::kYesNoButtons, [kept](int button) {
                                                        kept->m_accepted = button == kYesButton;
                                                        kept->finish();
                                                    });
}

void LoginWarningBehavior::onExit(const std::shared_ptr<Context>&)
{
    if (std::shared_ptr<Executor> running = executor()) {
        if (m_accepted) {
            running->changeBehavior<AuthenticationBehavior>();
        } else {
            running->changeBehavior<ExitServiceBehavior>();
        }
    }
}

} // namespace jqv::login
