#pragma once

#include "item_fusion/extend/FusionExtendIcon.h"

namespace jqv {

// The icon of an item that gained its first option: the option effect plays once over it.
class FusionExtendIconOptionAttach : public FusionExtendIcon {
public:
    static constexpr const char* kEffectPath = "gui/fusion/extend/effect/evolution_new_efc.qxan";

    static FusionExtendIconOptionAttach* create(gui::Component* pParent, std::function<void()> endCallback,
                                                const EquipmentIconInfo& info);

    void actionStart() override;
    void actionSkip() override;

protected:
    FusionExtendIconOptionAttach() = default;
    ~FusionExtendIconOptionAttach() override = default;

    virtual const char* effectPath() const { return kEffectPath; }
    bool initEffect();

private:
    void onOptionAttachEffextEnd(engine::Ref* pPlayer);
};

} // namespace jqv
