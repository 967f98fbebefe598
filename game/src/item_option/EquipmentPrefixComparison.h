#pragma once

#include "gui/Image.h"
#include "item/ItemStatusCalculator.h"
#include "item_gui/detail/EquipmentDetailWindow.h"
#include "item_option/EquipmentPrefixSkillArea.h"
#include "item_option/EquipmentPrefixStatusArea.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Size.h"

#include <functional>
#include <memory>
#include <vector>

namespace jqv::gui {
class Group;
class Image9Slice;
class ScrollArea;
} // namespace jqv::gui

namespace jqv {

// The options of two items one above the other, each as a status area and a skill area, in the
// scroll area of a pop-up panel. The panel pops up once every skill detail is in, or when the
// details have not all come after 15 s, with what has arrived.
class EquipmentPrefixComparison {
public:
    static constexpr const char* kSeparatorPicture = "gui/Equipment/soubi03_popup_parts03.png";
    static constexpr float kAnswerBoundSeconds = 15.0F;
    static constexpr float kPanelPadding = 180.0F;
    static constexpr float kSkillGap = 5.0F;
    static constexpr float kSkillLeftMargin = 96.0F;
    static const engine::Size s_statusBaseSize;

    // The layout's parts the comparison fills and sizes.
    struct Parts {
        gui::Group* parameterLayout = nullptr;
        gui::ScrollArea* scroll = nullptr;
        gui::Group* windowLayout = nullptr;
        gui::Image9Slice* panel = nullptr;
    };
    // The signed share of the options in an item's status.
    using ShareFunction = std::function<common::gmcl::BasicStatus(const ItemOne&)>;

    EquipmentPrefixComparison() = default;
    EquipmentPrefixComparison(const EquipmentPrefixComparison&) = delete;
    EquipmentPrefixComparison& operator=(const EquipmentPrefixComparison&) = delete;
    ~EquipmentPrefixComparison();

    // Builds both items' areas and the separator in the parameter layout; false when one fails.
    bool build(const Parts& parts);
    void updateInfo(const EquipmentDetailWindow::ItemData& first,
                    const EquipmentDetailWindow::ItemData& second,
                    const std::shared_ptr<ItemStatusCalculator>& calculator, const ShareFunction& share);
    void refresh();
    // One skill detail arrived (a default id for none): the last one completes the layout.
    void onRefreshSize(MultiID id);

    const std::vector<MultiID>& getPendingSkillIds() const { return m_pendingSkillIds; }
    EquipmentPrefixStatusArea* getStatusArea(std::size_t at) const { return m_statusAreas[at].get(); }
    EquipmentPrefixSkillArea* getSkillArea(std::size_t at) const { return m_skillAreas[at].get(); }
    gui::Image* getSeparator() const { return m_pSeparator.get(); }
    float getRememberedHeight() const { return m_scrollSize.height; }

private:
    static gui::Group* createStatusBase();
    static gui::Group* createSkillBase();
    bool buildItem(std::size_t at);
    void fillItem(std::size_t at, const ItemOne* pItem, const ShareFunction& share);
    void completeLayout();
    void onAnswerBound();

    Parts m_parts;
    std::vector<MultiID> m_pendingSkillIds;
    std::shared_ptr<ItemStatusCalculator> m_pCalculator;
    engine::RefPtr<EquipmentPrefixStatusArea> m_statusAreas[2];
    engine::RefPtr<EquipmentPrefixSkillArea> m_skillAreas[2];
    engine::RefPtr<gui::Image> m_pSeparator;
    bool m_bothPresent = false;
    engine::Size m_scrollSize;
};

} // namespace jqv
