/*
 * Settles which service host the client talks to, then hands over to the next scene. On entering,
 * the saved sound volumes are applied and the host list is loaded; a single host is taken
 * directly, otherwise a scrolling list is built whose buttons carry their host as event data. Both
 * ways first switch to the host and store its name, and only then create the next scene. The
 * account reset stands apart: it asks first, clears the stored login data and stays in this scene.
 */
#include "entrance/ReleaseScene_HostSelector.h"

#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "base/port/FeaturePorts.h"
#include "entrance/ReleaseScene_Entrance.h"
#include "entrance/ReleaseScene_GetHostEntry.h"
#include "entrance/ReleaseScene_Splash.h"
#include "gui/Button.h"
#include "gui/Component.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Gui.h"
#include "gui/LabelTTF.h"
#include "gui/ScrollArea.h"
#include "gui/port/CommandLinePort.h"
#include "hud/ExitMessageDialog.h"
#include "hud/HUDLayoutManager.h"
#include "hud/NotifyWindow.h"
#include "network/authentication/Authentication.h"
#include "network/hostentry/ServiceHost.h"
#include "platform/android/publisher_sdk/QueldaWrapper.h"
#include "system/option/OptionSetting.h"
#include "system/scene/SceneManager.h"
#include "system/sound/SoundManager.h"

#include "engine/settings/UserDefaults.h"

