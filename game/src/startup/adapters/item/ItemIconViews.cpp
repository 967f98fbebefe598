/*
 * Gives the quest screens item icons, detail windows, avatar previews, the box count and the
 * auto-select options through plain components and values. Icon calls take a gui::Component and
 * recover the EquipmentIcon behind it with iconOf; a component of another kind is silently left
 * alone. Both detail overloads end in openDetail, which turns a summary into an ItemOne, picks a
 * calculator and opens the window. Nothing is stored between calls.
 */
#include "startup/adapters/item/ItemIconViews.h"

#include "base/object/CCMakeShared.h"
#include "gui/Button.h"
#include "gui/WindowManager.h"
#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "item/ItemGrowStatusCalculator.h"
#include "item/ItemPassiveSkillEnhancementStatusCalculator.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item/equipment/icon/EquipmentIconComponent.h"
#include "item_change/ItemAutoSelectOptionWindow.h"
#include "item_gui/ItemBoxCountGui.h"
#include "item_gui/detail/EquipmentDetailWindow.h"
#include "quest/port/ItemSummary.h"
#include "startup/adapters/item/ItemAvatarPreviewView.h"

namespace jqv {

namespace {

// Gives null both for a component of another class and for one that holds no icon, so callers need
// a single check.
EquipmentIcon* iconOf(gui::Component& component)
{
    auto* pComponent = dynamic_cast<EquipmentIconComponent*>(&component);
    return pComponent ? pComponent->getEquipmentIcon().get() : nullptr;
}

// The owned item of the summary's id; otherwise an item made of the summary's own values.
std::shared_ptr<ItemOne> itemOf(const ItemSummary& summary, bool imaginary)
{
    // A uid of 0 means there is no owned item to look for. Otherwise the boxes are searched in
    // turn, missing ones are skipped and the first match is returned, so the window shows the real
    // item with its full data.
    if (!imaginary && summary.uid != 0) {
        for (const e_ItemBoxType type : ItemBoxManager::getAllItemBoxType()) {
            const ItemBox* pBox = ItemBoxManager::getItemBox(type);
            if (std::shared_ptr<ItemOne> pItem = pBox ? pBox->getItemByUID(summary.uid) : nullptr) {
                return pItem;
            }
        }
    }
    // Reached for imaginary items and for uids found in no box. Only the fields copied below come
    // from the summary; the rest keep the defaults of ItemSrcOne and ItemOne.
    auto pSrc = std::make_shared<ItemSrcOne>();
    pSrc->id = summary.itemID;
    pSrc->name = summary.name;
    pSrc->caption = summary.description;
    pSrc->iconID = summary.iconID;
    pSrc->category = static_cast<item::category::ID>(summary.category);
    pSrc->element = static_cast<std::int32_t>(summary.element);
    pSrc->rarity = summary.rarity;
    pSrc->cost = static_cast<std::uint32_t>(summary.equipCost);
    auto pItem = std::make_shared<ItemOne>(pSrc);
    // The uid is kept even for an item built here, so a uid alone does not prove that the item
    // came from a box.
    pItem->itemUID = summary.uid;
    pItem->level = summary.level;
    pItem->levelCap = static_cast<std::uint32_t>(summary.levelCap);
    pItem->levelCapStep = static_cast<std::uint32_t>(summary.levelCapStep);
    return pItem;
}

std::shared_ptr<ItemStatusCalculator> calculatorOf(EquipmentDetailCalculator calculator)
{
    if (calculator == EquipmentDetailCalculator::kPassiveSkillEnhancement) {
        return std::make_shared<ItemPassiveSkillEnhancementStatusCalculator>();
    }
    // Any value other than kPassiveSkillEnhancement ends up with the grow calculator.
    return std::make_shared<ItemGrowStatusCalculator>();
}

void openDetail(const ItemSummary& summary, bool imaginary, EquipmentDetailCalculator calculator,
                int viewMode, int sex, int buttonViewFlags)
{
    EquipmentDetailWindow::Parameter parameter;
    parameter.before = EquipmentDetailWindow::ItemData(itemOf(summary, imaginary));
    parameter.calculator = calculatorOf(calculator);
    parameter.viewMode = static_cast<EquipmentDetailWindow::ViewMode>(viewMode);
    parameter.iconSex = sex;
    EquipmentDetailWindow::createOrOpen(
        true, cc_make_shared(EquipmentDetailWindow::Event::create()), parameter,
        [buttonViewFlags](const std::shared_ptr<EquipmentDetailWindow>& pWindow) {
            if (pWindow) {
                pWindow->setButtonViewFlg(buttonViewFlags);
                // Set whatever flags the caller asked for: prefix release is disabled in each
                // detail window opened here.
                pWindow->setButtonDisabledFlg(EquipmentDetailWindow::kButtonDisabledPrefixRelease);
            }
        });
}

std::vector<ItemAutoSelectOptionFlag> optionFlags(const std::vector<int>& options)
{
    std::vector<ItemAutoSelectOptionFlag> flags;
    flags.reserve(options.size());
    // Order and duplicates are kept, and the numbers are cast without checking that they name an
    // option.
    for (const int option : options) {
        flags.push_back(static_cast<ItemAutoSelectOptionFlag>(option));
    }
    return flags;
}

} // namespace

gui::Component* ItemIconViews::createIcon()
{
    return EquipmentIconComponent::create();
}

void ItemIconViews::setupIcon(gui::Component& icon, const EquipmentIconInfo& info)
{
    if (EquipmentIcon* pIcon = iconOf(icon)) {
        pIcon->setupIcon(info);
    }
}

void ItemIconViews::setTouchOff(gui::Component& icon)
{
    EquipmentIcon* pIcon = iconOf(icon);
    // The touch button is checked too, since an icon may have none.
    if (pIcon && pIcon->getTouchButton()) {
        pIcon->getTouchButton()->setTouchEnabled(false);
    }
}

void ItemIconViews::setLocked(gui::Component& icon, bool locked)
{
    if (EquipmentIcon* pIcon = iconOf(icon)) {
        pIcon->setLocked(locked);
    }
}

void ItemIconViews::openDetailWindow(const ItemSummary& item, bool imaginary)
{
    // The calculator follows from the imaginary flag: grow for an imaginary item, passive skill
    // enhancement for one that may be owned. The last argument, 0, leaves all button view flags
    // unset.
    openDetail(item, imaginary,
               imaginary ? EquipmentDetailCalculator::kGrow
                         : EquipmentDetailCalculator::kPassiveSkillEnhancement,
               EquipmentDetailWindow::kViewMode_Single, EquipmentIconInfo::kSexMyself, 0);
}

void ItemIconViews::openDetailWindow(const EquipmentDetailRequest& request)
{
    // Here the link runs the other way: the grow calculator makes the item imaginary. A grow
    // request with uid 42 therefore skips the item boxes and shows the summary's own values, while
    // a passive skill request searches for 42 first.
    openDetail(request.item, request.calculator == EquipmentDetailCalculator::kGrow, request.calculator,
               request.viewMode, request.sex, static_cast<int>(request.buttonViewFlags));
}

void ItemIconViews::closeDetailWindow()
{
    const std::shared_ptr<EquipmentDetailWindow> pWindow =
        gui::WindowManager::searchWindow<EquipmentDetailWindow>();
    // A window that exists but whose layout is hidden is left as it is.
    if (pWindow && pWindow->getLayout()->isVisible()) {
        pWindow->closeUI();
    }
}

// An icon made here, and any icon holding one, finds the equipment icon's touch part among its children.
gui::Button* ItemIconViews::getTouchButton(gui::Component& icon)
{
    return icon.findChildComponentByName<gui::Button>("TouchButton");
}

void ItemIconViews::setGift(gui::Component& icon, bool gift)
{
    if (EquipmentIcon* pIcon = iconOf(icon)) {
        pIcon->setGift(gift);
    }
}

void ItemIconViews::setEnabledSpecialRarityIcon(gui::Component& icon, bool enabled)
{
    if (EquipmentIcon* pIcon = iconOf(icon)) {
        pIcon->setEnabledSpecialRarityIcon(enabled);
    }
}

std::shared_ptr<EquipmentAvatarPreview> ItemIconViews::createAvatarPreview()
{
    return std::make_shared<ItemAvatarPreviewView>();
}

void ItemIconViews::refreshItemBoxCount(gui::Component& display, gui::Label& label, std::uint32_t count,
                                        std::uint32_t capacity)
{
    // The helper lives only for this call: it is given the caller's components, then the model,
    // and the refresh comes last because it needs both.
    ItemBoxCountGui countGui;
    countGui.resetComponent(cc_make_shared(&display), cc_make_shared(&label));
    auto pModel = std::make_shared<ItemBoxCountGui::Model>();
    pModel->count = count;
    pModel->capacity = capacity;
    countGui.resetModel(pModel);
    countGui.refresh();
}

void ItemIconViews::openAutoSelectOptionWindow(const AutoSelectOptionRequest& request)
{
    ItemAutoSelectOptionWindow::CreateParam param;
    // Any window type other than kOptionWindowType_Other, unknown numbers included, opens as the
    // setting window.
    param.type = request.windowType == ItemAutoSelectOptionWindow::kOptionWindowType_Other
                     ? ItemAutoSelectOptionWindow::kOptionWindowType_Other
                     : ItemAutoSelectOptionWindow::kOptionWindowType_Setting;
    param.current = ItemAutoSelectOptionFlags(request.optionBits);
    param.rarities = optionFlags(request.rarityOptions);
    param.others = optionFlags(request.otherOptions);
    // onClose is copied into the callback because the request is only a reference and may be gone
    // when the window closes. The result goes back as plain bits, the same form as optionBits.
    param.callback = [onClose = request.onClose](const ItemAutoSelectOptionWindow::CloseParam& closed) {
        if (onClose) {
            onClose(closed.flags.value());
        }
    };
    ItemAutoSelectOptionWindow::createOrOpen(param);
}

void ItemIconViews::closeAutoSelectOptionWindow()
{
    gui::WindowManager::executeCloseWindow<ItemAutoSelectOptionWindow>();
}

} // namespace jqv
