/*
 * Logs answers that arrive missing or in the wrong class, and drops one target's listeners for
 * several message kinds at once. Both loggers use the object pointer just to pick the wording:
 * null reads as missing, anything else as another class.
 */
#include "network/rpc/TypedAnswer.h"

#include "base/logging/Log.h"

namespace jqv::rpc {

void logUnexpectedAnswer(ReceiveEventType kind, const NetworkObject* pObject)
{
    log::push(log::Network, log::Warning, "answer of kind %d %s, not handed on", static_cast<int>(kind),
              pObject ? "is of another class" : "is missing");
}

void logUnexpectedAnswer(const char* pSource, int kind, const engine::Ref* pObject)
{
    log::push(log::Network, log::Warning, "%s event %d answer %s, not handed on", pSource, kind,
              pObject ? "is of another class" : "is missing");
}

void stopListening(const void* pTarget, std::initializer_list<ReceiveEventType> kinds)
{
    for (ReceiveEventType kind : kinds) {
        eventOf(kind).removeEventListener(pTarget);
    }
}

} // namespace jqv::rpc
