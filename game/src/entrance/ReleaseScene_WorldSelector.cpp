/*
 * Builds the world choice screen and leads from a tapped card to the account login on that world's
 * host. onInitializeEnd lays out the header, the card list and the hand-over button, and
 * onFadeInStart fades in the header, whose end opens the cards one after another. A tap on a card
 * asks for confirmation and disables the cards. No enables them again, while Yes closes them and
 * lets the chosen card's close callback save the world, switch the host and change the scene.
 * Between onEnter and onExit the scene also watches windows and takes touch away from its controls
 * when one is created.
 */
#include "entrance/ReleaseScene_WorldSelector.h"

#include "base/logging/Log.h"
#include "base/port/FeaturePorts.h"
#include "base/utility/CheckedFormat.h"
#include "entrance/HandOverButton.h"
#include "entrance/WorldView.h"
#include "entrance/port/AccountLoginScenePort.h"
#include "entrance/port/HandOverBoardPort.h"
#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Gui.h"
#include "gui/Image.h"
#include "gui/ScrollArea.h"
#include "hud/HUDLayoutManager.h"
#include "network/authentication/Authentication.h"
#include "network/hostentry/HostEntry.h"
#include "system/localize/LocalizeText.h"
#include "system/scene/SceneManager.h"

#include "engine/actions/Call.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/scene/GradientLayer.h"

#include <algorithm>

