/*
 * Extends the quest detail window for the running quest with a retire button and a bonus button.
 * The base class's init drives the set-up and reaches the overrides here for the layout file, the
 * extra parts, the view and the enabling of buttons. A tap on retire goes straight to the base's
 * startRetire or first through a confirmation, depending on the battle points, while a tap on
 * bonus opens the window for adding enchants. m_isRetirePending, kept by the base, stops a second
 * request while one is running.
 */
#include "quest_gui/board/QuestDetailAccepted.h"

#include "engine/base/WeakRef.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Label.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowManager.h"
#include "quest/QuestManager.h"
#include "quest/QuestOne.h"
#include "quest/QuestSrcEnchantTable.h"
#include "quest/QuestSrcManager.h"
#include "quest/QuestSrcOne.h"
#include "quest/port/QuestOwnerPort.h"
#include "quest_gui/board/QuestEnchantAddSelectBonus.h"
#include "quest_gui/board/QuestRetirePvPConfirm.h"

namespace jqv {

QuestDetailAccepted* QuestDetailAccepted::create(const engine::Rect& rect,
                                                 const std::shared_ptr<ViewInfo>& pViewInfo)
{
    auto* pWindow = new QuestDetailAccepted();
    return engine::finishCreate(pWindow, pWindow->init(rect, pViewInfo));
}

QuestDetailAccepted::~QuestDetailAccepted() = default;

bool QuestDetailAccepted::init(const engine::Rect& rect, const std::shared_ptr<ViewInfo>& pViewInfo)
{
    if (!QuestDetail::init(rect, pViewInfo)) {
        return false;
    }
    // Added to the attributes the base init has already adjusted, so its change to the opaque bit
    // is kept.
    setAttributes(getAttributes() | static_cast<std::uint32_t>(gui::kWindowAttribute_Exclusive));
    return true;
}

bool QuestDetailAccepted::initCompnent()
{
    // The base init calls this before setupInfo and openUI, whose overrides here use both buttons
    // without a check.
    const bool base = QuestDetail::initCompnent();
    m_pBtnRetire = findPart<gui::Button>("btnRetire");
    m_pBtnBonus = findPart<gui::Button>("btnBonus");
    return base && m_pBtnRetire && m_pBtnBonus;
}

void QuestDetailAccepted::setupView()
{
    m_pBtnRetire->setVisible(true);
    const QuestOne* pActive = QuestManager::getInstance().getActiveQuestOne();
    const std::shared_ptr<QuestSrcOne> pSrc =
        pActive ? QuestSrcManager::getInstance().getSrcOne(pActive->getQuestID()) : nullptr;
    // The bonus button stays only if the active quest's record lists at least one available
    // enchant. Without an active quest or its record, pSrc is null and the button is hidden.
    if (pSrc && !QuestSrcEnchantTable::getInstance().getEnchants(pSrc->getAvailableEnchant()).empty()) {
        return;
    }
    m_pBtnBonus->setVisible(false);
    if (auto* pGroup = dynamic_cast<gui::Group*>(m_pBtnBonus->getParentComponent())) {
        pGroup->setGap(kButtonGap);
        // The alignment is redone after the button is hidden and the gap is set, so that it works
        // with both changes.
        pGroup->setupAlign();
    }
}

void QuestDetailAccepted::enableComponent(bool on)
{
    QuestDetail::enableComponent(on);
    for (gui::Button* pButton : {m_pBtnRetire.get(), m_pBtnBonus.get()}) {
        pButton->setEnabled(on);
        pButton->setTouchEnabled(on);
    }
}

void QuestDetailAccepted::callbackPopUpClose()
{
    enableComponent(false);
    gui::WindowManager::executeCloseWindow<QuestDetailAccepted>();
}

void QuestDetailAccepted::onTapRetire(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (m_isRetirePending) {
        return;
    }
    const int points = FeaturePorts::get<QuestOwnerPort>().getBattlePoint();
    // With 0 points the request goes out at once; with 5, say, the player is asked first and shown
    // that number.
    if (points <= 0) {
        retireQuest();
        return;
    }
    const engine::WeakRef<QuestDetailAccepted> pWeak(this);
    gui::WindowManager::createWindow<QuestRetirePvPConfirm>(
        nullptr, m_rect, points,
        QuestRetirePvPConfirm::Callback([pWeak](QuestRetirePvPConfirm::ResultState state) {
            // The detail window may be gone by the time the player answers. The lock then gives
            // null and nothing happens; otherwise it keeps the window alive until the callback
            // ends.
            const engine::RefPtr<QuestDetailAccepted> pKept = pWeak.lock();
            if (!pKept) {
                return;
            }
            if (state == QuestRetirePvPConfirm::kResultState_Decision) {
                pKept->retireQuest();
            }
        }));
}

void QuestDetailAccepted::retireQuest()
{
    // Checked again because a request may have started while the confirmation was open. The result
    // of startRetire can be dropped, as it shows its own error.
    if (!m_isRetirePending) {
        startRetire();
    }
}

void QuestDetailAccepted::onTapBonus(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    gui::WindowManager::createWindow<QuestEnchantAddSelectBonus>(nullptr);
}

void QuestDetailAccepted::onEnter()
{
    QuestDetail::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(QuestDetailAccepted::onTapBonus, m_pBtnBonus, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(QuestDetailAccepted::onTapRetire, m_pBtnRetire, gui::kEvent_TouchUpInside);
}

void QuestDetailAccepted::onExit()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(QuestDetailAccepted::onTapBonus, m_pBtnBonus, gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(QuestDetailAccepted::onTapRetire, m_pBtnRetire, gui::kEvent_TouchUpInside);
    // The base goes last, mirroring onEnter, where it goes first.
    QuestDetail::onExit();
}

} // namespace jqv
