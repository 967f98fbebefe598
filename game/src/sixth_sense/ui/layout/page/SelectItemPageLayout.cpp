/*
 * Shows a workbench's items in a grid, with a group banner, a sort and filter control and an empty
 * text. Changes arrive through the workbench's signal, and onUpdateWorkbench() turns their flags
 * into the parts to redraw. A tapped item opens the detail window; its answer either closes the
 * page at once or starts the choice animation, which closes it at the end. close() reports code 1
 * for a choice or detach and 0 for going back. The window is then kept at the back and set up anew
 * by the next createOrOpen().
 */
#include "sixth_sense/ui/layout/page/SelectItemPageLayout.h"

#include "engine/base/WeakRef.h"
#include "sixth_sense/GroupList.h"
#include "sixth_sense/ItemSet.h"
#include "sixth_sense/List.h"
#include "sixth_sense/ui/layout/BackgroundImage.h"
#include "sixth_sense/ui/layout/BasicListViewItemFactory.h"
#include "sixth_sense/ui/layout/DropDownListLayout.h"
#include "sixth_sense/ui/layout/GroupBanner.h"
#include "sixth_sense/ui/layout/ListViewContainer.h"
#include "sixth_sense/ui/layout/ListViewItemLayout.h"
#include "sixth_sense/ui/layout/ListViewLayout.h"
#include "sixth_sense/ui/layout/stage_in.h"
#include "sixth_sense/ui/layout/window/ItemDetailWindowLayout.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "gui/ActionFactory.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/DropDownList.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/GridView.h"
#include "gui/Group.h"
#include "gui/IActionSpawner.h"
#include "gui/IEventActionSpawner.h"
#include "gui/Image.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "sprite/RenderSprite.h"
#include "system/sound/SoundManager.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/gfx/BlendFunc.h"

#include <vector>

namespace jqv::sixth_sense {
namespace {

bool has(const Workbench::Flags& flags, WorkbenchFlags flag)
{
    return flags.count(flag) != 0;
}

// The banner and close() both switch music through here, so the two changes fade alike.
void playMusic(const MultiID& id)
{
    SoundManager::playMusicAfterFade(id, SelectItemPageLayout::kMusicFade, true);
}

} // namespace

SelectItemPageLayout::~SelectItemPageLayout()
{
    // Takes the workbench away from the drop-down layout, as close() does, for a page destroyed
    // without being closed.
    if (m_pDropDownListLayout) {
        m_pDropDownListLayout->setWorkbench(nullptr);
    }
}

void SelectItemPageLayout::createOrOpen(Parameter parameter)
{
    if (const std::shared_ptr<SelectItemPageLayout> pOpen =
            gui::WindowManager::searchWindow<SelectItemPageLayout>()) {
        // Has to precede refresh(), which reads the workbench from the parameter; close() left the
        // reused page with an empty one.
        pOpen->setupParameter(std::move(parameter));
        gui::WindowManager::bringToFront(pOpen);
        // A page closed by a choice stopped taking touches.
        pOpen->setTouchEnabled(true);
        pOpen->refresh();
        pOpen->startOpenAnimation(true, true);
        return;
    }
    gui::WindowManager::createWindow<SelectItemPageLayout>(
        [](const std::shared_ptr<SelectItemPageLayout>& pPage) {
            if (pPage) {
                pPage->setTouchEnabled(true);
                pPage->refresh();
                pPage->startOpenAnimation(true, true);
            }
        },
        std::move(parameter));
}

SelectItemPageLayout* SelectItemPageLayout::create(const Parameter& parameter)
{
    auto* pPage = new SelectItemPageLayout();
    return engine::finishCreate(pPage, pPage->init(parameter));
}

bool SelectItemPageLayout::init(const Parameter& parameter)
{
    if (!MenuContentWindow::init(parameter.rect)) {
        return false;
    }
    addAttribute(kAttributes);
    if (BackgroundImage* pBackground = BackgroundImage::create()) {
        pBackground->setAnchor(gui::Anchor::kCenter);
        addChildComponent(pBackground);
    }
    if (gui::Component* pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile)) {
        addChildComponent(pRoot);
        // The workbench is passed along because m_parameter is not set until setupParameter()
        // runs, which in turn needs the components found here.
        findComponents(*pRoot, parameter.workbench);
    }
    setupParameter(parameter);
    return true;
}