namespace jqv {

namespace {

// Hosts of this name belong to the host entry's defaults, never to the player's choice.
constexpr const char* kDefaultHostName = "default";
constexpr const char* kFontName = "Arial";
constexpr const char* kSkipText = "Skip";
constexpr const char* kHeading = "== Choose patch host ==";
constexpr const char* kResetText = "Reset Account";
constexpr const char* kResetQuestion = "Do you want reset the account token stored in the storage?";
constexpr const char* kResetDone = "Account token reset is complete";
constexpr const char* kSkipTitleOption = "skip_title";
constexpr float kButtonWidth = 600.0f;
constexpr float kButtonHeight = 80.0f;
constexpr float kNormalFontSize = 50.0f;
constexpr float kHighlightedFontSize = 80.0f;
constexpr float kHeadingFontSize = 80.0f;
// Shares of the design size. The centred list reaches up to 0.5 + 0.8 / 2 = 0.9 of the height, so
// the heading's centre at 0.95 lies above its top edge.
constexpr float kListWidthRatio = 0.7f;
constexpr float kListHeightRatio = 0.8f;
constexpr float kHeadingHeightRatio = 0.95f;
constexpr float kHeadingWidthRatio = 0.9f;
constexpr float kListGap = 80.0f;
constexpr float kResetWidth = 350.0f;
constexpr float kResetHeight = 60.0f;
constexpr float kResetMargin = 20.0f;
constexpr float kResetNormalFontSize = 40.0f;
constexpr float kResetHighlightedFontSize = 60.0f;
const engine::Color3B kSkipColor(255, 255, 0);
const engine::Color3B kResetColor(255, 0, 255);

// A null pColor leaves the label in the colour it was created with.
gui::LabelTTF* createLabel(const std::string& text, float fontSize, const engine::Color3B* pColor,
                           const engine::Vec2& position)
{
    gui::LabelTTF* pLabel = gui::LabelTTF::create(text, kFontName, fontSize);
    if (pColor) {
        pLabel->setColor(*pColor);
    }
    pLabel->setPosition(position);
    return pLabel;
}

// The labels are centred on the button, which leaves its parts where they are put.
gui::Button* createTextButton(const std::string& text, const engine::Size& size, float normalSize,
                              float highlightedSize, const engine::Color3B* pColor)
{
    gui::Button* pButton = gui::Button::create();
    // Both labels share this point, so the larger highlighted text grows around the same middle: a
    // 600 by 80 button puts them at (300, 40).
    const engine::Vec2 centre(size.width / 2, size.height / 2);
    pButton->setNormalLabel(createLabel(text, normalSize, pColor, centre));
    pButton->setHighlightedLabel(createLabel(text, highlightedSize, pColor, centre));
    pButton->setContentSize(size);
    pButton->setEnabledContentSize(true);
    return pButton;
}

void resetStoredAccount()
{
    static_cast<void>(queldaWrapper::GetLoginRetFlag());
    queldaWrapper::Logout();
    // Token and world number have to go together. A world number left behind would still be
    // preferred over the default world at the next lookup, even with no account token stored.
    authentication::ResetAccountToken();
    authentication::ResetWorldID();
    NotifyWindow::Parameter parameter;
    parameter.windowType = NotifyWindow::kNotifyWindowType_System;
    parameter.buttonType = NotifyWindow::kButtonType_OK;
    NotifyWindow::PopUpMessage(kResetDone, parameter, nullptr);
}

} // namespace

ReleaseScene_HostSelector* ReleaseScene_HostSelector::create()
{
    // init() runs first and its result goes to finishCreate, so a failed initialization is
    // reported there rather than ignored.
    auto* pScene = new ReleaseScene_HostSelector();
    return engine::finishCreate(pScene, pScene->init());
}

void ReleaseScene_HostSelector::onEnter()
{
    Scene::onEnter();
    setSoundFromSavedSetting();
    gui::Component* pBase = gui::Component::create();
    gui::AdjustNodeSize(pBase, gui::kAdjustNodeSizeAspectFit);
    addChild(pBase);
    // A failed load is logged and the scene goes on: with an empty list the size test below does
    // not match, and buildHostList still offers the Skip button.
    if (!ServiceHost::initialize(std::string(kServiceHostFile))) {
        log::push(log::Scene, log::Error, "Failed to initialize service host.");
    }
    const std::vector<std::pair<ServiceHost::HostInfo, bool>> hosts = ServiceHost::getHosts();
    // The count covers all entries, also those buildHostList leaves out. Two entries of which one
    // is unusable therefore still bring up the list instead of being decided here.
    if (hosts.size() == 1) {
        chooseHost(hosts.front().first.name);
        changeToTitleScene();
        return;
    }
    buildHostList(pBase);
}

void ReleaseScene_HostSelector::buildHostList(gui::Component* pBase)
{
    // Everything below is laid out in design coordinates; the base component passed in was already
    // fitted to the screen by onEnter, so no window size is needed here.
    const engine::Size& design = gui::GetDefaultDesignSize();
    gui::Group* pGroup = gui::Group::create();
    pGroup->setContentSize(design);
    pGroup->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    pGroup->setPosition(engine::Vec2(design.width / 2, design.height / 2));

    gui::ScrollArea* pList = gui::ScrollArea::create();
    pList->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    pList->setPosition(engine::Vec2(design.width / 2, design.height / 2));
    pList->setContentSize(engine::Size(design.width * kListWidthRatio, design.height * kListHeightRatio));
    pList->setScrollDirection(0);
    pList->setGroupAlign(gui::Group::kAlignVertical);
    pList->setGroupGap(kListGap);
    pList->setGroupAutoSize(true);

    const engine::Size buttonSize(kButtonWidth, kButtonHeight);
    // buttonSize is captured by reference, which holds because the lambda is used only within this
    // method. Keeping it for later would leave a dangling reference.
    const auto addHostButton = [this, pList, &buttonSize](const std::string& text,
                                                          const ServiceHost::HostInfo& info,
                                                          const engine::Color3B* pColor) {
        gui::Button* pButton =
            createTextButton(text, buttonSize, kNormalFontSize, kHighlightedFontSize, pColor);
        pButton->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
        // Named by its words, so that a script of taps can find it.
        pButton->setName(text);
        // The host travels with the button as a capsule. callbackHostSelected casts it back to
        // CCCapsule<ServiceHost::HostInfo>, so a payload of another type would make the tap do
        // nothing.
        pButton->addEventHandler(
            this, static_cast<gui::Component::EventAction>(&ReleaseScene_HostSelector::callbackHostSelected),
            gui::kEvent_TouchUpInside, cc_make_capsule(info));
        pList->addChildComponent(pButton);
    };
    // Skip stands for the host chosen last, or the current one when no name was saved. It uses the
    // same handler as the other buttons, so tapping it switches to that host and saves its name
    // again.
    addHostButton(kSkipText, ServiceHost::getHost(loadSelectedHostName()).first, &kSkipColor);
    for (const auto& [info, usable] : ServiceHost::getHosts()) {
        // Unusable hosts get no button. The Skip button above is not subject to this filter, since
        // its host is looked up by name.
        if (usable && info.name != kDefaultHostName) {
            addHostButton(info.name, info, nullptr);
        }
    }
    pGroup->addChildComponent(pList);

    gui::LabelTTF* pHeading = gui::LabelTTF::create(kHeading, kFontName, kHeadingFontSize);
    pHeading->setPosition(engine::Vec2(design.width / 2, design.height * kHeadingHeightRatio));
    // At its font size the heading is wider than a portrait screen; it shrinks to fit rather than
    // run off both sides.
    const float headingWidth = pHeading->getContentSize().width;
    const float widest = design.width * kHeadingWidthRatio;
    // Shrinks only, never enlarges. With a design width of 640 the limit is 576, so a heading 900
    // wide is scaled by 576 / 900 = 0.64, while one 500 wide keeps its scale.
    if (headingWidth > widest) {
        pHeading->setScale(widest / headingWidth);
    }
    pGroup->addChildComponent(pHeading);

    gui::Button* pReset = createTextButton(kResetText, engine::Size(kResetWidth, kResetHeight),
                                           kResetNormalFontSize, kResetHighlightedFontSize, &kResetColor);
    // Anchored at its lower right corner, so the button ends exactly at the design's right edge
    // and extends 350 to the left, 20 above the bottom.
    pReset->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
    pReset->setPosition(engine::Vec2(design.width, kResetMargin));
    pReset->addEventHandler(
        this, static_cast<gui::Component::EventAction>(&ReleaseScene_HostSelector::callbackResetAccount),
        gui::kEvent_TouchUpInside, nullptr);
    pGroup->addChildComponent(pReset);
    pBase->addChildComponent(pGroup);
}

void ReleaseScene_HostSelector::onInitializeEnd(const std::shared_ptr<Scene>& pPrevious)
{
    Scene::onInitializeEnd(pPrevious);
    HUDLayoutManager::setVisible(true);
}

bool ReleaseScene_HostSelector::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    // Only the Back key is consumed. A null event or another key returns false, which tells the
    // caller that it was not handled here.
    if (!pInfo || pInfo->key != KeypadEventDispatcher::kKeyBack) {
        return false;
    }
    ExitMessageDialog::show();
    return true;
}

