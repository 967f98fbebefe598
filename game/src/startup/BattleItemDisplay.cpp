#include "startup/BattleItemDisplay.h"

#include "item/ItemPaths.h"

namespace jqv {

std::string BattleItemDisplay::createLotItemResourcePathDrop(int number, std::uint32_t id) const
{
    return item::createLotItemResourcePathDrop(number, static_cast<int>(id));
}

} // namespace jqv
