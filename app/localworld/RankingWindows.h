#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// The character detail's ranking page, placed where a player reads it: the ranking's type on a button
// under the page tabs with its update time, the three cards of the top hunter, the rookie and the
// character, and below them the framed list of ranks with its two toggles, the page around the
// character's rank and the top page; with the plates of the ranks, the cards' tags and the toggles.
Files rankingWindows();

} // namespace vardel::localworld
