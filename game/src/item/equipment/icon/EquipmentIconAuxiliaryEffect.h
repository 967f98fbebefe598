#pragma once

#include "gui/Component.h"

#include "engine/base/RefPtr.h"

#include <memory>
#include <vector>

namespace engine {
class Sequence;
}

namespace jqv {

class EquipmentIcon;
namespace gui {
class Image;
}
namespace item::auxiliary::effect {
struct Setting;
}

// The sparkle that loops over icons of items with an auxiliary-up option. Every sparkle starts at
// the step the last advanced one started, so that icons shown later join the others' cycle.
class EquipmentIconAuxiliaryEffect : public gui::Component {
public:
    static constexpr const char* kImageFile = "gui/Equipment/icon/efc/auxiliary/png/icon_efc_01.png";

    static std::shared_ptr<EquipmentIconAuxiliaryEffect> create();

    // false for an empty or locked icon; else true when one of its cores has an auxiliary bonus.
    static bool isAuxiliaryEffect(const std::shared_ptr<EquipmentIcon>& pIcon);
    // Plays the sparkle of each icon that should show one and stops it on the others.
    static void play(const std::vector<std::shared_ptr<EquipmentIcon>>& icons);
    static void stop(const std::vector<std::shared_ptr<EquipmentIcon>>& icons);
    // The step the most recently advanced sparkle started.
    static int getSharedActionIndex() { return s_actionIndex; }

    bool init() override;
    void onExit() override;
    void play();
    void stop();

    int getActionIndex() const { return m_actionIndex; }
    gui::Image* getImage() const { return m_pImage.get(); }

protected:
    EquipmentIconAuxiliaryEffect() = default;
    ~EquipmentIconAuxiliaryEffect() override;

private:
    void actionStart();
    void actionEnd();
    engine::Sequence* createAction(const item::auxiliary::effect::Setting& step);

    static int s_actionIndex;

    int m_actionIndex = 0;
    engine::RefPtr<gui::Image> m_pImage;
    std::vector<engine::RefPtr<engine::Sequence>> m_actions;
};

} // namespace jqv
