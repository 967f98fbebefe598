#pragma once

namespace jqv {

// The battle's adapters onto the network's and the battle scene's ports, and the scene manager's
// hook that makes the battle's scene hub.
class BattleLinks {
public:
    static void install();
    static void uninstall();
};

} // namespace jqv
