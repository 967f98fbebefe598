#pragma once

#include "base/port/FeaturePorts.h"

#include <cstdint>

namespace jqv {

class BoutEffect;
class BoutObjectBase;
class IBoutSystem;

// The characters of a bout, which the bout's effects follow and carry as enchantment effects; they
// are built above the effects.
class BoutCharactersPort {
public:
    static constexpr const char* kName = "BoutCharactersPort";

    virtual ~BoutCharactersPort() = default;

    // The character's node on the bout field; null without the characters, so a bound effect is
    // placed as a free one.
    virtual BoutObjectBase* findCharacter(IBoutSystem& /*bout*/, std::uint64_t /*characterUid*/)
    {
        FeaturePorts::logNotWired(kName, __func__);
        return nullptr;
    }
    // Hands the effect to the character's enchantment effects; false without the character, so the
    // effect plays on unregistered.
    virtual bool addEnchantEffect(IBoutSystem& /*bout*/, std::uint64_t /*characterUid*/,
                                  std::uint64_t /*enchantUid*/, BoutEffect& /*effect*/)
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
};

} // namespace jqv
