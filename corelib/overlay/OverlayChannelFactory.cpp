#include "corelib/overlay/OverlayChannelFactory.h"

#include "corelib/net/Packetize.h"
#include "corelib/net/Serializer.h"
#include "corelib/net/SplitToContract.h"
#include "corelib/overlay/DestinationResolve.h"

namespace tavol {

OverlayChannelFactory::OverlayChannelFactory(const SmartPtr<OverlayManager>& manager) : m_pManager(manager)
{
}

std::unique_ptr<Channel> OverlayChannelFactory::createSerializerCallback(Connection*)
{
    auto serializer = std::make_unique<Serializer>();
    serializer->addCheckpoint(std::make_unique<DestinationResolve>(m_pManager));
    return serializer;
}

std::unique_ptr<Transporter> OverlayChannelFactory::createTransporterCallback(Connection*)
{
    auto transporter = std::make_unique<Transporter>();
    transporter->addCheckpoint(std::make_unique<SplitToContract>());
    transporter->addCheckpoint(std::make_unique<Packetize>());
    return transporter;
}

} // namespace tavol
