/*
 * Shows the maintenance warning with yes and no buttons and keeps the player's choice until the
 * exit step, which goes on to authentication or exits the service.
 */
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
    std::shared_ptr<LoginWarningBehavior> pKept = self<LoginWarningBehavior>();
    // popUpAndFinish would not do here, because its callback discards the button number that
    // decides the successor.
    FeaturePorts::get<LoginServices>().popUpMessage(getMessageText(kMaintenanceWarning),
                                                    LoginServices::kYesNoButtons, [pKept](int button) {
                                                        // Only button 1 accepts; another value leaves the
                                                        // flag false, and onExit then chooses
                                                        // ExitServiceBehavior.
                                                        pKept->m_accepted = button == kYesButton;
                                                        pKept->finish();
                                                    });
}

void LoginWarningBehavior::onExit(const std::shared_ptr<Context>&)
{
    if (std::shared_ptr<Executor> pRunning = executor()) {
        if (m_accepted) {
            pRunning->changeBehavior<AuthenticationBehavior>();
        } else {
            pRunning->changeBehavior<ExitServiceBehavior>();
        }
    }
}

} // namespace jqv::login
