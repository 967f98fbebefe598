/*
 * Gives factories that do not override createChannelFactory the default channels.
 */
#include "corelib/net/ConnectionFactory.h"

namespace tavol {

std::unique_ptr<ChannelFactory> ConnectionFactory::createChannelFactory(Listener*)
{
    return nullptr;
}

} // namespace tavol