void SelectItemPageLayout::findComponents(gui::Component& root, const std::shared_ptr<Workbench>& pWorkbench)
{
    m_pEmptyText = root.findChildComponentByName<gui::Image>("image_empty_text");
    m_pTitle = root.findChildComponentByName<gui::Group>("group_title");
    m_buttonBack = root.findChildComponentByName<gui::Button>("button_back");
    if (auto* pFrame = root.findChildComponentByName<gui::Group>("group_banner_frame")) {
        m_pGroupBanner = GroupBanner::create();
        if (m_pGroupBanner) {
            m_pGroupBanner->setAnchor(gui::Anchor::kCenter);
            pFrame->addChildComponent(m_pGroupBanner.get());
        }
    }
    if (auto* pGrid = root.findChildComponentByName<gui::GridView>("list_view")) {
        m_pListView = std::make_shared<ListViewLayout>(engine::RefPtr<gui::GridView>(pGrid));
        // One handler serves both callbacks, so selecting an item and asking for its detail both
        // open the detail window.
        const auto select = [this](const engine::RefPtr<ListViewItemLayout>& pView) {
            onSelectItemDetail(pView);
        };
        m_pListView->setSelectCallback(select);
        m_pListView->setSelectDetailCallback(select);
    }
    if (auto* pSetting = root.findChildComponentByName<gui::Group>("list_setting")) {
        if (gui::DropDownList* pList = gui::DropDownList::create(kDropDownLayoutFile)) {
            // Hidden until a button opens it: an idle list would show its empty scroller over the page.
            pList->setVisible(false);
            addChildComponent(pList);
            // Needs both the drop-down list and the layout's "list_setting" group; without either,
            // m_pDropDownListLayout stays unset and its users skip it.
            m_pDropDownListLayout = DropDownListLayout::create(pWorkbench, pList, pSetting);
        }
    }
}

bool SelectItemPageLayout::setupParameter(Parameter parameter)
{
    // Cut before the parameter changes, so a reused page no longer reacts to the workbench of its
    // last opening.
    m_connection.disconnect();
    m_parameter = std::move(parameter);
    // The buttons act on the workbench of this opening: each equip region has its own list.
    if (m_pDropDownListLayout) {
        m_pDropDownListLayout->setWorkbench(m_parameter.workbench);
    }
    // Without a workbench there is nothing to list or listen to; the drop-down layout has already
    // been given the null pointer.
    if (!m_parameter.workbench) {
        return true;
    }
    if (m_pListView) {
        m_pListView->setFactory(std::make_shared<BasicListViewItemFactory>());
        m_pListView->setContainer(std::make_shared<ListViewContainer>(m_parameter.workbench->getList()));
    }
    m_connection = m_parameter.workbench->onChanged.connect(
        [this](Workbench& workbench, const Workbench::Flags& flags) { onUpdateWorkbench(workbench, flags); });
    return true;
}

void SelectItemPageLayout::refresh()
{
    if (m_parameter.workbench) {
        // ListReady alone is enough here: it rebuilds the container and updates the empty text,
        // the banner and the drop-down layout, but starts no animation.
        onUpdateWorkbench(*m_parameter.workbench, {WorkbenchFlags::ListReady});
    }
}

// Flags can arrive together, and each part is redrawn at most once per call. SettingChanged alone,
// for example, invalidates the grid, updates the empty text and the drop-down layout and brings
// the items in again, but leaves the banner as it is.
void SelectItemPageLayout::onUpdateWorkbench(Workbench& workbench, const Workbench::Flags& flags)
{
    const bool ready = has(flags, WorkbenchFlags::ListReady);
    const bool inventory = has(flags, WorkbenchFlags::InventoryChanged);
    const bool group = has(flags, WorkbenchFlags::GroupChanged);
    const bool setting = has(flags, WorkbenchFlags::SettingChanged);
    const bool itemSets = has(flags, WorkbenchFlags::ItemSetsChanged);
    if (m_pListView && m_pListView->getGridView()) {
        // A new container covers the other changes too, so the grid is only invalidated when the
        // list itself was not replaced.
        if (ready) {
            m_pListView->setContainer(std::make_shared<ListViewContainer>(workbench.getList()));
        } else if (inventory || setting || itemSets) {
            m_pListView->getGridView()->invalidateContainer();
        }
    }
    if (ready || inventory || setting || itemSets) {
        refreshEmptyText(workbench);
    }
    if (m_pGroupBanner && (ready || group)) {
        refreshBanner(workbench);
    }
    if (m_pDropDownListLayout && (ready || setting)) {
        m_pDropDownListLayout->refresh();
    }
    // Runs last, so the items that come in are those of the updated grid. The title stays still
    // because the page was already open.
    if (setting) {
        startOpenAnimation(false, true);
    }
}

