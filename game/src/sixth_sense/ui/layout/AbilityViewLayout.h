#pragma once

#include "sixth_sense/SixthSenseTypes.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace jqv::gui {
class FlashAnimation;
class Group;
class Image;
class Label;
} // namespace jqv::gui

namespace jqv::sixth_sense {

class ItemIcon;
class LevelIcon;
class ListItem;
class SrcItem;
class Workbench;

// One sixth-sense item over a group of the detail window: its icon and a row per ability level, with
// a line that fills as the item's level passes the abilities, a burst at the last reached row and a
// completion animation at the level cap.
class AbilityViewLayout {
public:
    // What the last redraw did with the line: the progress through the rows, where the line was
    // sought to and for how long, the icon group the burst played at (none when it did not) and
    // whether the level is at the cap.
    struct LineMotion {
        float sum = 0.0f;
        std::optional<float> seekTo;
        float seekDuration = 0.0f;
        std::optional<std::size_t> burstGroup;
        bool complete = false;
    };

    explicit AbilityViewLayout(const engine::RefPtr<gui::Group>& pGroup);
    virtual ~AbilityViewLayout();
    AbilityViewLayout(const AbilityViewLayout&) = delete;
    AbilityViewLayout& operator=(const AbilityViewLayout&) = delete;

    void refresh(const ListItem& item, const Workbench& workbench);

    ItemIcon* getItemIcon() const { return m_pItemIcon.get(); }
    gui::FlashAnimation* getEffectAnimation() const { return m_pEffectAnimation.get(); }
    gui::FlashAnimation* getCompleteAnimation() const { return m_pCompleteAnimation.get(); }
    gui::FlashAnimation* getLineAnimation() const { return m_pLineAnimation.get(); }
    const std::vector<engine::RefPtr<gui::Group>>& getIconGroups() const { return m_iconGroups; }
    const std::vector<engine::RefPtr<gui::Image>>& getAbilityImages() const { return m_abilityImages; }
    const std::vector<engine::RefPtr<gui::Image>>& getBaseImages() const { return m_baseImages; }
    const std::vector<engine::RefPtr<gui::Label>>& getLabels() const { return m_labels; }
    const std::vector<engine::RefPtr<LevelIcon>>& getLevelIcons() const { return m_levelIcons; }
    const LineMotion& getLineMotion() const { return *m_pLineMotion; }

private:
    void findComponents(gui::Group& group);
    void reset();
    void refreshIcon(const ListItem& item);
    // Draws the rows and answers the progress sum and the last reached icon group.
    float refreshRows(const ListItem& item, std::optional<std::size_t>& lastReached);
    std::string jobAbilityText(const SrcItem& source) const;
    void scaleLabel(gui::Label& label) const;
    void runAnimations(Level level, float sum, std::optional<std::size_t> lastReached);
    static void playBurst(gui::FlashAnimation* pEffect, gui::Group* pGroup,
                          std::optional<std::size_t> lastReached, LineMotion& motion);

    engine::RefPtr<ItemIcon> m_pItemIcon;
    engine::RefPtr<gui::FlashAnimation> m_pEffectAnimation;
    engine::RefPtr<gui::FlashAnimation> m_pCompleteAnimation;
    engine::RefPtr<gui::FlashAnimation> m_pLineAnimation;
    std::vector<engine::RefPtr<gui::Group>> m_iconGroups;
    std::vector<engine::RefPtr<gui::Image>> m_abilityImages;
    std::vector<engine::RefPtr<gui::Image>> m_baseImages;
    std::vector<engine::RefPtr<gui::Label>> m_labels;
    std::vector<engine::RefPtr<LevelIcon>> m_levelIcons;
    std::shared_ptr<LineMotion> m_pLineMotion = std::make_shared<LineMotion>();
};

} // namespace jqv::sixth_sense