// The switch takes effect in this run; the saved name is what loadSelectedHostName gives the Skip
// button the next time the list is built.
void ReleaseScene_HostSelector::chooseHost(const std::string& name)
{
    ServiceHost::switchHost(name);
    saveSelectedHostName(name);
}

void ReleaseScene_HostSelector::saveSelectedHostName(const std::string& name)
{
    engine::UserDefaults* pDefaults = engine::UserDefaults::getInstance();
    pDefaults->setStringForKey(kSelectedHostKey, name);
    // Written out at once, so the choice does not depend on a later flush before the game is
    // closed.
    pDefaults->flush();
}

std::string ReleaseScene_HostSelector::loadSelectedHostName()
{
    return engine::UserDefaults::getInstance()->getStringForKey(kSelectedHostKey,
                                                                ServiceHost::getCurrentHostName());
}

void ReleaseScene_HostSelector::changeToTitleScene()
{
    // Has to come before the next scene is created: ReleaseScene_GetHostEntry derives from the
    // entrance scene whose resources are loaded here.
    ReleaseScene_Entrance::preloadEntranceSceneResource();
    Scene* pNext = nullptr;
    if (FeaturePorts::get<CommandLinePort>().exist(kSkipTitleOption)) {
        pNext = ReleaseScene_GetHostEntry::create();
    } else {
        pNext = ReleaseScene_Splash::create();
    }
    SceneManager::changeScene(pNext, nullptr);
}

void ReleaseScene_HostSelector::setSoundFromSavedSetting()
{
    OptionSetting setting;
    // When no saved setting can be loaded, the volumes stay as they are.
    if (!setting.loadSystem()) {
        return;
    }
    const OptionSetting::AudioSetting& music = setting.getBGMSetting();
    // The player's music volume goes into the master value and the plain music volume is set to
    // full, so the setting is not applied twice. A muted setting becomes 0 whatever volume is
    // stored: muted at 0.7 gives 0, unmuted gives 0.7.
    SoundManager::setMasterMusicVolume(music.mute ? 0.0f : music.volume);
    SoundManager::setMusicVolume(1.0f);
    const OptionSetting::AudioSetting& effect = setting.getSESetting();
    SoundManager::setSoundVolume(effect.mute ? 0.0f : effect.volume);
}

void ReleaseScene_HostSelector::callbackHostSelected(gui::Component*, gui::EventArgs* pArgs)
{
    // Handles missing arguments and a payload of another type alike: the pointer ends up null, and
    // neither the host nor the scene changes.
    const auto* pCapsule =
        pArgs ? dynamic_cast<const CCCapsule<ServiceHost::HostInfo>*>(pArgs->pData) : nullptr;
    if (!pCapsule) {
        return;
    }
    chooseHost(pCapsule->getValue().name);
    changeToTitleScene();
}

void ReleaseScene_HostSelector::callbackResetAccount(gui::Component*, gui::EventArgs*)
{
    NotifyWindow::Parameter parameter;
    parameter.windowType = NotifyWindow::kNotifyWindowType_System;
    parameter.buttonType = NotifyWindow::kButtonType_YesNo;
    // Nothing is captured, so the answer may arrive without this scene. Any action other than Yes
    // leaves the account untouched.
    NotifyWindow::PopUpMessage(kResetQuestion, parameter, [](NotifyWindow::NotifyWindowButtonAction action) {
        if (action == NotifyWindow::kButtonAction_Yes) {
            resetStoredAccount();
        }
    });
}

} // namespace jqv
