// Feeds arbitrary text to both sides' System procedure parsers, as one length-prefixed string and
// as the buffer's raw bytes. Only the failures the form names may escape, and a failed read calls
// nothing; a procedure that was read, written again by the other side's generator, reads back to
// the same call.
#include "corelib/net/system/ClientSystemProcedureJSONGenerator.h"
#include "corelib/net/system/ClientSystemProcedureJSONParser.h"
#include "corelib/net/system/IClientSystemReceiver.h"
#include "corelib/net/system/IServerSystemReceiver.h"
#include "corelib/net/system/ServerSystemProcedureJSONGenerator.h"
#include "corelib/net/system/ServerSystemProcedureJSONParser.h"

#include "corelib/buffer/Buffer.h"
#include "fuzz/support/ProcedureRoundTrip.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Call {
    std::string procedure;
    unsigned int first = 0;
    unsigned int second = 0;

    bool operator==(const Call& other) const
    {
        return procedure == other.procedure && first == other.first && second == other.second;
    }
};

class ClientReceiver : public System::IClientSystemReceiver {
public:
    void completePreparation() override { calls.push_back({"completePreparation"}); }
    void terminate() override { calls.push_back({"terminate"}); }
    void ping_Response(unsigned int clientTime, unsigned int serverTime) override
    {
        calls.push_back({"ping_Response", clientTime, serverTime});
    }

    std::vector<Call> calls;
};

class ServerReceiver : public System::IServerSystemReceiver {
public:
    void ping(unsigned int time) override { calls.push_back({"ping", time}); }
    void terminate() override { calls.push_back({"terminate"}); }

    std::vector<Call> calls;
};

// What a server sends, written as a server writes it.
void writeToClient(tavol::Buffer& buffer, const Call& call)
{
    if (call.procedure == "ping_Response") {
        System::ServerSystemProcedureJSONGenerator::generate_ping_Response(buffer, call.first, call.second);
    } else if (call.procedure == "completePreparation") {
        System::ServerSystemProcedureJSONGenerator::generate_completePreparation(buffer);
    } else {
        System::ServerSystemProcedureJSONGenerator::generate_terminate(buffer);
    }
}

// What a client sends, written as a client writes it.
void writeToServer(tavol::Buffer& buffer, const Call& call)
{
    if (call.procedure == "ping") {
        System::ClientSystemProcedureJSONGenerator::generate_ping(buffer, call.first);
    } else {
        System::ClientSystemProcedureJSONGenerator::generate_terminate(buffer);
    }
}

void readBothSides(const tavol::Buffer& buffer)
{
    fuzzsupport::readAndReread<System::ClientSystemProcedureJSONParser, ClientReceiver>(buffer,
                                                                                        writeToClient);
    fuzzsupport::readAndReread<System::ServerSystemProcedureJSONParser, ServerReceiver>(buffer,
                                                                                        writeToServer);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzsupport::readAsStringAndBytes(data, size, readBothSides);
    return 0;
}
