#include "network/login/Behavior.h"

#include "network/login/LoginServices.h"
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
    LoginServices::get().popUpMessage(text, buttonType, [kept](int) { kept->finish(); });
}

} // namespace jqv::login
