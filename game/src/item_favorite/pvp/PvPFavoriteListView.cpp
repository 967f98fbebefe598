/*
 * Lists the PvP favourite sets in a scroller and leads a tap on a row to saving or loading. A
 * stored set opens the select window, whose choice comes back to onCloseOperationSelect and moves
 * on to the operation window; an empty slot goes straight to saving. A decided save rebuilds the
 * list, while a decided load closes it and hands the set to the close callback. The rows draw from
 * m_pRows and m_pDataSet, so both must be in place before the scroller lays them out. Closing
 * hides the window and sends it to the back, and a later createOrOpen may show it again with new
 * parameters.
 */
#include "item_favorite/pvp/PvPFavoriteListView.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "engine/base/WeakRef.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Scroller.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "item/EquipmentBuilder.h"
#include "item/EquipmentBuilderDataSet.h"
#include "item/pvp/PvPEquipmentSet.h"
#include "item/pvp/PvPEquipmentSetDataTable.h"
#include "item_favorite/FavoritePopUp.h"
#include "item_favorite/pvp/PvPFavoriteListRecordView.h"

namespace jqv {
namespace {

constexpr std::uint32_t kSetAttributes = gui::kWindowAttribute_MenuContent |
                                         gui::kWindowAttribute_FeaturePage |
                                         gui::kWindowAttribute_ShowFrontHud;

// The rows of sets 1 to N - 1, N being the table's set count (itself capped).
std::size_t listedRowCount(const item::PvPEquipmentSetDataTable& table)
{
    const std::uint32_t count = table.getMaxEquipmentSetSize();
    const std::uint32_t listed = std::min(count, item::PvPEquipmentSetDataTable::kMaxPvPEquipmentSetCount);
    if (listed != count) {
        log::push(log::Item, log::Warning, "[PvPFavorite] %u sets listed as %u", count, listed);
    }
    // A count of 10 gives 9 rows. Counts of 0 and 1 give none; without the test, 0 - 1 would wrap
    // round to a huge unsigned number.
    return listed > 1 ? listed - 1 : 0;
}

} // namespace

void PvPFavoriteListView::createOrOpen(const CreateParam& param)
{
    if (const auto pOpen = gui::WindowManager::searchWindow<PvPFavoriteListView>()) {
        // The reused window takes over the data set and close callback of the new parameters and
        // rebuilds its rows.
        pOpen->openUI(param);
        gui::WindowManager::bringToFront(pOpen);
        return;
    }
    gui::WindowManager::createWindow<PvPFavoriteListView>(nullptr, param);
}

PvPFavoriteListView* PvPFavoriteListView::create(const CreateParam& param)
{
    auto* pWindow = new PvPFavoriteListView();
    return engine::finishCreate(pWindow, pWindow->init(param));
}

bool PvPFavoriteListView::init(const CreateParam& param)
{
    if (!MenuContentWindow::init(param.m_rect)) {
        return false;
    }
    // Kept because the select and operation windows are opened later with the same rectangle.
    m_rect = param.m_rect;
    setAttributes((getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque)) |
                  kSetAttributes);
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile, true);
    if (!m_pRoot) {
        log::push(log::Item, log::Error, "Failed to load [page window] file. %s", kLayoutFile);
        return false;
    }
    m_buttonClose = m_pRoot->findChildComponentByName<gui::Button>("btnClose");
    m_pBase = m_pRoot->findChildComponentByName<gui::Component>("groupBase");
    m_pScroller = m_pRoot->findChildComponentByName<gui::Scroller>("scrollList");
    // openUI and refresh use these parts unchecked, so a layout without one of them fails here.
    if (!m_buttonClose || !m_pBase || !m_pScroller) {
        return false;
    }
    addChildComponent(m_pRoot.get());
    openUI(param);
    return true;
}

void PvPFavoriteListView::openUI(const CreateParam& param)
{
    // Set before refresh, because the rows compute their power from this data set while they are
    // being laid out.
    m_pDataSet = param.m_dataSet;
    m_onClose = param.m_onClose;
    refresh();
    setVisible(true);
    favorite::popup::open(*m_pBase);
    m_pRoot->setVisible(true);
}

