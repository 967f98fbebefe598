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
#include "corelib/exception/Exception.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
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
    readAndReread<System::ClientSystemProcedureJSONParser, ClientReceiver>(buffer, writeToClient);
    readAndReread<System::ServerSystemProcedureJSONParser, ServerReceiver>(buffer, writeToServer);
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
