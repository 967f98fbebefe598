#pragma once

namespace tavol {
namespace foundation {

// The socket library needs no set-up or tear-down on this platform.
void SocketStartup();
void SocketCleanup();

} // namespace foundation
} // namespace tavol
