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
#include "corelib/exception/Exception.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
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

bool isNamedFailure(const tavol::Exception& failure)
{
    const std::initializer_list<const char*> names = {"BufferUsedSizeTooShortException",
                                                      "ParseErrorException", "JSONWrongTypeException",
                                                      "UnknownProcedureCallException"};
    return std::any_of(names.begin(), names.end(),
                       [&](const char* name) { return std::strcmp(failure.getMessage(), name) == 0; });
}

// The one call the buffer's procedure makes, or none when the read fails as the form allows.
template <class Parser, class Receiver> std::vector<Call> parse(tavol::Buffer& buffer)
{
    Receiver receiver;
    try {
        Parser::callbackProcedures(&receiver, buffer);
    } catch (const tavol::Exception& failure) {
        if (!isNamedFailure(failure) || !receiver.calls.empty()) {
            std::abort();
        }
        return {};
    }
    if (receiver.calls.size() != 1) {
        std::abort();
    }
    return receiver.calls;
}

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

template <class Parser, class Receiver, class Writer>
void readAndReread(const tavol::Buffer& input, Writer write)
{
    tavol::Buffer buffer(input);
    const std::vector<Call> calls = parse<Parser, Receiver>(buffer);
    if (calls.empty()) {
        return;
    }
    tavol::Buffer rewritten(0);
    write(rewritten, calls.front());
    if (parse<Parser, Receiver>(rewritten) != calls || rewritten.getUsedSize() != 0) {
        std::abort();
    }
}

void readBothSides(const tavol::Buffer& buffer)
{
    readAndReread<OverlaySystem::ClientOverlaySystemProcedureJSONParser, ClientReceiver>(buffer,
                                                                                         writeToClient);
    readAndReread<OverlaySystem::ServerOverlaySystemProcedureJSONParser, ServerReceiver>(buffer,
                                                                                         writeToServer);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const tavol::string text(reinterpret_cast<const char*>(data), size);
    tavol::Buffer asString(static_cast<unsigned int>(size) + 4);
    asString.push(text);
    readBothSides(asString);

    tavol::Buffer asBytes(static_cast<unsigned int>(size));
    std::copy(data, data + size, asBytes.getStorage().begin());
    asBytes.setUsedSize(static_cast<unsigned int>(size));
    readBothSides(asBytes);
    return 0;
}
