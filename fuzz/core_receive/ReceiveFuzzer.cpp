// The receive chain of a connection (frame parser, decompression, split into units) fed with
// arbitrary bytes in chunk sizes the input chooses.
#include "corelib/buffer/TransactionData.h"
#include "corelib/net/ChannelFactory.h"
#include "corelib/net/IChannelOwner.h"
#include "corelib/net/NetworkDataMessage.h"
#include "corelib/net/Transporter.h"
#include "corelib/property/Config.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

const unsigned int kReceiveBufferSize = 65536;

class CountingOwner : public tavol::IChannelOwner {
public:
    int getChannelOwnerId() const override { return 101; }
    tavol::SmartPtr<tavol::Config> findConfig() const override { return nullptr; }
    unsigned long long getCurrentTime() const override { return 0; }
    bool postMessage(const tavol::SmartPtr<tavol::Message>& message) override
    {
        auto* unit = dynamic_cast<tavol::NetworkDataMessage*>(message.get());
        // Every unit lies within what one frame could carry.
        if (unit == nullptr || unit->getData().getPayload().getUsedSize() > kReceiveBufferSize) {
            std::abort();
        }
        return true;
    }
    bool dispatchSendDataMessage(tavol::TransactionData*) override { return true; }
    tavol::Contract* searchContract(unsigned int) override { return nullptr; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) {
        return 0;
    }
    // The first byte chooses the chunk sizes, so one input tries one way of cutting the stream.
    uint32_t cut = data[0] | 1u;
    data += 1;
    size -= 1;

    CountingOwner owner;
    std::unique_ptr<tavol::Transporter> transporter =
        tavol::ChannelFactory().createTransporterCallback(nullptr);
    transporter->setOwner(&owner);
    transporter->resizeBuffers(1024, kReceiveBufferSize);
    tavol::Buffer& received = transporter->getReceiveBuffer();

    size_t offset = 0;
    while (offset < size) {
        cut = cut * 1103515245u + 12345u;
        size_t chunk = 1 + (cut >> 16) % 512;
        chunk = std::min(chunk, size - offset);
        chunk = std::min<size_t>(chunk, received.getRemainSize());
        if (chunk == 0) {
            break;
        }
        std::memcpy(received.getStorage().data() + received.getUsedSize(), data + offset, chunk);
        received.setUsedSize(received.getUsedSize() + static_cast<unsigned int>(chunk));
        offset += chunk;
        if (transporter->receive() == 0) {
            break;
        }
    }
    return 0;
}
