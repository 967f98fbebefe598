#pragma once

#include <functional>

namespace jqv {
class ItemOne;
} // namespace jqv

// The recovery of fusion results the server still holds because their write-back never came: the
// home page shows one and writes it back each time it is entered.
namespace jqv::fusion {

// Shows the first held result whose item is owned and, with a connection, writes it back; `onClosed`
// runs when its window closes. true when one was written back, false when none was (nothing held,
// no owned counterpart, or no connection: the window then still opens).
bool checkNotHaveFusionResultItem(const std::function<void()>& onClosed);

// Queue the result windows of a held result in the front HUD's target rectangle.
void openGrowResult(const std::function<void()>& onClosed, const ItemOne& before, const ItemOne& after);
void openExtendResult(const std::function<void()>& onClosed, const ItemOne& before, const ItemOne& after);

} // namespace jqv::fusion
