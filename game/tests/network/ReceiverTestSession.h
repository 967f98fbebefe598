#pragma once

#include "NetworkTestLog.h"

#include "base/debug/DebugFlagState.h"
#include "network/NetworkManager.h"
#include "network/NetworkSession.h"

#include "engine/testing/Harness.h"
#include "game/testing/port/ScopedPort.h"
#include "protocol/battle_quest.h"
#include "protocol/common.h"
#include "protocol/item_fusion_garage.h"
#include "protocol/login_social_field.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryParser.h"
#include "protocol/runtime/ProcedureEncoding.h"
#include "protocol/shop_gift_avatar.h"
#include "protocol/unreached.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using GmClProto::ClientGmClProtoProcedureBinaryGenerator;

// What one listener of a kind saw: the message, retained until the test ends, or null.
struct DispatchedMessage {
    jqv::ReceiveEventType kind;
    jqv::NetworkObject* message;
};

// A real session fed with encoded messages through the binary dispatcher, every kind of received
// message listened to, and the received-name log written.
class ReceiverTestSession : public ::testing::Test {
protected:
    ReceiverTestSession() : log(harness), session(nullptr)
    {
        jqv::debug::DebugFlagState::setEnabled(jqv::debug::DebugFlag::NetworkEventLog, true);
        for (int kind = 0; kind < jqv::kReceiveEventTypeCount; ++kind) {
            jqv::NetworkManager::event[kind].addEventListener(
                this, [this, kind](jqv::NetworkObject* message) {
                    if (message) {
                        message->retain();
                    }
                    dispatched.push_back({static_cast<jqv::ReceiveEventType>(kind), message});
                });
        }
    }

    ~ReceiverTestSession() override
    {
        for (auto& event : jqv::NetworkManager::event) {
            event.removeEventListener(this);
        }
        forgetDispatched();
        jqv::debug::DebugFlagState::setEnabled(jqv::debug::DebugFlag::NetworkEventLog, false);
    }

    template <class... Arguments> void receive(unsigned int procedureId, const Arguments&... arguments)
    {
        tavol::Buffer buffer(0);
        GmClProto::runtime::writeProcedure(buffer, procedureId, arguments...);
        GmClProto::ClientGmClProtoProcedureBinaryParser::callbackProcedures(&session, buffer);
    }

    void forgetDispatched()
    {
        for (const DispatchedMessage& seen : dispatched) {
            if (seen.message) {
                seen.message->release();
            }
        }
        dispatched.clear();
    }

    // The one message dispatched, as its class; fails the test otherwise.
    template <class Message> Message* onlyDispatched(jqv::ReceiveEventType kind)
    {
        EXPECT_EQ(dispatched.size(), 1u);
        if (dispatched.size() != 1 || dispatched[0].kind != kind) {
            ADD_FAILURE() << "expected one message of kind " << kind;
            return nullptr;
        }
        auto* message = dynamic_cast<Message*>(dispatched[0].message);
        EXPECT_NE(message, nullptr);
        return message;
    }

    // The mock stands for the feature until the test ends; its expectations are checked then.
    template <class Port, class Mock> Mock& installMock()
    {
        auto mock = std::make_unique<::testing::NiceMock<Mock>>();
        Mock& installed = *mock;
        m_installedPorts.push_back(std::make_shared<testkit::ScopedPort<Port>>(std::move(mock)));
        return installed;
    }

    engine::testing::Harness harness;
    NetworkTestLog log;
    jqv::NetworkSession session;
    std::vector<DispatchedMessage> dispatched;

private:
    // Each puts its port's default back, checking its mock, when the session goes.
    std::vector<std::shared_ptr<void>> m_installedPorts;
};
