#pragma once

#include "corelib/net/ChannelFactory.h"
#include "corelib/object/SmartPtr.h"
#include "corelib/overlay/OverlayManager.h"

namespace tavol {

// The channels of an overlay connection: the routing header in the serializer, and a transport
// of contract split and framing without compression.
class OverlayChannelFactory : public ChannelFactory {
public:
    OverlayChannelFactory() = default;
    // The routing stage is given this manager rather than looking it up while units are sent.
    explicit OverlayChannelFactory(const SmartPtr<OverlayManager>& manager);

    std::unique_ptr<Channel> createSerializerCallback(Connection* connection) override;
    std::unique_ptr<Transporter> createTransporterCallback(Connection* connection) override;

private:
    SmartPtr<OverlayManager> m_pManager;
};

} // namespace tavol
