#pragma once

#include "item_fusion/extend/FusionExtendIconOptionAttach.h"

namespace jqv {

// The icon of an item whose options were drawn again: the retry effect plays once over it.
class FusionExtendIconOptionAttachRetry : public FusionExtendIconOptionAttach {
public:
    static constexpr const char* kEffectPath = "gui/fusion/extend/effect/evolution_efc3.qxan";

    static FusionExtendIconOptionAttachRetry*
    create(gui::Component* pParent, std::function<void()> endCallback, const EquipmentIconInfo& info);

protected:
    FusionExtendIconOptionAttachRetry() = default;
    ~FusionExtendIconOptionAttachRetry() override = default;

    const char* effectPath() const override { return kEffectPath; }
};

} // namespace jqv
