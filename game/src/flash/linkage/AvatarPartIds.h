#pragma once

namespace jqv {

// The part category of an avatar part (0 to 7): body skin, equipment, weapon, shield, none,
// attachment, sheath, enemy.
enum PCID : int {};

// The site an avatar part is worn on (0 to 11 in the tables; an appearance keeps 16 sites).
enum PSID : int {};

// The base of an avatar part (0 to 68), which names its image files.
enum PBID : int {};

} // namespace jqv
