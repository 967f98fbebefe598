#include "item/equipment/board/EquipmentBoardList.h"

#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "gui/ActionFactory.h"
#include "gui/EventArgs.h"
#include "gui/EventHandlerMacros.h"
#include "gui/IEventActionSpawner.h"
#include "gui/Image.h"
#include "item/FilterBase.h"
#include "item/FilterParam.h"
#include "item/ItemFilterInfoTable.h"
#include "item/ItemOne.h"
#include "item/ItemSrcOne.h"
#include "item/ShallowItemInfo.h"
#include "item/equipment/board/EquipmentBoardOne.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item/equipment/icon/EquipmentIconAuxiliaryEffect.h"
#include "item/port/ItemListGaragePort.h"
#include "sprite/RenderSprite.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/gfx/BlendFunc.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

namespace jqv {

namespace {

constexpr float kStageInSeconds = 0.2f;
constexpr float kStageInStepSeconds = 0.04f;
constexpr float kStageOutSeconds = 0.1f;
constexpr float kPopUpDelaySeconds = 0.4f;
constexpr float kPopUpSeconds = 0.2f;
constexpr float kCopyScale = 1.1f;
constexpr float kCopyScaleSeconds = 0.2f;
constexpr float kCopyFadeDelaySeconds = 0.1f;
constexpr float kCopyFadeSeconds = 0.2f;

// true when every bit of the event lies inside the mask.
bool triggers(int event, int mask)
{
    return (event & ~mask) == 0;
}

bool contains(const std::vector<uidItemUID>& uids, uidItemUID uid)
{
    return std::find(uids.begin(), uids.end(), uid) != uids.end();
}

std::shared_ptr<FilterBase> filterOf(ItemFilterInfoTable::FilterType type, std::uint32_t equipKind)
{
    const FilterParam param({}, 0, nullptr, 0, 0, ItemElementType::kNeutral, {}, 0,
                            static_cast<FilterEquipedKindType>(equipKind));
    return ItemFilterInfoTable::getFunc(type, param);
}

bool accepts(const std::shared_ptr<FilterBase>& pFilter, const std::shared_ptr<ShallowItemInfo>& pInfo)
{
    return pFilter && (*pFilter)(pInfo);
}

void runNamedAction(engine::Node* pNode, const char* name, float duration,
                    const gui::IActionSpawner::Arguments* pArgs)
{
    const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner(name);
    if (engine::FiniteTimeAction* pAction = pSpawner ? pSpawner->createAction(duration, pArgs) : nullptr) {
        pNode->runAction(pAction);
    }
}

} // namespace

EquipmentBoardList* EquipmentBoardList::create()
{
    auto* pList = new EquipmentBoardList();
    return engine::finishCreate(pList, pList->init());
}

EquipmentBoardList::~EquipmentBoardList()
{
    unbindScroller();
}

bool EquipmentBoardList::init()
{
    m_container = std::make_shared<Container>();
    return true;
}

void EquipmentBoardList::bindScroller(const std::shared_ptr<gui::Scroller>& pScroller)
{
    unbindScroller();
    if (!pScroller) {
        return;
    }
    m_scroller = pScroller;
    m_scroller->setDataContainer(m_container);
    m_scroller->invalidateContainer();
    m_scroller->setVisible(true);
    m_scroller->setTouchEnabled(true);
    m_scroller->setCreateRenderComponentFunc(
        [this](gui::Scroller::ComponentPtr& pReuse, gui::Scroller::DataContainerPtr& pData,
               std::uint32_t index) { return createView(pReuse, pData, index); });
    m_scroller->setCalculateContentSizeFunc(
        [this](const engine::Vec2& position, gui::Scroller::DataContainerPtr& pData, std::uint32_t index) {
            return calcViewSize(position, pData, index);
        });
    gui::Scroller* pTarget = m_scroller.get();
    JQV_GUI_ADD_EVENT_HANDLERS(EquipmentBoardList::onStartScrollOperation, pTarget,
                               gui::kEvent_StartScrollOperation);
    JQV_GUI_ADD_EVENT_HANDLERS(EquipmentBoardList::onEndScrollOperation, pTarget,
                               gui::kEvent_EndScrollOperation);
}

void EquipmentBoardList::unbindScroller()
{
    if (!m_scroller) {
        return;
    }
    // Rows outlive the list in the scroller's reuse pool: none may call back into it afterwards.
    for (EquipmentBoardOneView* pView : getVisibleViews()) {
        pView->setEventListener(nullptr);
    }
    gui::Scroller* pTarget = m_scroller.get();
    JQV_GUI_REMOVE_EVENT_HANDLERS(EquipmentBoardList::onStartScrollOperation, pTarget,
                                  gui::kEvent_StartScrollOperation);
    JQV_GUI_REMOVE_EVENT_HANDLERS(EquipmentBoardList::onEndScrollOperation, pTarget,
                                  gui::kEvent_EndScrollOperation);
    m_scroller->setDataContainer(std::shared_ptr<ScrollDataContainer>());
    m_scroller->invalidateContainer();
    m_scroller->setCreateRenderComponentFunc(nullptr);
    m_scroller->setCalculateContentSizeFunc(nullptr);
    m_scroller.reset();
}

void EquipmentBoardList::onStartScrollOperation(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
}

void EquipmentBoardList::onEndScrollOperation(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
}

void EquipmentBoardList::setCallbackFunc(engine::Ref* pTarget, Callback select, Callback request)
{
    m_pCallbackTarget = pTarget;
    m_selectCallback = select;
    m_requestCallback = request;
}

void EquipmentBoardList::setCallbackTrigger(int select, int request)
{
    m_selectTrigger = select;
    m_requestTrigger = request;
}

void EquipmentBoardList::setDisplayItems(const std::vector<std::shared_ptr<ShallowItemInfo>>& items)
{
    m_displayItems = items;
    setupModels();
}

void EquipmentBoardList::setDisplayItems(std::vector<std::shared_ptr<ShallowItemInfo>>&& items)
{
    m_displayItems = std::move(items);
    setupModels();
}

void EquipmentBoardList::setSixthSenseItemSet(
    const std::vector<std::shared_ptr<ItemListSixthSensePort::ItemSet>>& sets)
{
    m_sixthSenseItemSets = sets;
    setupModels();
}

void EquipmentBoardList::setupModels()
{
    const std::shared_ptr<FilterBase> pEquipped = filterOf(ItemFilterInfoTable::kEquiped, m_equipKind);
    const std::shared_ptr<FilterBase> pFavorite = filterOf(ItemFilterInfoTable::kFavorited, m_equipKind);
    Boards old = std::move(m_container->data);
    m_container->data.clear();
    // The first old board of each UID, so that a rebuild does not search the old boards per item.
    std::unordered_map<uidItemUID, std::size_t> oldByUID;
    for (std::size_t i = old.size(); i-- > 0;) {
        oldByUID[old[i]->getItemUID()] = i;
    }
    m_container->data.reserve(m_displayItems.size());
    for (const std::shared_ptr<ShallowItemInfo>& pInfo : m_displayItems) {
        if (!pInfo) {
            continue;
        }
        std::shared_ptr<EquipmentBoardOne> pBoard;
        const auto found = oldByUID.find(pInfo->uid);
        if (found != oldByUID.end() && old[found->second]) {
            pBoard = std::move(old[found->second]);
        } else {
            pBoard = std::make_shared<EquipmentBoardOne>();
        }
        pBoard->m_info = pInfo;
        pBoard->m_isEquipped = accepts(pEquipped, pInfo);
        pBoard->m_isFavorite = accepts(pFavorite, pInfo);
        pBoard->m_isGrayScaled = m_grayScaleFilter && !(*m_grayScaleFilter)(pInfo);
        pBoard->m_isCostMode = m_isCostMode;
        pBoard->m_calculator = m_calculator;
        pBoard->m_isSixthSenseMode = m_isSixthSenseMode;
        pBoard->m_sixthSenseItemSet.reset();
        if (m_isSixthSenseMode && !pInfo->sixthSenseCoinsSold.empty()) {
            const std::uint32_t coin = pInfo->sixthSenseCoinsSold.front().first;
            for (const auto& pSet : m_sixthSenseItemSets) {
                if (pSet && pSet->id == coin) {
                    pBoard->m_sixthSenseItemSet = pSet;
                    break;
                }
            }
        }
        m_container->data.push_back(std::move(pBoard));
    }
}

void EquipmentBoardList::showSelectedFirst()
{
    Boards& boards = m_container->data;
    std::stable_partition(boards.begin(), boards.end(), [](const std::shared_ptr<EquipmentBoardOne>& pBoard) {
        return pBoard->m_isSelected;
    });
    // Every row stands for one non-empty shown item, in the same order.
    m_displayItems.clear();
    for (const std::shared_ptr<EquipmentBoardOne>& pBoard : boards) {
        m_displayItems.push_back(pBoard->m_info);
    }
}

void EquipmentBoardList::setBeginItemUID(uidItemUID uid)
{
    for (std::size_t i = 0; i < m_displayItems.size(); ++i) {
        if (m_displayItems[i] && m_displayItems[i]->uid == uid) {
            m_beginIndex = static_cast<std::uint32_t>(i);
            return;
        }
    }
}

std::vector<EquipmentBoardOneView*> EquipmentBoardList::getVisibleViews() const
{
    std::vector<EquipmentBoardOneView*> views;
    if (!m_scroller) {
        return views;
    }
    for (const gui::Scroller::Row& row : m_scroller->getRows()) {
        if (auto* pView = dynamic_cast<EquipmentBoardOneView*>(row.second.get())) {
            views.push_back(pView);
        }
    }
    return views;
}

void EquipmentBoardList::refresh(bool rebuild)
{
    if (rebuild) {
        setupModels();
    }
    if (m_scroller) {
        m_scroller->invalidateContainer();
        const bool visible = m_scroller->isVisible();
        m_scroller->setVisible(true);
        m_scroller->setFocusIndex(m_beginIndex, 0.0f);
        m_scroller->update(0.0f);
        m_scroller->updateLayout();
        m_scroller->applyToTransformFromAnchorRecursive();
        m_scroller->setVisible(visible);
        int entry = 0;
        for (const gui::Scroller::Row& row : m_scroller->getRows()) {
            if (auto* pView = dynamic_cast<EquipmentBoardOneView*>(row.second.get())) {
                gui::Component* pRoot = pView->getRoot();
                pRoot->setVisible(false);
                pRoot->setOpacity(0);
                pRoot->setScale(1.0f);
                if (m_animationMode == kAnimationImmediate || m_animationMode == kAnimationStageOut) {
                    char delay[32];
                    std::snprintf(delay, sizeof(delay), "%f",
                                  kStageInStepSeconds * static_cast<float>(entry));
                    const gui::IActionSpawner::Arguments arguments{delay};
                    runNamedAction(pRoot, "IconStageIn", kStageInSeconds, &arguments);
                }
            }
            ++entry;
        }
    }
    m_beginIndex = 0;
}

void EquipmentBoardList::refresh(const uidItemUID& uid)
{
    for (EquipmentBoardOneView* pView : getVisibleViews()) {
        if (pView->getBoard() && pView->getBoard()->getItemUID() == uid) {
            pView->refresh();
            return;
        }
    }
}

void EquipmentBoardList::refresh(const std::vector<uidItemUID>& uids)
{
    for (EquipmentBoardOneView* pView : getVisibleViews()) {
        if (pView->getBoard() && contains(uids, pView->getBoard()->getItemUID())) {
            pView->refresh();
        }
    }
}

void EquipmentBoardList::setupViewMode(EquipmentBoardOneView::ViewMode mode)
{
    m_viewMode = mode;
    for (EquipmentBoardOneView* pView : getVisibleViews()) {
        pView->setViewMode(mode);
    }
}

void EquipmentBoardList::setSelected(const std::vector<uidItemUID>& uids, bool selected)
{
    for (const auto& pBoard : m_container->data) {
        if (contains(uids, pBoard->getItemUID())) {
            pBoard->m_isSelected = selected;
        }
    }
}

void EquipmentBoardList::clearSelected()
{
    for (const auto& pBoard : m_container->data) {
        pBoard->m_isSelected = false;
    }
}

void EquipmentBoardList::setGrayScaled(const std::vector<uidItemUID>& uids)
{
    for (const auto& pBoard : m_container->data) {
        if (contains(uids, pBoard->getItemUID())) {
            pBoard->m_isGrayScaled = m_grayScaleFilter && !(*m_grayScaleFilter)(pBoard->m_info);
        }
    }
}

void EquipmentBoardList::removeItem(const uidItemUID& uid)
{
    Boards& boards = m_container->data;
    boards.erase(std::remove_if(boards.begin(), boards.end(),
                                [uid](const auto& pBoard) { return pBoard->getItemUID() == uid; }),
                 boards.end());
    m_displayItems.erase(std::remove_if(m_displayItems.begin(), m_displayItems.end(),
                                        [uid](const auto& pInfo) { return pInfo && pInfo->uid == uid; }),
                         m_displayItems.end());
    if (m_scroller) {
        m_scroller->invalidateContainer();
    }
}

void EquipmentBoardList::onTapView(const std::shared_ptr<EquipmentBoardOne>& pBoard, gui::EventArgs* pArgs)
{
    if (!pBoard || !pArgs) {
        return;
    }
    const int event = pArgs->eventType;
    if (triggers(event, m_selectTrigger)) {
        forceSelectBoard(pBoard->getItemUID());
    }
    if (triggers(event, m_requestTrigger) && m_pCallbackTarget && m_requestCallback) {
        (m_pCallbackTarget->*m_requestCallback)(cc_make_capsule(pBoard));
    }
}

void EquipmentBoardList::forceSelectBoard(const uidItemUID& uid)
{
    const Boards& boards = m_container->data;
    const auto found = std::find_if(boards.begin(), boards.end(),
                                    [uid](const auto& pBoard) { return pBoard->getItemUID() == uid; });
    if (found == boards.end()) {
        return;
    }
    m_selectedBoard = *found;
    if (m_animationMode != kAnimationStageOut) {
        onFinishedCloseUI();
        return;
    }
    EquipmentBoardOneView* pSelected = nullptr;
    for (EquipmentBoardOneView* pView : getVisibleViews()) {
        if (pView->getBoard() == m_selectedBoard) {
            pSelected = pView;
        }
    }
    if (!pSelected) {
        return;
    }
    for (EquipmentBoardOneView* pView : getVisibleViews()) {
        if (pView != pSelected) {
            runNamedAction(pView->getRoot(), "IconStageOut", kStageOutSeconds, nullptr);
        }
    }
    playSelection(*pSelected);
}

void EquipmentBoardList::playSelection(EquipmentBoardOneView& selected)
{
    gui::Component* pRoot = selected.getRoot();
    std::vector<engine::FiniteTimeAction*> steps{engine::Delay::create(kPopUpDelaySeconds)};
    const gui::IActionSpawner::Arguments arguments{"1.0f", "1.3f"};
    const gui::IActionSpawner* pSpawner = gui::ActionFactory::getEventActionSpawner("PopUpDown");
    if (engine::FiniteTimeAction* pPopUp =
            pSpawner ? pSpawner->createAction(kPopUpSeconds, &arguments) : nullptr) {
        steps.push_back(pPopUp);
    }
    const engine::RefPtr<EquipmentBoardList> pSelf(this);
    steps.push_back(engine::Call::create([pSelf] { pSelf->onFinishedCloseUI(); }));
    pRoot->runAction(engine::Sequence::create(steps));

    const std::shared_ptr<RenderSprite> pRendered = selected.createRenderedIcon();
    if (gui::Image* pCopy = pRendered ? gui::Image::create(pRendered.get()) : nullptr) {
        pCopy->setAnchor(gui::Anchor::kCenter);
        pRendered->setBlendFunc(engine::gfx::BlendFunc::kAdditive);
        pCopy->setOpacity(255);
        pRoot->addChildComponent(pCopy, kSelectCopyZOrder, kSelectCopyTag);
        pCopy->runAction(engine::Sequence::create(
            {engine::Spawn::create({engine::ScaleTo::create(kCopyScaleSeconds, kCopyScale),
                                    engine::Sequence::create({engine::Delay::create(kCopyFadeDelaySeconds),
                                                              engine::FadeTo::create(kCopyFadeSeconds, 0)})}),
             engine::Hide::create()}));
    }
    setTouchEnabled(false);
}

void EquipmentBoardList::onFinishedCloseUI()
{
    // A screen closed during the selection has cleared its callbacks; the list stays touchable anyway.
    setTouchEnabled(true);
    const std::shared_ptr<EquipmentBoardOne> pSelected = std::move(m_selectedBoard);
    m_selectedBoard.reset();
    if (!pSelected || !m_pCallbackTarget || !m_selectCallback) {
        return;
    }
    (m_pCallbackTarget->*m_selectCallback)(cc_make_capsule(pSelected));
    for (EquipmentBoardOneView* pView : getVisibleViews()) {
        pView->refresh();
    }
}

std::shared_ptr<EquipmentBoardOne> EquipmentBoardList::getTopBoard() const
{
    for (EquipmentBoardOneView* pView : getVisibleViews()) {
        if (pView->getBoard() && !pView->getBoard()->m_isSelected) {
            return pView->getBoard();
        }
    }
    return nullptr;
}

void EquipmentBoardList::setTouchEnabled(bool enabled)
{
    if (m_scroller) {
        m_scroller->setTouchEnabled(enabled);
    }
}

engine::Rect EquipmentBoardList::calcViewSize(const engine::Vec2& position,
                                              gui::Scroller::DataContainerPtr& /*pData*/,
                                              std::uint32_t /*index*/) const
{
    return engine::Rect(position.x, position.y, EquipmentBoardOneView::s_windowSize.width,
                        EquipmentBoardOneView::s_windowSize.height);
}

gui::Scroller::ComponentPtr EquipmentBoardList::createView(gui::Scroller::ComponentPtr& pReuse,
                                                           gui::Scroller::DataContainerPtr& /*pData*/,
                                                           std::uint32_t index)
{
    if (index >= m_container->data.size()) {
        return nullptr;
    }
    const std::shared_ptr<EquipmentBoardOne>& pBoard = m_container->data[index];
    std::shared_ptr<EquipmentBoardOneView> pView = std::dynamic_pointer_cast<EquipmentBoardOneView>(pReuse);
    if (!pView) {
        pView = cc_make_shared(EquipmentBoardOneView::create());
        if (!pView) {
            return nullptr;
        }
    }
    if (m_isCostMode) {
        // In 64 bits: a cost sum of server values must not wrap under the limit.
        const std::uint64_t cost = static_cast<std::uint64_t>(m_currentCost) +
                                   static_cast<std::uint64_t>(std::max(pBoard->m_info->cost, 0));
        pView->setCostOver(static_cast<std::uint64_t>(m_maxCost) < cost);
    } else {
        pView->setCostOver(false);
    }
    pBoard->m_garageStockCount = 0;
    const ItemListGaragePort& garage = FeaturePorts::get<ItemListGaragePort>();
    if (m_isGarageStockMode && garage.isReady()) {
        pBoard->m_garageStockCount =
            garage.getStockCount(pBoard->m_info->id, static_cast<unsigned int>(pBoard->m_info->levelCapStep));
    }
    pView->setBoard(pBoard);
    pView->setEventListener([this](const std::shared_ptr<EquipmentBoardOne>& pTapped, gui::EventArgs* pArgs) {
        onTapView(pTapped, pArgs);
    });
    pView->setViewMode(m_viewMode);
    pView->setTouchEnabled(true);
    pView->setAnchor(pView->getAnchor().value() &
                     ~(static_cast<int>(gui::Anchor::kTop) | static_cast<int>(gui::Anchor::kBottom) |
                       static_cast<int>(gui::Anchor::kVerticalCenter)));
    pView->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    pView->refresh();
    if (m_isAuxiliaryEffectSync) {
        syncAuxiliaryEffects(*pView);
    }
    return pView;
}

void EquipmentBoardList::syncAuxiliaryEffects(const EquipmentBoardOneView& created) const
{
    std::vector<std::shared_ptr<EquipmentIcon>> icons{created.getIcon()};
    for (EquipmentBoardOneView* pView : getVisibleViews()) {
        if (pView != &created && EquipmentIconAuxiliaryEffect::isAuxiliaryEffect(pView->getIcon())) {
            icons.push_back(pView->getIcon());
        }
    }
    EquipmentIconAuxiliaryEffect::play(icons);
}

} // namespace jqv
