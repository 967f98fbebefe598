/*
 * Fills, shows and closes the detail pop-up for one entry, with m_parameter as the single source
 * of what is displayed. Each opening stores a Parameter first and then runs refresh and open,
 * since both read from it. The component members are looked up once after the layout is built and
 * may be null, which is why the refresh steps test them. The back, detach and change buttons and
 * the back key all end in close, which plays the pop-down and then clears m_parameter, sends the
 * window back and reports a Result to the opener's callback.
 */
#include "sixth_sense/ui/layout/window/ItemDetailWindowLayout.h"

#include "engine/base/WeakRef.h"
#include "sixth_sense/ItemSet.h"
#include "sixth_sense/SrcItem.h"
#include "sixth_sense/Workbench.h"
#include "sixth_sense/ui/layout/AbilityViewLayout.h"
#include "sixth_sense/ui/layout/StatusParameterLayout.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "base/utility/MultiID.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Label.h"
#include "gui/LabelTTF.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowManager.h"
#include "item_gui/EquipmentSkillDetailWindow.h"
#include "item_gui/detail/EquipmentDetailWindow.h"

namespace jqv::sixth_sense {

ItemDetailWindowLayout::~ItemDetailWindowLayout() = default;

void ItemDetailWindowLayout::createOrOpen(Parameter parameter)
{
    // A window that already exists is refilled instead of created again. The new parameter has to
    // be stored before refresh, which would otherwise draw the previous entry.
    if (const std::shared_ptr<ItemDetailWindowLayout> pOpen =
            gui::WindowManager::searchWindow<ItemDetailWindowLayout>()) {
        pOpen->setupParameter(std::move(parameter));
        gui::WindowManager::bringToFront(pOpen);
        pOpen->refresh();
        pOpen->open();
        return;
    }
    gui::WindowManager::createWindow<ItemDetailWindowLayout>(
        [](const std::shared_ptr<ItemDetailWindowLayout>& pWindow) {
            // No setupParameter call is needed on this path, because init has already stored the
            // parameter. A failed creation can arrive as null, and then nothing opens and the
            // opener's callback is not run.
            if (pWindow) {
                pWindow->refresh();
                pWindow->open();
            }
        },
        std::move(parameter));
}

ItemDetailWindowLayout* ItemDetailWindowLayout::create(const Parameter& parameter)
{
    auto* pWindow = new ItemDetailWindowLayout();
    return engine::finishCreate(pWindow, pWindow->init(parameter));
}

// Fails only when the base window fails. When the layout cannot be built the window is still
// created, with its component members left null, so code that uses them has to keep its null
// checks.
bool ItemDetailWindowLayout::init(const Parameter& parameter)
{
    if (!gui::Window::init()) {
        return false;
    }
    // findComponents dereferences the frame's root, which exists only after a successful build.
    if (m_frame.build(*this, kLayoutFile)) {
        findComponents();
    }
    setupParameter(parameter);
    return true;
}

void ItemDetailWindowLayout::findComponents()
{
    gui::Component& root = *m_frame.getRoot();
    m_pAllLayoutGroup = root.findChildComponentByName<gui::Group>("group_all_layout");
    m_pContentGroup = root.findChildComponentByName<gui::Group>("group_content_layout");
    m_pItemNameLabel = root.findChildComponentByName<gui::Label>("label_item_name");
    m_pAbilityView =
        std::make_shared<AbilityViewLayout>(root.findChildComponentByName<gui::Group>("group_ability"));
    m_pStatusGroup = root.findChildComponentByName<gui::Group>("group_status");
    // The status view wraps the group, so it is made only when the layout has one; refreshItem
    // treats a null view as nothing to fill.
    if (m_pStatusGroup) {
        m_pStatusView = std::make_shared<StatusParameterLayout>(m_pStatusGroup);
    }
    m_pSkillNamesGroup = root.findChildComponentByName<gui::Group>("group_skill_names");
    m_skillDetailButton = root.findChildComponentByName<gui::Button>("button_skill_detail");
    m_backButton = root.findChildComponentByName<gui::Button>("button_close");
    m_detachButton = root.findChildComponentByName<gui::Button>("button_detach");
    m_changeButton = root.findChildComponentByName<gui::Button>("button_change");
    m_pButtonsGroup = root.findChildComponentByName<gui::Group>("group_buttons");
}

bool ItemDetailWindowLayout::setupParameter(Parameter parameter)
{
    m_parameter = std::move(parameter);
    return true;
}

// Redraws everything from m_parameter. Texts, skill labels and visibility are set first, and the
// content group is aligned after them so that it arranges the final set of children.
void ItemDetailWindowLayout::refresh()
{
    const ListItem& entry = m_parameter.item;
    const auto item = entry.item();
    const int state = entry.equipable();
    if (m_parameter.workbench && m_pAbilityView) {
        m_pAbilityView->refresh(entry, *m_parameter.workbench);
    }
    refreshButtons(state);
    if (item) {
        refreshItem(item->get());
    } else if (m_skillDetailButton) {
        // Without an item there are no skills to list, so the detail button is disabled here;
        // refreshItem decides it otherwise.
        m_skillDetailButton->setEnabled(false);
    }
    if (m_pStatusGroup) {
        m_pStatusGroup->setVisible(state == ListItem::kEquipable);
    }
    if (m_pContentGroup) {
        m_pContentGroup->setupAlign();
    }
    resizeAllLayout(state);
}

// At most one of the two buttons is shown. For an equipable entry whose item set has id 7, a
// workbench holding 7 gives detach, and one holding 0 or 9 gives change. Without a workbench, or
// in any other state, both are hidden.
void ItemDetailWindowLayout::refreshButtons(int state)
{
    bool detach = false;
    bool change = false;
    if (m_parameter.workbench) {
        const ListItem& entry = m_parameter.item;
        // An entry without an item set never counts as equipped; the null test must come first
        // because the comparison reads its id.
        const bool equipped = entry.getItemSet() &&
                              m_parameter.workbench->getEquippedSixthSense() == entry.getItemSet()->getId();
        detach = state == ListItem::kEquipable && equipped;
        change = state == ListItem::kEquipable && !equipped;
    }
    if (m_detachButton) {
        m_detachButton->setVisible(detach);
    }
    if (m_changeButton) {
        m_changeButton->setVisible(change);
    }
    // Aligned after both visibilities are set, so that the arrangement is worked out from the
    // buttons' new state.
    if (m_pButtonsGroup) {
        m_pButtonsGroup->setupAlign();
    }
}

void ItemDetailWindowLayout::refreshItem(const Item& item)
{
    const ListItem& entry = m_parameter.item;
    if (m_pItemNameLabel && entry.getSrcItem()) {
        m_pItemNameLabel->setText(entry.getSrcItem()->getName());
    }
    if (m_pStatusView) {
        m_pStatusView->setLevel(static_cast<int>(entry.getItemSet()->getLevel()));
        m_pStatusView->setOriginalStatus(item.baseStatus);
        m_pStatusView->setDiffStatus(entry.getAbilityStatusEnhancement().additionalStatus);
        m_pStatusView->refresh();
    }
    refreshSkillNames(item);
    if (m_skillDetailButton) {
        m_skillDetailButton->setEnabled(!item.skills.empty());
    }
}

// Rebuilds the list from nothing at each refresh. The old labels are removed first, or a reused
// window would add the new names below those of the previous entry.
void ItemDetailWindowLayout::refreshSkillNames(const Item& item)
{
    if (!m_pSkillNamesGroup) {
        return;
    }
    m_pSkillNamesGroup->removeAllChildComponents();
    for (const SkillInfo& skill : item.skills) {
        // Skills with an invalid id get no label, so there can be fewer labels than elements in
        // item.skills.
        if (!skill.skill.skillID.isValid()) {
            continue;
        }
        gui::LabelTTF* pName = gui::LabelTTF::create(skill.skill.name, "", kSkillNameFontSize);
        if (!pName) {
            continue;
        }
        pName->setAnchor(gui::Anchor::kLeft);
        pName->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        pName->setFontFillColor(EquipmentDetailWindow::s_normalTextColor);
        m_pSkillNamesGroup->addChildComponent(pName);
    }
}

// Takes the size from a child of the layout rather than from code: window_content_size_0 for an
// equipable entry, window_content_size_1 for any other state. If that child is missing, the
// current size stays.
void ItemDetailWindowLayout::resizeAllLayout(int state)
{
    if (!m_pAllLayoutGroup) {
        return;
    }
    const char* pSizeName = state == ListItem::kEquipable ? "window_content_size_0" : "window_content_size_1";
    const gui::Component* pSize = m_pAllLayoutGroup->findChildComponentByName(pSizeName);
    if (!pSize) {
        return;
    }
    m_pAllLayoutGroup->setContentSize(pSize->getContentSize());
    // The new content size changes where the anchor places the group, so the transform is worked
    // out again after it.
    m_pAllLayoutGroup->applyToTransformFromAnchor();
}

// Expects m_parameter to be set and refresh to have run. A missing item set is logged as id 0 and
// a missing source item as an empty name.
void ItemDetailWindowLayout::open()
{
    const ListItem& entry = m_parameter.item;
    const std::string idText =
        MultiID::convertValueToString(entry.getItemSet() ? entry.getItemSet()->getId() : 0);
    const std::string name = entry.getSrcItem() ? entry.getSrcItem()->getName() : std::string();
    log::push(log::SixthSense, log::Debug, "Open sixth sense ItemDetailWindowLayout. id: %s, name: %s",
              idText.c_str(), name.c_str());
    m_frame.open();
    setTouchEnabledForChildlen(true);
}

void ItemDetailWindowLayout::close(const Result& result)
{
    // Taps are turned off before the pop-down starts, so a second tap cannot start another close.
    // It must precede m_frame.close, which may run the lambda at once, and a callback that reopens
    // the window needs touches left on.
    setTouchEnabledForChildlen(false);
    // The lambda may run after the animation, when the window could be gone. It therefore holds a
    // weak reference, and copies result, which is only a reference to the caller's object here.
    // Once locked, pSelf keeps the window alive through the callback.
    const engine::WeakRef<ItemDetailWindowLayout> pWeak(this);
    m_frame.close([pWeak, result] {
        const engine::RefPtr<ItemDetailWindowLayout> pSelf = pWeak.lock();
        if (!pSelf) {
            return;
        }
        // The callback is moved out before the parameter is reset, which would destroy it. The
        // reset also drops this window's hold on the workbench.
        const std::function<void(const Result&)> callback = std::move(pSelf->m_parameter.callback);
        pSelf->m_parameter = Parameter();
        gui::WindowManager::bringToBack(cc_make_shared<gui::Window>(pSelf.get()));
        // Called last, after the window is cleared and sent back. A callback that calls
        // createOrOpen again thus keeps its new parameter and its place in front.
        if (callback) {
            callback(result);
        }
    });
}

// Every handler added here has a matching removal in onExit with the same method, button and
// event. Keep the two lists in step when a button is added.
void ItemDetailWindowLayout::onEnter()
{
    gui::Window::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(ItemDetailWindowLayout::onTapSkillDetail, m_skillDetailButton,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(ItemDetailWindowLayout::onTapBack, m_backButton, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(ItemDetailWindowLayout::onTapDetach, m_detachButton,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(ItemDetailWindowLayout::onTapChange, m_changeButton,
                               gui::kEvent_TouchUpInside);
}

void ItemDetailWindowLayout::onExit()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(ItemDetailWindowLayout::onTapSkillDetail, m_skillDetailButton,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(ItemDetailWindowLayout::onTapBack, m_backButton, gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(ItemDetailWindowLayout::onTapDetach, m_detachButton,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(ItemDetailWindowLayout::onTapChange, m_changeButton,
                                  gui::kEvent_TouchUpInside);
    gui::Window::onExit();
}

void ItemDetailWindowLayout::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    // The back key gives the same result as the back button and is not passed on to the base
    // class.
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        close({false, false});
        return;
    }
    gui::Window::onKeypadClicked(pInfo);
}

void ItemDetailWindowLayout::onTapSkillDetail(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    const auto item = m_parameter.item.item();
    if (!item) {
        return;
    }
    // Copies the SkillOne part out of each SkillInfo, in item order, because the skill window
    // takes a plain list of those. This window stays open underneath.
    std::vector<SkillOne> skills;
    for (const SkillInfo& skill : item->get().skills) {
        skills.push_back(skill.skill);
    }
    EquipmentSkillDetailWindow::createOrOpen(skills, hasAttribute(gui::kWindowAttribute_ShowFrontHud),
                                             nullptr, {});
}

void ItemDetailWindowLayout::onTapBack(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    close({false, false});
}

void ItemDetailWindowLayout::onTapDetach(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (m_parameter.workbench) {
        // An id of 0 means nothing is equipped. It is written before close, so the opener's
        // callback already finds the workbench updated.
        m_parameter.workbench->setEquippedSixthSense(0);
    }
    close({true, false});
}

void ItemDetailWindowLayout::onTapChange(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // The workbench is left as it is; equipping is up to the opener when its callback receives
    // change.
    close({false, true});
}

} // namespace jqv::sixth_sense
