#pragma once

#include "quest/port/ItemSummary.h"

#include "engine/math/Rect.h"

#include <cstdint>

namespace jqv {
class ItemOne;
}

// What the gacha screens share: the player's points and money against the price of a draw, in 64
// bits so that no sum or quotient wraps, the front HUD's target rectangle, and an item as the
// equipment detail window takes it.
namespace jqv::gacha {

// The own character's payment points, paid plus free; 0 before the character is known.
std::int64_t ownedPaymentPoints();
// The own character's money; 0 before the character is known.
std::int64_t ownedMoney();
// How many draws the player can pay for, at most the maximum draw count: a price of 0 or less
// limits nothing (the server charges), a maximum below 1 allows none.
std::int64_t affordableDraws(std::int64_t owned, std::int64_t price, std::int64_t maxDraws);
// The front HUD's target rectangle, or the visible screen without a front HUD.
engine::Rect targetRect();
ItemSummary summaryOf(const ItemOne& item);
// The equipment detail window of a prize the player does not own, without command buttons.
void openItemDetail(const ItemOne& item);

} // namespace jqv::gacha
