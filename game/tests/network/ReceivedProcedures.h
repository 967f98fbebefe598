#pragma once

#include "network/NetworkManager.h"
#include "network/NetworkObject.h"
#include "network/NetworkSession.h"
#include "network/ReceiveEventType.h"

#include "game/testing/port/ScopedPort.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryParser.h"
#include "protocol/testing/ProcedureFactories.h"

#include <gtest/gtest.h>

#include <any>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace received_procedures {

inline const GmClProto::testing::ProcedureFactory& receivedFactory(const char* name)
{
    for (const auto& factory : GmClProto::testing::receivedProcedureFactories()) {
        if (std::strcmp(factory.name, name) == 0) {
            return factory;
        }
    }
    throw std::invalid_argument(std::string("no received procedure ") + name);
}

// One procedure as the server writes it: its id, then its arguments, given with the receiver
// operation's exact types.
template <class... Arguments> std::string encode(const char* name, Arguments... arguments)
{
    tavol::Buffer buffer(4096);
    receivedFactory(name).encode(buffer, std::any(std::make_tuple(arguments...)));
    const auto& bytes = buffer.getStorage();
    return std::string(bytes.begin(), bytes.begin() + buffer.getUsedSize());
}

// Writes one procedure as the server sends it and hands the bytes to the session through the
// binary dispatcher.
template <class... Arguments>
void receive(jqv::NetworkSession& session, const char* name, Arguments... arguments)
{
    tavol::Buffer buffer(4096);
    receivedFactory(name).encode(buffer, std::any(std::make_tuple(arguments...)));
    GmClProto::ClientGmClProtoProcedureBinaryParser::callbackProcedures(&session, buffer);
}

struct Delivery {
    jqv::ReceiveEventType kind;
    int typeCode;
    bool hasObject;
};

// Records every dispatch of the network manager's events while it lives; `inspect` runs inside
// the dispatch, while the object is alive.
class DeliveryRecorder {
public:
    DeliveryRecorder()
    {
        for (int kind = 0; kind < jqv::kReceiveEventTypeCount; ++kind) {
            jqv::NetworkManager::event[kind].addEventListener(this, [this, kind](jqv::NetworkObject* object) {
                deliveries.push_back({static_cast<jqv::ReceiveEventType>(kind),
                                      object ? object->getTypeCode() : -1, object != nullptr});
                if (inspect && object) {
                    inspect(object);
                }
            });
        }
    }
    ~DeliveryRecorder()
    {
        for (auto& event : jqv::NetworkManager::event) {
            event.removeEventListener(this);
        }
    }
    DeliveryRecorder(const DeliveryRecorder&) = delete;
    DeliveryRecorder& operator=(const DeliveryRecorder&) = delete;

    std::vector<Delivery> deliveries;
    std::function<void(jqv::NetworkObject*)> inspect;
};

// One message as the server sends it, and the kind and type code of the one delivery it makes.
struct DeliveryCase {
    const char* name;
    std::function<void(jqv::NetworkSession&)> send;
    jqv::ReceiveEventType kind;
    int typeCode;
};

template <std::size_t Count>
void expectEachDeliveredOnce(jqv::NetworkSession& session, DeliveryRecorder& recorder,
                             const DeliveryCase (&cases)[Count])
{
    for (const DeliveryCase& c : cases) {
        recorder.deliveries.clear();
        c.send(session);
        ASSERT_EQ(recorder.deliveries.size(), 1u) << c.name;
        EXPECT_EQ(recorder.deliveries[0].kind, c.kind) << c.name;
        EXPECT_EQ(recorder.deliveries[0].typeCode, c.typeCode) << c.name;
    }
}

} // namespace received_procedures