void SelectItemPageLayout::refreshEmptyText(const Workbench& workbench)
{
    if (m_pEmptyText) {
        const std::shared_ptr<List>& pList = workbench.getList();
        // A missing list counts as empty, and so does one whose selected count is 0.
        m_pEmptyText->setVisible(!pList || pList->getSelectedCount() == 0);
    }
}

void SelectItemPageLayout::refreshBanner(Workbench& workbench)
{
    const GroupID& selected = workbench.getSelectedGroupID();
    for (const Group& group : workbench.getGroupList().getGroups()) {
        // The first group with the selected id is used; the return below ends the search.
        if (group.getId() != selected) {
            continue;
        }
        m_pGroupBanner->refresh(group);
        const MultiID music = group.getMusic();
        // A group without valid music leaves the current track alone, and the comparison keeps a
        // track that is already playing from starting over.
        if (music.isValid() && music != SoundManager::getCurrentPlayingBGM()) {
            log::push(log::SixthSense, log::Debug, "Change music. ID:%s", music.toString().c_str());
            playMusic(music);
        }
        return;
    }
    log::push(log::SixthSense, log::Error, "Not found selected group info. id:%s",
              selected.toString().c_str());
    // Reached only when no group matched: a blank group replaces whatever banner an earlier
    // opening left behind.
    m_pGroupBanner->refresh(Group(GroupID(), 0, MultiID(), MultiID()));
}

void SelectItemPageLayout::startOpenAnimation(bool title, bool items)
{
    if (title && m_pTitle) {
        const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner("TitleSlideIn");
        // A missing spawner or action just leaves the title where it is; the items below are still
        // animated.
        if (engine::FiniteTimeAction* pAction =
                pSpawner ? pSpawner->createAction(kTitleDuration, nullptr) : nullptr) {
            m_pTitle->runAction(pAction);
        }
    }
    gui::GridView* pGrid = m_pListView ? m_pListView->getGridView() : nullptr;
    if (!items || !pGrid) {
        return;
    }
    // Done before getRows() is read, since the loop animates the rows the grid holds at that
    // moment.
    stage_in::layOutFirstScreen(*pGrid);
    for (const gui::Scroller::Row& row : pGrid->getRows()) {
        if (auto* pView = dynamic_cast<ListViewItemLayout*>(row.second.get())) {
            // Unlike the banners of the group page, the items are started without a delay that
            // grows from row to row.
            stage_in::run(*pView);
        }
    }
}

void SelectItemPageLayout::close(const Result& result)
{
    // First of all, so nothing the callback does to the workbench can redraw the page while it
    // closes.
    m_connection.disconnect();
    if (m_parameter.callback) {
        // Runs while m_parameter is still whole. With code 1 the group page closes itself here,
        // before this window goes to the back.
        m_parameter.callback(result);
    }
    if (m_parameter.workbench) {
        // Returns to the workbench's own music, as refreshBanner() may have switched to that of a
        // group. It has to be read before the parameter is cleared.
        const MultiID& music = m_parameter.workbench->getMusicId();
        if (music != SoundManager::getCurrentPlayingBGM()) {
            playMusic(music);
        }
    }
    if (m_pDropDownListLayout) {
        m_pDropDownListLayout->setWorkbench(nullptr);
    }
    // The window lives on in the stack, so the workbench and the callback are released here and
    // not left to the destructor.
    m_parameter = Parameter();
    gui::WindowManager::bringToBack(cc_make_shared<gui::Window>(this));
}

void SelectItemPageLayout::onEnter()
{
    MenuContentWindow::onEnter();
    // Matched by the removal in onExit(), so the button carries the handler once however often the
    // page enters.
    JQV_GUI_ADD_EVENT_HANDLERS(SelectItemPageLayout::onTapBack, m_buttonBack, gui::kEvent_TouchUpInside);
}

void SelectItemPageLayout::onExit()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(SelectItemPageLayout::onTapBack, m_buttonBack, gui::kEvent_TouchUpInside);
    MenuContentWindow::onExit();
}

void SelectItemPageLayout::onClose()
{
    // The detail window was opened from this page and goes with it.
    gui::WindowManager::executeCloseWindow<ItemDetailWindowLayout>();
}

void SelectItemPageLayout::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        // Handled like the back button, without passing the key to the base class.
        close({0});
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

void SelectItemPageLayout::onTapBack(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    close({0});
}

