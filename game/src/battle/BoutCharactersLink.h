#pragma once

#include "battle/port/BoutCharactersPort.h"

namespace jqv {

// The bout effects' way to the bout's characters: through the bout's character manager.
class BoutCharactersLink final : public BoutCharactersPort {
public:
    BoutObjectBase* findCharacter(IBoutSystem& bout, std::uint64_t characterUid) override;
    bool addEnchantEffect(IBoutSystem& bout, std::uint64_t characterUid, std::uint64_t enchantUid,
                          BoutEffect& effect) override;
};

} // namespace jqv
