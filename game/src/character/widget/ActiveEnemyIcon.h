#pragma once

#include "character/widget/WidgetBase.h"
#include "gui/FlashAnimation.h"

#include "engine/base/RefPtr.h"
#include "protocol/battle_quest.h"

#include <memory>

namespace jqv {

class Resource;

// The mark over an active enemy: a searching animation while it idles, a targeting one while it
// chases a player, nothing otherwise. Both animations load in the background; the one of the current
// state shows as soon as it has loaded.
class ActiveEnemyIcon : public WidgetBase {
public:
    static constexpr const char* kIdlingFile = "gui/character/efc_acmn_icon/efc_acmn_search.qxan";
    static constexpr const char* kTargetingFile = "gui/character/efc_acmn_icon/efc_acmn_targeting_icon.qxan";

    // Null when either animation cannot be asked for.
    static ActiveEnemyIcon* create(const GmClProto::e_ActiveEnemyState& state);

    WidgetType getType() const override { return kWidgetType_ActiveEnemyIcon; }
    void changeActiveEnemyState(const GmClProto::e_ActiveEnemyState& state);
    int getActiveEnemyState() const { return m_state; }
    // Null until loaded.
    gui::FlashAnimation* getIdlingAnimation() const { return m_pIdling.get(); }
    gui::FlashAnimation* getTargetingAnimation() const { return m_pTargeting.get(); }

protected:
    ActiveEnemyIcon() = default;
    ~ActiveEnemyIcon() override = default;

private:
    using gui::Component::init;
    bool init(int state);
    bool requestAnimation(const char* path, int state);
    void onAnimationLoaded(const std::shared_ptr<Resource>& pResource, int state);
    void showAnimation(gui::FlashAnimation* pAnimation);

    int m_state = GmClProto::e_ActiveEnemyState::UNKNOWN;
    engine::RefPtr<gui::FlashAnimation> m_pIdling;
    engine::RefPtr<gui::FlashAnimation> m_pTargeting;
};

} // namespace jqv