void SelectItemPageLayout::onSelectItemDetail(const engine::RefPtr<ListViewItemLayout>& pView)
{
    if (!pView) {
        return;
    }
    // The detail window's callback holds the page weakly and the item view strongly: the page may
    // be gone when the answer comes, while the view stays valid for the choice animation.
    const engine::WeakRef<SelectItemPageLayout> pWeak(this);
    ItemDetailWindowLayout::createOrOpen({m_parameter.workbench, pView->getListItem(),
                                          [pWeak, pView](const ItemDetailWindowLayout::Result& result) {
                                              const engine::RefPtr<SelectItemPageLayout> pSelf = pWeak.lock();
                                              if (!pSelf) {
                                                  return;
                                              }
                                              // Detach is tested first and closes the page
                                              // straight away; a change goes through
                                              // onSelectItem() and its animation. With neither
                                              // set, the page stays open.
                                              if (result.detach) {
                                                  pSelf->close({1});
                                              } else if (result.change) {
                                                  pSelf->onSelectItem(pView);
                                              }
                                          }});
}

// Equips the item, fades out the other views and lets the chosen one pop before the page closes
// with code 1. The item is equipped at the start, so the animation's end only has to close the
// page. A null view closes the page with code 0.
void SelectItemPageLayout::onSelectItem(const engine::RefPtr<ListViewItemLayout>& pView)
{
    if (!pView) {
        close({0});
        return;
    }
    if (m_parameter.workbench && pView->getListItem().getItemSet()) {
        m_parameter.workbench->setEquippedSixthSense(pView->getListItem().getItemSet()->getId());
    }
    if (gui::GridView* pGrid = m_pListView ? m_pListView->getGridView() : nullptr) {
        for (const gui::Scroller::Row& row : pGrid->getRows()) {
            auto* pOther = dynamic_cast<ListViewItemLayout*>(row.second.get());
            // Rows of another type give null in the cast and are left alone, as is the chosen
            // view.
            if (pOther && pOther != pView.get()) {
                pOther->runAction(engine::FadeTo::create(kOthersFade, 0));
            }
        }
    }
    const gui::IEventActionSpawner* pSpawner = gui::ActionFactory::getEventActionSpawner("PopUpDown");
    const gui::IActionSpawner::Arguments arguments{"1.0f", "1.3f"};
    // May be null when the spawner is missing; the sequence is then the delay followed directly by
    // the close.
    engine::FiniteTimeAction* pPop =
        pSpawner ? pSpawner->createEndAction(kChoicePopDuration, &arguments) : nullptr;
    const engine::WeakRef<SelectItemPageLayout> pWeak(this);
    std::vector<engine::FiniteTimeAction*> steps{engine::Delay::create(kChoiceDelay)};
    if (pPop) {
        steps.push_back(pPop);
    }
    // Weak, because the sequence belongs to the item view and may reach its end after the page is
    // destroyed.
    steps.push_back(engine::Call::create([pWeak] {
        const engine::RefPtr<SelectItemPageLayout> pSelf = pWeak.lock();
        if (!pSelf) {
            return;
        }
        pSelf->close({1});
    }));
    pView->runAction(engine::Sequence::create(steps));
    flash(*pView);
    // Blocks a second choice while the sequence runs. createOrOpen() turns touches back on, since
    // the same window is used again.
    setTouchEnabled(false);
}

// Lays an additive copy of the view over it, which grows and fades out. It is decoration only: if
// the snapshot or its image cannot be made, the choice goes on without it.
void SelectItemPageLayout::flash(ListViewItemLayout& view)
{
    RenderSprite* pSnapshot = RenderSprite::create(&view, engine::Size(), engine::Mat4());
    gui::Image* pImage = pSnapshot ? gui::Image::create(pSnapshot) : nullptr;
    if (!pImage) {
        return;
    }
    pSnapshot->setBlendFunc(engine::gfx::BlendFunc::kAdditive);
    view.addChildComponent(pImage);
    pImage->setAnchor(gui::Anchor::kCenter);
    pImage->setOpacity(255);
    pImage->applyToTransformFromAnchor();
    // Keeps the image alive through its own removal, which drops the parent's reference; the
    // action holds this one until it is released.
    const engine::RefPtr<gui::Image> pHeld(pImage);
    // Scaling and the delayed fade run side by side, and the removal waits until the longer of the
    // two has ended.
    pImage->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::ScaleTo::create(kFlashScaleDuration, kFlashScale),
                                engine::Sequence::create({engine::Delay::create(kFlashFadeDelay),
                                                          engine::FadeTo::create(kFlashFadeDuration, 0)})}),
         engine::Call::create([pHeld] { pHeld->removeFromParent(); })}));
}

} // namespace jqv::sixth_sense
