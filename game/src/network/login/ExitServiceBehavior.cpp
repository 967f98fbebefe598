/*
 * The closing step of a run: its onExit queues no successor, so the executor finds both slots
 * empty and terminates in the same update.
 */
#include "network/login/ExitServiceBehavior.h"

#include "network/LoginServices.h"
#include "network/port/GameSessionPort.h"

namespace jqv::login {

namespace {

constexpr int kReturnToTitle = 2;

} // namespace

void ExitServiceBehavior::onEnter(const std::shared_ptr<Context>&)
{
    popUpAndFinish(kReturnToTitle, LoginServices::kTouchButtons);
}

void ExitServiceBehavior::onExit(const std::shared_ptr<Context>&)
{
    FeaturePorts::get<GameSessionPort>().endGame();
}

} // namespace jqv::login
