// Feeds arbitrary text to both sides' OverlaySystem procedure parsers, as one length-prefixed
// string and as the buffer's raw bytes. Only the failures the form names may escape, and a failed
// read calls nothing; a procedure that was read, written again by the other side's generator,
// reads back to the same call.
#include "corelib/overlay/system/ClientOverlaySystemProcedureJSONGenerator.h"
#include "corelib/overlay/system/ClientOverlaySystemProcedureJSONParser.h"
#include "corelib/overlay/system/IClientOverlaySystemReceiver.h"
#include "corelib/overlay/system/IServerOverlaySystemReceiver.h"
#include "corelib/overlay/system/ServerOverlaySystemProcedureJSONGenerator.h"
#include "corelib/overlay/system/ServerOverlaySystemProcedureJSONParser.h"

#include "corelib/buffer/Buffer.h"
#include "fuzz/support/ProcedureRoundTrip.h"

#include <cstdint>
#include <vector>

namespace {

struct Call {
    tavol::string procedure;
    int state = 0;
    tavol::string name;

    bool operator==(const Call& other) const
    {
        return procedure == other.procedure && state == other.state && name == other.name;
    }
};

class ClientReceiver : public OverlaySystem::IClientOverlaySystemReceiver {
public:
    void changeState(int state) override { calls.push_back({"changeState", state, {}}); }

    std::vector<Call> calls;
};

class ServerReceiver : public OverlaySystem::IServerOverlaySystemReceiver {
public:
    void joinNetwork(tavol::string name) override { calls.push_back({"joinNetwork", 0, std::move(name)}); }
    void changeState(int state) override { calls.push_back({"changeState", state, {}}); }

    std::vector<Call> calls;
};

// What the accepting side sends, written as it writes it.
void writeToClient(tavol::Buffer& buffer, const Call& call)
{
    OverlaySystem::ServerOverlaySystemProcedureJSONGenerator::generate_changeState(buffer, call.state);
}

// What the connecting side sends, written as it writes it.
void writeToServer(tavol::Buffer& buffer, const Call& call)
{
    if (call.procedure == "joinNetwork") {
        OverlaySystem::ClientOverlaySystemProcedureJSONGenerator::generate_joinNetwork(buffer, call.name);
    } else {
        OverlaySystem::ClientOverlaySystemProcedureJSONGenerator::generate_changeState(buffer, call.state);
    }
}

void readBothSides(const tavol::Buffer& buffer)
{
    fuzzsupport::readAndReread<OverlaySystem::ClientOverlaySystemProcedureJSONParser, ClientReceiver>(
        buffer, writeToClient);
    fuzzsupport::readAndReread<OverlaySystem::ServerOverlaySystemProcedureJSONParser, ServerReceiver>(
        buffer, writeToServer);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzsupport::readAsStringAndBytes(data, size, readBothSides);
    return 0;
}
