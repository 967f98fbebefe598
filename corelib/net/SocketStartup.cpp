#include "corelib/net/SocketStartup.h"

namespace tavol {
namespace foundation {

void SocketStartup()
{
}

void SocketCleanup()
{
}

} // namespace foundation
} // namespace tavol
