#pragma once

#include "network/login/CharacterInfo.h"
#include "network/login/Executor.h"

#include "base/event/Delegate.h"
#include "base/event/Event.h"

#include <memory>

namespace jqv {
class RpcCharCreateReq_Response;
class RpcCharLoginReq_Response;
} // namespace jqv

namespace jqv::login {

using CharacterListDelegate = event::Delegate<void(std::shared_ptr<CharacterInfoList>)>;
using CharacterCreateDelegate = event::Delegate<void(RpcCharCreateReq_Response*)>;
using CharacterLoginDelegate = event::Delegate<void(RpcCharLoginReq_Response*)>;

// The one executor of login runs; empty while none has been made.
extern std::shared_ptr<Executor> s_pExecutor;

// The executor, made when there is none.
Executor& getExecutor();
bool isExecuting();
void stop();
void forceStop();
void terminate();

// A relogin or an orderly exit after a lost connection; a running login is stopped first.
Context makeReloginContext();
bool startRelogin();
bool startExit();

event::Event<CharacterListDelegate>& onReceiveCharacterList();
event::Event<CharacterCreateDelegate>& onReceiveCharacterCreateReqResponse();
event::Event<CharacterLoginDelegate>& onReceiveCharacterLoginReqResponse();
event::Event<CharacterLoginDelegate>& onReceiveRecovery();

CharacterListDelegate& characterListDelegate();
CharacterCreateDelegate& characterCreateDelegate();
CharacterLoginDelegate& characterLoginDelegate();
CharacterLoginDelegate& recoveryDelegate();

} // namespace jqv::login
