#pragma once

#include "gui/Component.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Size.h"

#include <functional>
#include <memory>
#include <vector>

namespace jqv {
class EquipmentIcon;
class ItemOne;
struct SkillOne;
namespace gui {
class BMFontLabelNumber;
class Button;
class EventArgs;
class Group;
class Image;
class Label;
} // namespace gui
} // namespace jqv

namespace jqv::garage {

// One row of a garage list: the item's equipment icon, name, rarity background, category icon,
// first native and first distributable skill, the stored count and, when selected, the selected
// count. Taps and holds on the board button go to the list through the select callback. Both
// garages' rows are this one over their own board model and layout, which `Traits` names: Board,
// kLayoutFile, kLoadFailure (with one %s for the file), kComponentFailure. Main thread only.
template <class Traits> class ItemBoardOneViewBase : public gui::Component {
public:
    using Board = typename Traits::Board;
    using SelectCallback = std::function<void(const std::shared_ptr<Board>&, gui::EventArgs*)>;

    static constexpr const char* kLayoutFile = Traits::kLayoutFile;
    static const engine::Size s_windowSize;
    static constexpr const char* kNoSkillName = "------";

    bool init() override;
    void onEnter() override;
    void onExit() override;

    void setModel(std::shared_ptr<Board> pModel) { m_pModel = std::move(pModel); }
    const std::shared_ptr<Board>& getModel() const { return m_pModel; }
    void setSelectCallback(SelectCallback callback) { m_selectCallback = std::move(callback); }

    // The first skill's name and "Lv.<level>", or "------" and nothing without skills.
    static void updateSkillView(gui::Group* pGroup, const std::vector<SkillOne>& skills);
    void onSelectBoard(gui::Component* pSender, gui::EventArgs* pArgs);

    gui::Component* getRoot() const { return m_pRoot.get(); }
    gui::Button* getButtonBoard() const { return m_pButtonBoard; }
    gui::Image* getImageBackground() const { return m_pImageBackground; }
    gui::Image* getImageBackgroundBelt() const { return m_pImageBackgroundBelt; }
    gui::Image* getImageCategoryIcon() const { return m_pImageCategoryIcon; }
    gui::Label* getLabelItemName() const { return m_pLabelItemName; }
    gui::Group* getGroupNativeSkill() const { return m_pGroupNativeSkill; }
    gui::Group* getGroupDistributableSkill() const { return m_pGroupDistributableSkill; }
    gui::Image* getImageSelected() const { return m_pImageSelected; }
    gui::BMFontLabelNumber* getLabelSelectedCount() const { return m_pLabelSelectedCount; }
    gui::BMFontLabelNumber* getLabelStockCount() const { return m_pLabelStockCount; }
    const std::shared_ptr<EquipmentIcon>& getEquipmentIcon() const { return m_pEquipmentIcon; }

protected:
    ItemBoardOneViewBase() = default;
    ~ItemBoardOneViewBase() override = default;

    // Draws the item with its stored count and its selection, tinted "gray" when unavailable.
    void drawBoard(const ItemOne& item, unsigned stockCount, bool selected, unsigned selectedCount,
                   bool gray);

private:
    bool fetchComponents();

    engine::RefPtr<gui::Component> m_pRoot;
    gui::Button* m_pButtonBoard = nullptr;
    gui::Image* m_pImageBackground = nullptr;
    gui::Image* m_pImageBackgroundBelt = nullptr;
    gui::Group* m_pGroupEquipmentIcon = nullptr;
    gui::Image* m_pImageCategoryIcon = nullptr;
    gui::Label* m_pLabelItemName = nullptr;
    gui::Group* m_pGroupNativeSkill = nullptr;
    gui::Group* m_pGroupDistributableSkill = nullptr;
    gui::Image* m_pImageSelected = nullptr;
    gui::BMFontLabelNumber* m_pLabelSelectedCount = nullptr;
    gui::BMFontLabelNumber* m_pLabelStockCount = nullptr;
    std::shared_ptr<Board> m_pModel;
    std::shared_ptr<EquipmentIcon> m_pEquipmentIcon;
    SelectCallback m_selectCallback;
};

template <class Traits> const engine::Size ItemBoardOneViewBase<Traits>::s_windowSize{592.0f, 118.0f};

} // namespace jqv::garage