// Rebuilds the list in two passes: the scroller first gets an empty container, then the same
// container again once it is filled. The second commit and layout are what create the new rows.
void PvPFavoriteListView::refresh()
{
    m_pRows = std::make_shared<Rows>();
    m_pScroller->setDataContainer(m_pRows);
    m_pScroller->commitDataContainerProperty();
    // Without items the scroller lets go of its rows, so none keeps a set of the previous build.
    m_pScroller->updateLayout();
    const std::shared_ptr<item::PvPEquipmentSetDataTable> pTable =
        item::PvPEquipmentSetDataTable::getInstance();
    // Every entry starts as a null set, which a row shows as an empty slot.
    m_pRows->data.resize(listedRowCount(*pTable));
    // The row function keeps a bare pointer to this window, whose layout holds the scroller.
    m_pScroller->setCreateRenderComponentFunc(
        [this](gui::Scroller::ComponentPtr& pRecycled, gui::Scroller::DataContainerPtr& pData,
               std::uint32_t index) { return createRow(pRecycled, pData, index); });
    // All rows have the same size, so the position given by the scroller is the only input.
    m_pScroller->setCalculateContentSizeFunc(
        [](const engine::Vec2& position, gui::Scroller::DataContainerPtr& /*pData*/,
           std::uint32_t /*index*/) { return engine::Rect(position.x, position.y, kRowWidth, kRowHeight); });
    for (std::size_t at = 0; at < m_pRows->data.size(); ++at) {
        // Rows count from 0 and sets from 1: row 0 shows set 1, row 4 shows set 5. An id that the
        // table does not hold leaves its entry null.
        const item::PvPEquipmentSetDataID id{static_cast<std::uint32_t>(at + 1)};
        if (pTable->find(id) != nullptr) {
            m_pRows->data[at] = std::make_shared<item::PvPEquipmentSet>(pTable, id);
        }
    }
    m_pScroller->setDataContainer(m_pRows);
    m_pScroller->commitDataContainerProperty();
    m_pScroller->updateLayout();
}

// Supplies the row for one index, refilling the recycled one when there is one. Null means that
// there is no row to show.
std::shared_ptr<gui::Component> PvPFavoriteListView::createRow(std::shared_ptr<gui::Component>& pRecycled,
                                                               std::shared_ptr<ScrollDataContainer>& pData,
                                                               std::uint32_t index)
{
    // Turns down a call for a container from an earlier refresh or for an index past the end,
    // either of which would read the wrong entry or none.
    if (pData != m_pRows || index >= m_pRows->getDataCount()) {
        return nullptr;
    }
    // The cast gives null both for no recycled component and for one of another class, so either
    // case creates a new row.
    std::shared_ptr<PvPFavoriteListRecordView> pRow =
        std::dynamic_pointer_cast<PvPFavoriteListRecordView>(pRecycled);
    if (!pRow) {
        pRow = cc_make_shared(PvPFavoriteListRecordView::create());
        if (!pRow) {
            return nullptr;
        }
        pRow->setAnchor(static_cast<int>(gui::Anchor::kHorizontalCenter));
        pRow->setAnchorPoint(engine::Vec2(0.5F, 0.0F));
        // Set once per row and still right after recycling, because the handler asks the tapped
        // row for its set and id instead of capturing an index.
        pRow->setTapCallback(
            [this](const engine::RefPtr<PvPFavoriteListRecordView>& pTapped) { onTapButtonRecord(pTapped); });
    }
    // The id is passed along with the set, since an empty slot has no set to take it from.
    pRow->refresh(m_pDataSet, m_pRows->data[index], item::PvPEquipmentSetDataID{index + 1});
    return pRow;
}

void PvPFavoriteListView::onTapButtonRecord(const engine::RefPtr<PvPFavoriteListRecordView>& pRow)
{
    if (!pRow) {
        return;
    }
    if (pRow->getSet()) {
        // The result is bound weakly, so the select window does not keep this list alive.
        PvPFavoriteOperationSelect::createOrOpen(
            m_rect, m_pDataSet, pRow->getSet(),
            engine::weakCallback(this, &PvPFavoriteListView::onCloseOperationSelect));
        return;
    }
    // An empty slot has nothing to load or overwrite, so the choice is skipped and a new set with
    // the row's id goes directly to the save window.
    openSaveWindow(std::make_shared<item::PvPEquipmentSet>(item::PvPEquipmentSetDataTable::getInstance(),
                                                           pRow->getID()));
}

