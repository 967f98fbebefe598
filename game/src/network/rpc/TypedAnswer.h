#pragma once

#include "network/NetworkManager.h"
#include "network/NetworkObject.h"
#include "network/ReceiveEventType.h"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <utility>

namespace jqv::rpc {

// The listener list of one kind of received message.
inline NetworkManager::ReceiveEventDispatcher::Event& eventOf(ReceiveEventType kind)
{
    return NetworkManager::event[static_cast<std::size_t>(kind)];
}

// The Warning line of a message of `kind` that is not of the class its listener takes (or none).
void logUnexpectedAnswer(ReceiveEventType kind, const NetworkObject* pObject);

// Adds `pTarget`'s listener for the messages of `kind`, each handed to `onAnswer` as its class. A
// message of another class, or none, is logged with the kind and goes to `onUnexpected` when one is
// given, never to `onAnswer`.
template <class Answer>
NetworkManager::ReceiveEventDispatcher::ListenerHandle
listenForAnswer(ReceiveEventType kind, const void* pTarget, std::function<void(Answer&)> onAnswer,
                std::function<void()> onUnexpected = nullptr)
{
    return eventOf(kind).addEventListener(pTarget,
                                          [kind, onAnswer = std::move(onAnswer),
                                           onUnexpected = std::move(onUnexpected)](NetworkObject* pObject) {
                                              if (auto* pAnswer = dynamic_cast<Answer*>(pObject)) {
                                                  onAnswer(*pAnswer);
                                                  return;
                                              }
                                              logUnexpectedAnswer(kind, pObject);
                                              if (onUnexpected) {
                                                  onUnexpected();
                                              }
                                          });
}

// The Warning line of an answer that a feature's own event `kind` of `pSource` hands on in another class
// (or none).
void logUnexpectedAnswer(const char* pSource, int kind, const engine::Ref* pObject);

// Adds `pTarget`'s listener on a feature's own event that hands the server's answers on, as the quest
// manager's events do; otherwise as listenForAnswer, the Warning line naming `pSource` and `kind`.
template <class Answer, class Event>
auto listenForAnswerOn(Event& event, const char* pSource, int kind, const void* pTarget,
                       std::function<void(Answer&)> onAnswer, std::function<void()> onUnexpected = nullptr)
{
    return event.addEventListener(pTarget, [pSource, kind, onAnswer = std::move(onAnswer),
                                            onUnexpected = std::move(onUnexpected)](engine::Ref* pObject) {
        if (auto* pAnswer = dynamic_cast<Answer*>(pObject)) {
            onAnswer(*pAnswer);
            return;
        }
        logUnexpectedAnswer(pSource, kind, pObject);
        if (onUnexpected) {
            onUnexpected();
        }
    });
}

// Removes `pTarget`'s listeners of the kinds.
void stopListening(const void* pTarget, std::initializer_list<ReceiveEventType> kinds);

} // namespace jqv::rpc
