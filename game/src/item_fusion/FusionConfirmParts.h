#pragma once

#include <cstdint>
#include <memory>

namespace jqv {
class ItemOne;
namespace gui {
class Button;
class Image;
class Label;
} // namespace gui
} // namespace jqv

// What the grow and extend confirmations share: the pulsing arrow, the money before and after
// paying, their two buttons and the detail a hold on one of their items opens.
namespace jqv::fusion::confirm {

// Both arrows pulse for ever from (0.9, 0.6); the front one up to 1.2 high and drawn additively.
void startArrows(gui::Image& arrow, gui::Image& arrowFront);
void stopArrows(gui::Image& arrow, gui::Image& arrowFront);

// The player's money and what stays after paying the price, in 64 bits so that a rich player is not
// refused and a huge price never wraps to an offer; false when the money does not cover the price.
bool setupMoney(gui::Label& before, gui::Label& after, std::uint32_t price);

void setButton(gui::Button& button, bool enabled);

// The item's detail without buttons; with an item after, both side by side with their level caps.
void openDetail(const std::shared_ptr<ItemOne>& pItem, const std::shared_ptr<ItemOne>& pAfter = nullptr);

} // namespace jqv::fusion::confirm