namespace jqv {

namespace {

// buildCards passes over the host entry of this name, so it gets no card.
constexpr const char* kDefaultHostName = "default";
constexpr float kCardListHeight = 768.0f;
constexpr unsigned kScrollBarType = 2;
constexpr int kGroupAlign = 1;
constexpr int kBaseOrder = 10;
constexpr float kHeaderFade = 0.2f;
// Serves both as the argument to the hand-over button's open and as the length in seconds of its
// fade.
constexpr float kHandOverOpen = 1.0f;
const engine::Color4B kBackdropStart(0, 0, 0, 0);
// An alpha of 125 out of 255 leaves the white end about half see-through, while the start colour
// is fully transparent.
const engine::Color4B kBackdropEnd(255, 255, 255, 125);
const engine::Vec2 kBackdropVector(0.0f, -0.5f);

} // namespace

ReleaseScene_WorldSelector* ReleaseScene_WorldSelector::create()
{
    auto* pScene = new ReleaseScene_WorldSelector();
    return engine::finishCreate(pScene, pScene->init());
}

std::string ReleaseScene_WorldSelector::formatWithTitle(const std::string& format,
                                                        const std::string& argument)
{
    const checked_format::Result filled = checked_format::formatText(format, argument);
    if (!filled.accepted) {
        // The doubled percent sign prints as a plain one, because the log call formats this string
        // itself; only the last conversion takes the argument.
        log::push(log::Scene, log::Warning, "The world confirmation text has no single %%s: %s",
                  format.c_str());
    }
    return filled.text;
}

void ReleaseScene_WorldSelector::onInitializeEnd(const std::shared_ptr<Scene>& pPrevious)
{
    ReleaseScene_Entrance::onInitializeEnd(pPrevious);
    HUDLayoutManager::setVisible(true);
    const engine::Size& design = gui::GetDefaultDesignSize();
    gui::Component* pBase = gui::Component::create();
    pBase->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    pBase->setContentSize(design);
    gui::AdjustNodeSize(pBase, gui::kAdjustNodeSizeAspectFit);

    m_pHeader = gui::Image::create(kHeaderImage);
    // Stays 0 when the header image cannot be created, so the card list then starts at the top of
    // the design area.
    float headerHeight = 0.0f;
    if (m_pHeader) {
        m_pHeader->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
        m_pHeader->setPosition(0.0f, design.height);
        // Hidden and fully transparent until onFadeInStart shows it and fades it in.
        m_pHeader->setVisible(false);
        m_pHeader->setOpacity(0);
        headerHeight = m_pHeader->getContentSize().height;
        pBase->addChildComponent(m_pHeader.get());
    }
    // With the anchor at the upper left, the rectangle's y is the top edge of the list. A header
    // 100 high puts that edge 100 below the design top, right under the header.
    m_pCardList = gui::ScrollArea::create(
        engine::Rect(0.0f, design.height - headerHeight, design.width, kCardListHeight),
        gui::Group::create());
    m_pCardList->setScrollBarType(kScrollBarType);
    m_pCardList->setGroupAlign(kGroupAlign);
    m_pCardList->setIgnoreContentSize(false);
    m_pCardList->setAllowScrollWithSmallerGroup(false);
    m_pCardList->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    buildCards();
    pBase->addChildComponent(m_pCardList.get());
    addChild(pBase, kBaseOrder);

    m_pHandOverButton = HandOverButton::create();
    if (m_pHandOverButton) {
        // The callback captures nothing, so it does not depend on the scene.
        m_pHandOverButton->setTapCallback([](gui::Component*, gui::EventArgs*) {
            FeaturePorts::get<HandOverBoardPort>().openCodeInputBoard();
        });
        pBase->addChild(m_pHandOverButton.get());
        m_pHandOverButton->open(kHandOverOpen);
        // The button leaves showing itself to its owner; unshown, no player could see or tap it.
        m_pHandOverButton->runAction(
            engine::Sequence::create({engine::Show::create(), engine::FadeTo::create(kHandOverOpen, 255)}));
    }
    m_pBackdrop = engine::GradientLayer::create(kBackdropStart, kBackdropEnd, kBackdropVector);
    addChild(m_pBackdrop.get());
    m_pBackdrop->setOpacity(255);
    activate();
}

// Works in two passes, because a card's place depends on the total height: the first creates the
// cards and adds up their sizes, the second places them from the top down in the order of the host
// list.
void ReleaseScene_WorldSelector::buildCards()
{
    for (const HostEntry::ServerInfo& host : HostEntry::getAllHosts()) {
        // The test for an empty number list must come first, because front() below needs at least
        // one element. Only that first number becomes the card's world.
        if (host.name == kDefaultHostName || host.worldNumber.empty()) {
            continue;
        }
        WorldView* pView = WorldView::create(host.worldNumber.front(), host.title, host.caption,
                                             host.createTime, host.canCreateNewAccount);
        if (!pView) {
            continue;
        }
        pView->setTapCallback(
            [this](const std::shared_ptr<const WorldInfo>& pInfo) { createPopMessageConfirm(pInfo); });
        pView->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // Keeps the card unseen until onSubjectFadeComplete opens it.
        pView->setOpacity(0);
        m_pCardList->addChildComponent(pView);
        m_views.emplace_back(pView);
    }
    float y = 0.0f;
    float width = 0.0f;
    // Afterwards y holds the summed height of the cards and width the widest one, which together
    // give the size of the scrolled group.
    for (const engine::RefPtr<WorldView>& pView : m_views) {
        y += pView->getContentSize().height;
        width = std::max(width, pView->getContentSize().width);
    }
    m_pCardList->setGroupContentSize(engine::Size(width, y));
    // y is now the upper edge of the next card, and each card is anchored at its centre. Two cards
    // 100 high start with y at 200: the first is centred at 150, y drops to 100, and the second is
    // centred at 50.
    for (const engine::RefPtr<WorldView>& pView : m_views) {
        const engine::Size size = pView->getContentSize();
        pView->setPosition(size.width / 2, y - size.height / 2);
        y -= size.height;
    }
    m_pCardList->resetGroupStartPosition();
}

void ReleaseScene_WorldSelector::onEnter()
{
    ReleaseScene_Entrance::onEnter();
    watchWindows();
}

void ReleaseScene_WorldSelector::onExit()
{
    // Undoes onEnter in reverse order, so the window watch ends before the base class leaves.
    stopWatchingWindows();
    ReleaseScene_Entrance::onExit();
}

// The header and the hand-over button may be missing when their creation failed. The card list is
// used unchecked, so onInitializeEnd must have run before this is called.
void ReleaseScene_WorldSelector::setControlsTouchEnabled(bool enabled)
{
    if (m_pHeader) {
        m_pHeader->setTouchEnabled(enabled);
    }
    m_pCardList->setTouchEnabled(enabled);
    if (m_pHandOverButton) {
        m_pHandOverButton->setTouchEnabled(enabled);
    }
}

void ReleaseScene_WorldSelector::onCreateWindowNotify(const WindowEventArgs&)
{
    setControlsTouchEnabled(false);
}

void ReleaseScene_WorldSelector::onCloseWindowNotify(const WindowEventArgs&)
{
    setControlsTouchEnabled(true);
}

void ReleaseScene_WorldSelector::onFadeInStart()
{
    // Without a header there is no fade to wait for. The cards must be opened directly here, or
    // they would stay transparent.
    if (!m_pHeader) {
        onSubjectFadeComplete();
        return;
    }
    // Show has to come first because the header was made invisible, and the call comes last so
    // that the cards wait for the 0.2 second fade.
    m_pHeader->runAction(
        engine::Sequence::create({engine::Show::create(), engine::FadeTo::create(kHeaderFade, 255),
                                  engine::Call::create([this] { onSubjectFadeComplete(); })}));
}

void ReleaseScene_WorldSelector::onSubjectFadeComplete()
{
    // Staggers the cards: the first opens with a delay of 0.25 seconds, the second with 0.35, the
    // third with 0.45.
    float delay = kFirstCardDelay;
    for (const engine::RefPtr<WorldView>& pView : m_views) {
        pView->open(delay);
        delay += kCardDelayStep;
    }
}

void ReleaseScene_WorldSelector::setCardsEnabled(bool enabled)
{
    for (const engine::RefPtr<WorldView>& pView : m_views) {
        pView->setEnabled(enabled);
        // A world closed to new accounts keeps its button disabled.
        if (gui::Button* pButton = pView->getButton()) {
            pButton->setEnabled(enabled && pView->getWorldInfo()->canCreateNewAccount);
        }
    }
}

void ReleaseScene_WorldSelector::createPopMessageConfirm(const std::shared_ptr<const WorldInfo>& pInfo)
{
    const std::string format = LocalizeText::get(kTextTable, kConfirmKey).string_value();
    // An empty format skips the formatter, which keeps its Warning for texts that exist but do not
    // fit.
    const std::string text = format.empty() ? std::string() : formatWithTitle(format, pInfo->title);
    if (!text.empty()) {
        NotifyWindow::Parameter parameter;
        parameter.windowType = NotifyWindow::kNotifyWindowType_Normal;
        parameter.buttonType = NotifyWindow::kButtonType_YesNo;
        // The callback holds this reference, so the scene stays alive for as long as the window
        // keeps the callback.
        engine::RefPtr<ReleaseScene_WorldSelector> pSelf(this);
        // Copied out so that the callback needs only the number and not the card's info.
        const int worldNumber = pInfo->worldNumber;
        NotifyWindow::PopUpMessage(text, parameter,
                                   [pSelf, worldNumber](NotifyWindow::NotifyWindowButtonAction action) {
                                       pSelf->callbackBtnPopMessageConfirm(action, worldNumber);
                                   });
    }
    setCardsEnabled(false);
}

void ReleaseScene_WorldSelector::callbackBtnPopMessageConfirm(NotifyWindow::NotifyWindowButtonAction action,
                                                              int worldNumber)
{
    if (action == NotifyWindow::kButtonAction_No) {
        setCardsEnabled(true);
        return;
    }
    // Actions other than Yes and No change nothing here.
    if (action != NotifyWindow::kButtonAction_Yes) {
        return;
    }
    // The cards not chosen close without delay and without a callback. The chosen one gets half a
    // second of delay and carries the step to the next scene.
    for (const engine::RefPtr<WorldView>& pView : m_views) {
        if (pView->getWorldInfo()->worldNumber == worldNumber) {
            // Captures the number alone; enterWorld is static, so this step needs no pointer to
            // the scene.
            pView->close(kChosenCloseDelay, [worldNumber] { enterWorld(worldNumber); });
        } else {
            pView->close(0.0f, nullptr);
        }
    }
    if (m_pHeader) {
        m_pHeader->runAction(engine::FadeTo::create(kHeaderFade, 0));
    }
}

// The world is saved and the host switched before the login scene is created, so that scene
// already starts on the chosen host. If the port returns no scene, this one stays, with both
// changes made.
void ReleaseScene_WorldSelector::enterWorld(int worldNumber)
{
    authentication::SaveWorldID(worldNumber);
    HostEntry::switchHost(HostEntry::getHostNameFromWorldNumber(worldNumber));
    if (Scene* pNext = FeaturePorts::get<AccountLoginScenePort>().createAccountLoginScene()) {
        SceneManager::changeScene(pNext, nullptr);
    }
}

bool ReleaseScene_WorldSelector::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    return offerExitOnBack(pInfo);
}

} // namespace jqv
