/*
 * Owns the executor of login runs and the delegates through which login answers are announced.
 * Starting a relogin or exit run first force-stops a run in progress, then starts on a new
 * executor. Listeners outlive single runs and are disconnected only by terminate.
 */
#include "network/login/Login.h"

#include "network/LoginServices.h"
#include "network/authentication/Authentication.h"
#include "network/login/CallReloginMethodBehavior.h"
#include "network/login/ExitServiceBehavior.h"
#include "network/port/OwnPort.h"

namespace jqv::login {

std::shared_ptr<Executor> s_pExecutor;

namespace {

CharacterListDelegate s_characterList;
CharacterCreateDelegate s_characterCreate;
CharacterLoginDelegate s_characterLogin;
CharacterLoginDelegate s_recovery;
// Each event is constructed from its delegate, so the delegates must be defined first: statics in
// one file that need run-time initialisation are set up in order of definition.
event::Event<CharacterListDelegate> s_characterListEvent(s_characterList);
event::Event<CharacterCreateDelegate> s_characterCreateEvent(s_characterCreate);
event::Event<CharacterLoginDelegate> s_characterLoginEvent(s_characterLogin);
event::Event<CharacterLoginDelegate> s_recoveryEvent(s_recovery);

GmClProto::t_CUID toCUID(std::uint64_t value)
{
    // The high 32 bits become the first part and the low 32 bits the second: 0x0000000500000007
    // gives (5, 7).
    return GmClProto::t_CUID(static_cast<int>(value >> 32), static_cast<int>(value & 0xffffffffu));
}

template <class B> bool startRun(const Context& context)
{
    // forceStop also releases the executor, so getExecutor below makes a new one with empty slots;
    // start would refuse while a step is current.
    if (isExecuting()) {
        forceStop();
    }
    return getExecutor().start<B>(context);
}

} // namespace

Executor& getExecutor()
{
    if (!s_pExecutor) {
        s_pExecutor = Executor::create();
    }
    return *s_pExecutor;
}

bool isExecuting()
{
    // A queued step counts too, so a run is already executing between start and its first update.
    return s_pExecutor && s_pExecutor->hasBehavior();
}

void stop()
{
    if (s_pExecutor) {
        s_pExecutor->stop();
    }
}

void forceStop()
{
    if (s_pExecutor) {
        // Answering the dropped run's pop-up would lead nowhere.
        if (s_pExecutor->hasBehavior()) {
            FeaturePorts::get<LoginServices>().closePopUps();
        }
        s_pExecutor->forceStop();
    }
    // When this is reached from inside a behaviour's step, the reference held by Executor::update
    // keeps the executor alive until that update returns.
    s_pExecutor.reset();
}

void terminate()
{
    forceStop();
    s_characterList.getSignal().disconnect_all_slots();
    s_characterCreate.getSignal().disconnect_all_slots();
    s_characterLogin.getSignal().disconnect_all_slots();
    s_recovery.getSignal().disconnect_all_slots();
}

Context makeReloginContext()
{
    // The attempt counts stay 0 and liteLogin stays false, so the relogin has its full number of
    // tries and goes through the host entry.
    Context context;
    context.worldId = authentication::GetSavedWorldID();
    context.lastLogin.accountToken = authentication::GetAccountToken();
    context.lastLogin.loginCUID = toCUID(FeaturePorts::get<OwnPort>().getLoginCUID());
    context.relogin = 1;
    return context;
}

bool startRelogin()
{
    return startRun<CallReloginMethodBehavior>(makeReloginContext());
}

bool startExit()
{
    // ExitServiceBehavior does not read its context; one is passed because start requires it.
    return startRun<ExitServiceBehavior>(makeReloginContext());
}

event::Event<CharacterListDelegate>& onReceiveCharacterList()
{
    return s_characterListEvent;
}

event::Event<CharacterCreateDelegate>& onReceiveCharacterCreateReqResponse()
{
    return s_characterCreateEvent;
}

event::Event<CharacterLoginDelegate>& onReceiveCharacterLoginReqResponse()
{
    return s_characterLoginEvent;
}

event::Event<CharacterLoginDelegate>& onReceiveRecovery()
{
    return s_recoveryEvent;
}

CharacterListDelegate& characterListDelegate()
{
    return s_characterList;
}

CharacterCreateDelegate& characterCreateDelegate()
{
    return s_characterCreate;
}

CharacterLoginDelegate& characterLoginDelegate()
{
    return s_characterLogin;
}

CharacterLoginDelegate& recoveryDelegate()
{
    return s_recovery;
}

} // namespace jqv::login
