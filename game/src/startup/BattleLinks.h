#pragma once

namespace jqv {

// The battle's adapters onto the network's and the battle scene's ports, the item model behind the
// battle's item display, and the scene manager's hook that makes the battle's scene hub.
class BattleLinks {
public:
    static void install();
    static void uninstall();
};

} // namespace jqv
