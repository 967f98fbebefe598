#pragma once

#include "corelib/buffer/Buffer.h"
#include "corelib/exception/Exception.h"
#include "corelib/memory/Containers.h"

#include <mutex>

namespace tavol {
class Connection;
class Contract;
} // namespace tavol

namespace GmClProto::runtime {

// The sending path every procedure shares: encoded into the connection's send
// work buffer under its mutex and handed to the connection as one transaction
// of the game protocol's contract.
class ProcedureSender {
public:
    // Ids of the connections a procedure goes to.
    using Targets = tavol::set<int>;

    // The contract's own connection, or no target while it has none.
    static Targets ownConnectionOf(const tavol::Contract& contract);

    // Raises NullPointerException without a connection.
    static void send(tavol::Connection* connection, const Targets& targets, const tavol::Buffer& buffer,
                     bool encryption);

    // generate(buffer) writes the procedure at position 0. A failure is logged
    // under "PROTOCOL SEND" with logName, after the mutex is released, and the
    // procedure is not sent; the caller is not told.
    template <class Generate>
    static void sendProcedure(tavol::Connection* connection, const Targets& targets, const char* logName,
                              Generate&& generate)
    {
        try {
            tavol::Buffer& work = workBufferOf(connection);
            std::lock_guard<tavol::foundation::Mutex> lock(work.getMutex());
            work.setUsedSize(0);
            generate(work);
            send(connection, targets, work, false);
        } catch (const tavol::Exception& exception) {
            logFailure(exception.getMessage(), logName);
        } catch (...) {
            logFailure("unknown", logName);
        }
    }

private:
    static tavol::Buffer& workBufferOf(tavol::Connection* connection);
    static void logFailure(const char* exceptionName, const char* logName);
};

} // namespace GmClProto::runtime
