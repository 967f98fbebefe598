#pragma once

#include "network/GmClContract.h"

#include "protocol/procedures/IClientGmClProtoReceiver.h"

#include <string>

namespace jqv {

// The receiver of every procedure of one game-server contract, embedded in it. It is open while its
// connection is; the receivers turn procedures into manager calls or dispatched message objects.
class NetworkSession : public GmClProto::IClientGmClProtoReceiver {
public:
    explicit NetworkSession(GmClContract* pContract);

    void onOpened();
    void onClosed();
    void onTerminated();

    // Open, and its connection established and not asked to close.
    bool isActive() const;
    int getAddress() const;
    std::string getHostName() const;
    int getPort() const;
    bool isSameAddress(const std::string& host, int port) const;
    // Whether the address names the server of the last connection the session had open, though it is
    // closed now: a message read after the loss is told apart by where it leads.
    bool wasOpenAt(const std::string& host, int port) const;

    // Receivers call it with their procedure's name first; it writes only under the debug flag
    // NetworkEventLog.
    static void logReceivedProcedure(const char* name);

    // Every operation of the receiver interface, listed by the protocol's generator.
#define GMCLPROTO_RECEIVER_OPERATION(name, parameters) void name parameters override;
#include "protocol/procedures/ReceiverOperations.def"
#undef GMCLPROTO_RECEIVER_OPERATION

private:
    struct Address {
        std::string hostName;
        int port = 0;
        // IPv4 in host order, 0 while unknown.
        unsigned int ipv4 = 0;
    };

    // The live connection's address; empty when the session is not active.
    Address currentAddress() const;
    static bool names(const Address& address, const std::string& host, int port);

    GmClContract* m_pContract;
    Address m_openedAt;
    bool m_open = false;
    GmClContract* m_pLiveContract = nullptr;
};

} // namespace jqv
