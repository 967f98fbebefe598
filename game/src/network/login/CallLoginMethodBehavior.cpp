/*
 * Finishes on entry, so the executor's next update runs the exit step that picks the successor.
 */
#include "network/login/CallLoginMethodBehavior.h"

namespace jqv::login {

void CallLoginMethodBehavior::onEnter(const std::shared_ptr<Context>&)
{
    finish();
}

void CallLoginMethodBehavior::onExit(const std::shared_ptr<Context>& pContext)
{
    continueWithLogin(*pContext);
}

} // namespace jqv::login
