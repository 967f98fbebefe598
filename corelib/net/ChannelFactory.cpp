/*
 * Supplies the default channels; a subclass can override either callback, and the connection it is
 * given is not used here.
 */
#include "corelib/net/ChannelFactory.h"

#include "corelib/net/Compressor.h"
#include "corelib/net/Packetize.h"
#include "corelib/net/Serializer.h"
#include "corelib/net/SplitToContract.h"

namespace tavol {

ChannelFactory::~ChannelFactory() = default;

std::unique_ptr<Channel> ChannelFactory::createSerializerCallback(Connection*)
{
    return std::make_unique<Serializer>();
}

std::unique_ptr<Transporter> ChannelFactory::createTransporterCallback(Connection*)
{
    auto transporter = std::make_unique<Transporter>();
    // The order matters: backward it is reversed, so Compressor sees the payload after Packetize
    // and before SplitToContract, and must find its flag byte at the front.
    transporter->addCheckpoint(std::make_unique<SplitToContract>());
    transporter->addCheckpoint(std::make_unique<Compressor>());
    transporter->addCheckpoint(std::make_unique<Packetize>());
    return transporter;
}

} // namespace tavol
