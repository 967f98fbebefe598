#pragma once

#include "tutorial/player/TutorialPlayerBase.h"

namespace jqv {

// Walks through the menu, the equipment button, a slot and a weapon to equip an item, darkening all but the
// target.
class TutorialPlayerEquip : public TutorialPlayerBase {
public:
    using TutorialPlayerBase::TutorialPlayerBase;

    static constexpr int kMenuTag = 1004;
    static constexpr int kEquipTag = 1005;
    static constexpr int kSlotTag = 1006;
    static constexpr int kWeaponTag = 1007;
    static constexpr int kFlagDone = 63;

    void setCanShow(bool canShow) override { m_canShow = canShow; }
    void startStep(int step, engine::Node* pTarget) override;
    void finish() override;
    void close() override;
    bool isActive() const { return m_active; }

private:
    // False, after closing the topic, when it may not show now.
    bool beginStep(int tag);
    void toMenu(engine::Node& button);
    void toEquip(engine::Node& button);
    void toSlot(engine::Node* pSlot);
    void toWeapon(engine::Node& button);

    bool m_canShow = false;
    bool m_active = false;
};

} // namespace jqv
