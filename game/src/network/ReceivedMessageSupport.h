/*
 * Small helpers shared by the receivers: they send or keep message objects and turn protocol ids
 * and strings into standard types. A message goes either to dispatch, which picks the event by its
 * kind, or to keep.
 */
#pragma once

#include "network/NetworkManager.h"
#include "network/ReceiveEventType.h"
#include "network/port/OwnPort.h"

#include "corelib/memory/Containers.h"
#include "protocol/common/t_CUID.h"
#include "protocol/runtime/PairValue.h"

#include <cstdint>
#include <string>
#include <vector>

namespace jqv::received {

inline void dispatch(ReceiveEventType kind, NetworkObject* pMessage)
{
    NetworkManager::event[kind].dispatch(pMessage);
}

template <class Message> Message* createWithTypeCode(int typeCode)
{
    Message* pMessage = Message::create();
    pMessage->setTypeCode(typeCode);
    return pMessage;
}

// Retained by the network manager until it goes; never dispatched.
inline void keep(NetworkObject* pMessage)
{
    NetworkManager::getInstance()->keepMessage(pMessage);
}

// The id is that of the character logged in; none is before a character login.
inline bool isLoginCharacter(const GmClProto::t_CUID& cuid)
{
    const std::uint64_t login = FeaturePorts::get<OwnPort>().getLoginCUID();
    // The zero test comes first so that an id of 0 does not match while nobody is logged in: 0
    // against 0 gives false.
    return login != 0 && GmClProto::toUInt64(cuid) == login;
}

inline std::string toStdString(const ::tavol::string& text)
{
    // Copies by range, not up to a terminator, so zero bytes inside the text survive.
    return std::string(text.begin(), text.end());
}

template <class Pair> std::uint64_t toUid(const Pair& pair)
{
    return GmClProto::toUInt64(pair);
}

template <class PairList> std::vector<std::uint64_t> toUids(const PairList& pairs)
{
    std::vector<std::uint64_t> uids;
    uids.reserve(pairs.get().size());
    for (const auto& pair : pairs.get()) {
        uids.push_back(toUid(pair));
    }
    return uids;
}

} // namespace jqv::received