// Refreshes first and then follows the action, so a next window opens over an up-to-date list. A
// plain close does no more than the refresh.
void PvPFavoriteListView::onCloseOperationSelect(const PvPFavoriteOperationSelect::CloseParam& param)
{
    if (param.m_refresh) {
        refresh();
    }
    if (param.m_action == PvPFavoriteOperationSelect::kActionSave) {
        openSaveWindow(param.m_set);
    } else if (param.m_action == PvPFavoriteOperationSelect::kActionLoad) {
        openLoadWindow(param.m_set);
    }
}

void PvPFavoriteListView::openSaveWindow(const SetPtr& pSet)
{
    // This step belongs to saving only and has to precede the operation window, which is given the
    // same data set and set. If either is missing it is skipped, and the window still opens.
    if (pSet && m_pDataSet) {
        EquipmentBuilder::setupPvPEquipments(*m_pDataSet, pSet->getData());
    }
    openOperation(PvPFavoriteOperation::kSave, pSet);
}

void PvPFavoriteListView::openLoadWindow(const SetPtr& pSet)
{
    openOperation(PvPFavoriteOperation::kLoad, pSet);
}

void PvPFavoriteListView::openOperation(PvPFavoriteOperation::OperationType type, const SetPtr& pSet)
{
    PvPFavoriteOperation::createOrOpen(std::make_shared<PvPFavoriteOperation::CreateParam>(
        type, m_pDataSet, pSet, m_rect, engine::weakCallback(this, &PvPFavoriteListView::onCloseOperation)));
}

// An undecided close leaves the list as it is. A decided save may have filled or changed a slot,
// so the rows are rebuilt and the list stays open; a decided load ends the list with the chosen
// set.
void PvPFavoriteListView::onCloseOperation(const PvPFavoriteOperation::CloseParam& param)
{
    if (!param.m_decided) {
        return;
    }
    if (param.m_operationType == PvPFavoriteOperation::kSave) {
        refresh();
        return;
    }
    closeUI(param.m_set);
}

// A null set tells the close callback that nothing was chosen, as the close button and the back
// key do.
void PvPFavoriteListView::closeUI(const SetPtr& pSet)
{
    const engine::WeakRef<PvPFavoriteListView> pWeak(this);
    // The motion's end owns the set but only watches the window. If the window is gone by then,
    // nothing happens; otherwise pSelf keeps it alive through the whole of onEndClosePopup, close
    // callback included.
    favorite::popup::close(*m_pBase, [pWeak, pSet] {
        if (const engine::RefPtr<PvPFavoriteListView> pSelf = pWeak.lock()) {
            pSelf->onEndClosePopup(pSet);
        }
    });
}

void PvPFavoriteListView::onEndClosePopup(const SetPtr& pSet)
{
    setVisible(false);
    gui::WindowManager::bringToBack(cc_make_shared(this));
    // The callback is taken out and the member cleared before the call. The callback may reopen
    // this window, and openUI then stores a new m_onClose that clearing afterwards would wipe out.
    // It also means that one callback runs at most once.
    const std::function<void(const SetPtr&)> onClose = std::move(m_onClose);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    m_onClose = nullptr;
    if (onClose) {
        onClose(pSet);
    }
}

void PvPFavoriteListView::onTapButtonClose(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    closeUI(nullptr);
}

void PvPFavoriteListView::onEnter()
{
    MenuContentWindow::onEnter();
    // Paired with the removal in onExit, so the close button reaches this window only while it is
    // on stage.
    JQV_GUI_ADD_EVENT_HANDLERS(PvPFavoriteListView::onTapButtonClose, m_buttonClose.get(),
                               gui::kEvent_TouchUpInside);
}

void PvPFavoriteListView::onExit()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(PvPFavoriteListView::onTapButtonClose, m_buttonClose.get(),
                                  gui::kEvent_TouchUpInside);
    MenuContentWindow::onExit();
}

void PvPFavoriteListView::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        // The back key closes as the button does, with no set chosen, and is not passed on to the
        // base window.
        onTapButtonClose(nullptr, nullptr);
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

} // namespace jqv
