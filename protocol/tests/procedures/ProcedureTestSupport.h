#pragma once

#include "corelib/buffer/TransactionData.h"
#include "corelib/net/Connection.h"
#include "corelib/task/Engine.h"
#include "corelib/task/Scheduler.h"
#include "protocol/procedures/ClientGmClProtoContract.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryParser.h"
#include "protocol/procedures/ClientGmClProtoSender.h"
#include "protocol/testing/RecordingReceiver.h"
#include "protocol/tests/support/Bytes.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace proceduretest {

using GmClProto::testing::Bytes;
using Generator = GmClProto::ClientGmClProtoProcedureBinaryGenerator;
using Contract = GmClProto::ClientGmClProtoContract<GmClProto::testing::RecordingReceiver,
                                                    GmClProto::ClientGmClProtoSender<Generator>,
                                                    GmClProto::ClientGmClProtoProcedureBinaryParser>;

// The engine with its logging service writing every priority into a text the test reads.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    std::string text() const { return m_stream.str(); }
    int count(const std::string& part) const;

private:
    std::ostringstream m_stream;
    std::unique_ptr<tavol::Engine> m_pEngine;
};

// A connection that keeps the transactions its serializer hands on instead of queueing them.
class RecordingConnection : public tavol::Connection {
public:
    RecordingConnection() : tavol::Connection(nullptr) {}

    bool dispatchSendDataMessage(tavol::TransactionData* unit) override
    {
        sent.push_back(*unit);
        return true;
    }

    std::vector<tavol::TransactionData> sent;
};

// The game protocol's contract bound under its name to a recording connection with the id 101.
class ConnectedContract {
public:
    static constexpr int kConnectionId = 101;

    ConnectedContract();

    RecordingConnection& connection() { return *m_pConnection; }
    Contract& contract() { return *m_pContract; }
    const std::vector<tavol::TransactionData>& sent() const { return m_pConnection->sent; }

private:
    tavol::Scheduler m_scheduler{10};
    tavol::SmartPtr<RecordingConnection> m_pConnection;
    Contract* m_pContract = nullptr;
};

Bytes payloadOf(const tavol::TransactionData& unit);

} // namespace proceduretest
