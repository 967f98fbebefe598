#pragma once

namespace jqv::item {

// The item module's start when the game begins: the category, rarity and PvP equipment set tables and
// the two icon effect tables.
void initialize();
// The end of the game: the same tables dropped.
void terminate();
// A new PvP equipment set table.
void reload();

} // namespace jqv::item
