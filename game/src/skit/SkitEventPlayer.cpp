/*
 * Plays a skit script as a list of actions inside a window loaded from a layout file.
 * `setSkitEvent` clears the previous skit and turns the script into actions, expanding package
 * commands in place and putting a start and a finish action around them. `play` moves the index
 * from -1 to 0, and `update` then runs the current action each frame and steps on when it reports
 * done. Skip, repeat and the end of the skit all work by moving or testing this index. Once the
 * last action is done, the callback given with the script is called.
 */
#include "skit/SkitEventPlayer.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "flash_text/TextAnime.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "gui/SolidColorRectangle.h"
#include "gui/WindowFactory.h"
#include "skit/ISkitAction.h"
#include "skit/SkitAct_EventFinish.h"
#include "skit/SkitAct_EventStart.h"
#include "skit/SkitActionFactory.h"
#include "skit/SkitCommandConverter.h"
#include "system/input/KeypadEventDispatcher.h"
#include "system/sound/SoundManager.h"

#include "engine/loop/Director.h"

#include <algorithm>
#include <utility>

namespace jqv {

namespace {

// Must match the 128 the start action fades to and the finish action fades from.
constexpr std::uint8_t kBackdropAlpha = 128;

// Adding and removing a handler both go through this cast, so the two calls pass the same function
// pointer.
gui::Component::EventAction handler(void (SkitEventPlayer::*pFunction)(gui::Component*, gui::EventArgs*))
{
    return static_cast<gui::Component::EventAction>(pFunction);
}

void emptyGroup(gui::Group* pGroup)
{
    if (pGroup) {
        pGroup->removeAllChildComponents();
        pGroup->removeAllChildren();
    }
}

// "{%PLAYER%}" replaced behind each inserted text, so markers inside the replacement stay.
std::string replacePlayerMarker(std::string text, const std::string& replacement)
{
    const std::string marker = SkitEventPlayer::kPlayerMarker;
    std::size_t at = text.find(marker);
    while (at != std::string::npos) {
        text.replace(at, marker.size(), replacement);
        at = text.find(marker, at + replacement.size());
    }
    return text;
}

std::string removeCarriageReturns(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

} // namespace

bool SkitEventPlayer::SkitEventUIParam::init(SkitEventPlayer* pPlayer)
{
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    pWindow = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!pWindow) {
        log::push(log::Skit, log::Error, "Failed to load [skit event player ui window] file. %s",
                  kLayoutFile);
        return false;
    }
    const engine::Size layout = pWindow->getContentSize();
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    // Keeps the layout's width and takes the screen's proportions: a layout width of 640 on a
    // visible size of 750 by 1500 gives a height of 1280. A visible width of 0 keeps the layout's
    // height instead of dividing by it.
    const float height = visible.width > 0.0F ? layout.width * visible.height / visible.width : layout.height;
    const engine::Size size(layout.width, height);
    pWindow->setContentSize(size);
    pWindow->setPosition(size.width / 2.0F, size.height / 2.0F);
    pPlayer->setContentSize(size);
    pBackdrop = gui::SolidColorRectangle::create(0, 0, 0, kBackdropAlpha, size);
    pImages = pWindow->findChildComponentByName<gui::Group>("GroupImages");
    pTextArea = pWindow->findChildComponentByName<gui::Group>("GroupTextArea");
    pNameLabel = pWindow->findChildComponentByName<gui::LabelTTF>("LabelName");
    pNamePlate = pWindow->findChildComponentByName<gui::Image9Slice>("Img9NameBG");
    pNextMark = pWindow->findChildComponentByName<gui::Image>("ImgNext");
    pRepeatButton = pWindow->findChildComponentByName<gui::Button>("BtnRepeat");
    pSkipButton = pWindow->findChildComponentByName<gui::Button>("BtnSkip");
    pTouchArea = pWindow->findChildComponentByName<gui::Button>("BtnTouchScreen");
    // Checked before any handler or child is added, so a layout that lacks a part leaves neither
    // behind. Code that runs while `m_uiReady` is set can use these pointers without tests.
    if (!pBackdrop || !pImages || !pTextArea || !pNameLabel || !pNamePlate || !pNextMark || !pRepeatButton ||
        !pSkipButton || !pTouchArea) {
        return false;
    }
    pRepeatButton->addEventHandler(pPlayer, handler(&SkitEventPlayer::onSelectButtonRepeat),
                                   gui::kEvent_TouchUpInside, nullptr);
    pSkipButton->addEventHandler(pPlayer, handler(&SkitEventPlayer::onSelectButtonSkip),
                                 gui::kEvent_TouchUpInside, nullptr);
    pTouchArea->addEventHandler(pPlayer, handler(&SkitEventPlayer::onSelectButtonScreenTouch),
                                gui::kEvent_TouchUpInside, nullptr);
    pBackdrop->setAnchorPoint(pWindow->getAnchorPoint());
    pBackdrop->setAnchor(pWindow->getAnchor());
    pBackdrop->setPosition(pWindow->getPosition());
    pBackdrop->setVisible(false);
    pWindow->setVisible(false);
    pPlayer->addChildComponent(pBackdrop.get());
    pPlayer->addChildComponent(pWindow.get());
    return true;
}

// Returns the widgets to their state before the first command. `visible` is false for a new
// script, where the start action shows the window, and true for a repeat, which does not run the
// start action again.
void SkitEventPlayer::SkitEventUIParam::reset(bool visible)
{
    touched = false;
    pSkipButton->setVisible(true);
    pRepeatButton->setVisible(false);
    emptyGroup(pImages.get());
    emptyGroup(pTextArea.get());
    pNamePlate->setVisible(false);
    pNameLabel->setText("");
    pNextMark->setVisible(false);
    pBackdrop->setVisible(visible);
    pWindow->setVisible(visible);
}

// Removes the handlers while the buttons are still held, then drops all references by assigning an
// empty object. The caller must clear `m_uiReady` afterwards, since the pointers are null from
// here on.
void SkitEventPlayer::SkitEventUIParam::clear(SkitEventPlayer* pPlayer)
{
    if (pRepeatButton) {
        pRepeatButton->removeEventHandler(pPlayer, handler(&SkitEventPlayer::onSelectButtonRepeat),
                                          gui::kEvent_TouchUpInside);
    }
    if (pSkipButton) {
        pSkipButton->removeEventHandler(pPlayer, handler(&SkitEventPlayer::onSelectButtonSkip),
                                        gui::kEvent_TouchUpInside);
    }
    if (pTouchArea) {
        pTouchArea->removeEventHandler(pPlayer, handler(&SkitEventPlayer::onSelectButtonScreenTouch),
                                       gui::kEvent_TouchUpInside);
    }
    emptyGroup(pImages.get());
    emptyGroup(pTextArea.get());
    pPlayer->removeAllChildComponents();
    *this = SkitEventUIParam();
}

void SkitEventPlayer::SkitActionCommonData::clear()
{
    for (const auto& [key, handle] : playingSounds) {
        SoundManager::stopSound(handle);
    }
    playingSounds.clear();
}

SkitEventPlayer::SkitEventPlayer() = default;

SkitEventPlayer::~SkitEventPlayer()
{
    SkitActionFactory::removeSkitActions(&m_actions);
}

SkitEventPlayer* SkitEventPlayer::create()
{
    auto* pPlayer = new SkitEventPlayer();
    return engine::finishCreate(pPlayer, pPlayer->init());
}

bool SkitEventPlayer::init()
{
    if (!gui::Window::init()) {
        return false;
    }
    m_uiReady = m_uiParam.init(this);
    return m_uiReady;
}

void SkitEventPlayer::onEnter()
{
    gui::Window::onEnter();
    scheduleUpdateWithPriority(0);
    // The same pointer registers the key handler and later removes it, so it is held until
    // `onExit`.
    m_pSelf = cc_make_shared<engine::Ref>(this);
    if (const auto pDispatcher = KeypadEventDispatcher::getInstance()) {
        pDispatcher->add(m_pSelf, [this](KeypadEventDispatcher::EventInfo* pInfo) {
            return pInfo && onKeypad(pInfo->key);
        });
    }
}

void SkitEventPlayer::onExit()
{
    // Dropping `m_pSelf` or the registration may release the last reference to the player; this
    // one keeps it alive to the end of the method.
    engine::RefPtr<SkitEventPlayer> pKept(this);
    if (const auto pDispatcher = KeypadEventDispatcher::getInstance()) {
        pDispatcher->remove(m_pSelf);
    }
    m_pSelf.reset();
    unscheduleUpdate();
    // The full clear gives up the widgets, and only `init` builds them. A player that has left the
    // scene therefore refuses further scripts.
    clearSkitEventInfo(true);
    gui::Window::onExit();
}

bool SkitEventPlayer::onKeypad(int key)
{
    if (key != KeypadEventDispatcher::kKeyBack) {
        return false;
    }
    // The back key is answered with true even when `skip` changes nothing, as during the opening
    // or closing fades.
    skip();
    return true;
}

void SkitEventPlayer::update(float /*dt*/)
{
    if (!isPlaying()) {
        return;
    }
    // Runs at most one action per frame; the next one starts on the following frame.
    if (!m_actions[static_cast<std::size_t>(m_currentIndex)]->execute(this)) {
        return;
    }
    ++m_currentIndex;
    // With five actions, finishing index 3 moves to 4, the closing action, and hides both buttons.
    // Finishing index 4 moves to 5, where the skit has ended and `isPlaying` is false, so the
    // callback is not called again.
    if (isOutro()) {
        m_uiParam.pSkipButton->setVisible(false);
        m_uiParam.pRepeatButton->setVisible(false);
        return;
    }
    if (isEnded() && m_pCallbackTarget && m_callback) {
        // The callback may drop this player.
        engine::RefPtr<SkitEventPlayer> pKept(this);
        // Held separately because the callback may set a new script on this player, which clears
        // `m_pCallbackTarget`.
        const engine::RefPtr<engine::Ref> pTarget = m_pCallbackTarget;
        (pTarget.get()->*m_callback)();
    }
}

bool SkitEventPlayer::setSkitEvent(const std::string& script, engine::Ref* pTarget, Callback callback,
                                   const std::string& replacement, const MultiID& musicToRestore)
{
    if (!m_uiReady) {
        return false;
    }
    // Must come first: the actions are appended to the list, and clearing also wipes the music and
    // callback stored below. When the script is refused, the player is left without actions,
    // callback or music.
    clearSkitEventInfo(false);
    if (!setSkitAcions(script, replacement)) {
        return false;
    }
    m_musicToRestore = musicToRestore;
    m_pCallbackTarget = pTarget;
    m_callback = callback;
    return true;
}

bool SkitEventPlayer::setSkitAcions(const std::string& script, const std::string& replacement)
{
    // The marker goes first, so carriage returns in the replacement are removed as well, and the
    // size test sees the final text.
    std::string text = removeCarriageReturns(replacePlayerMarker(script, replacement));
    if (text.size() > kMaxScriptBytes) {
        log::push(log::Skit, log::Error, "[SkitEventPlayer] the script is larger than %zu bytes",
                  kMaxScriptBytes);
        return false;
    }
    TextAnime::setDefaultFontColor("normal");
    std::unique_ptr<ISkitAction> pStart = SkitAct_EventStart::create(this);
    if (!pStart) {
        return false;
    }
    m_actions.push_back(std::move(pStart));
    // The ends of the expansions still open, innermost last: a line inside k of them is at depth k.
    std::vector<std::size_t> openExpansions;
    // The first line of the script is not read as a command. A script without a line break gives
    // only the start and finish actions.
    std::size_t position = text.find('\n');
    position = position == std::string::npos ? text.size() : position + 1;
    // Only lines closed by a line break are read; text behind the last break is left out.
    for (std::size_t next = text.find('\n', position); next != std::string::npos;
         next = text.find('\n', position)) {
        // Tested against the start of the current line: an expansion ending at 140 is closed once
        // a line starts at 140 or later.
        while (!openExpansions.empty() && openExpansions.back() <= position) {
            openExpansions.pop_back();
        }
        const std::string line = text.substr(position, next - position);
        // Moved on before any insertion, so an expansion lands directly behind its command and is
        // read next.
        position = next + 1;
        if (line.empty()) {
            continue;
        }
        std::string expansion;
        if (appendLineAction(line, expansion)) {
            continue;
        }
        // Without these bounds a package command that expands to itself would never come to an
        // end. An empty expansion, which is also the converter's answer to any failure, refuses
        // the whole script without the message below.
        if (expansion.empty() || openExpansions.size() >= static_cast<std::size_t>(kMaxExpansionDepth) ||
            text.size() + expansion.size() > kMaxScriptBytes) {
            if (!expansion.empty()) {
                log::push(log::Skit, log::Error,
                          "[SkitEventPlayer] the expansion of \"%s\" passes the bounds", line.c_str());
            }
            refuseScript();
            return false;
        }
        // Inserted as plain text: an expansion that does not end in a line break runs into the
        // script line behind it.
        text.insert(position, expansion);
        // The enclosing expansions grow by the inserted text. With one ending at 140, inserting 30
        // bytes at 120 moves its end to 170, and the new one ends at 150. A command on the last
        // line of an expansion still counts as nested, as its line began before the end.
        for (std::size_t& end : openExpansions) {
            end += expansion.size();
        }
        openExpansions.push_back(position + expansion.size());
    }
    std::unique_ptr<ISkitAction> pFinish = SkitAct_EventFinish::create(this);
    if (!pFinish) {
        refuseScript();
        return false;
    }
    m_actions.push_back(std::move(pFinish));
    return true;
}

bool SkitEventPlayer::appendLineAction(const std::string& line, std::string& expansion)
{
    if (std::unique_ptr<ISkitAction> pAction = SkitActionFactory::createSkitAction(this, line)) {
        m_actions.push_back(std::move(pAction));
        return true;
    }
    // Created on the first line the factory does not take, so a script of basic commands needs no
    // Lua. If creation fails, the expansion stays empty and the script is refused; a later script
    // tries again.
    if (!m_pConverter) {
        m_pConverter = SkitCommandConverter::create();
    }
    if (m_pConverter) {
        expansion = m_pConverter->commandConvert(line);
    }
    return false;
}

void SkitEventPlayer::refuseScript()
{
    // Drops the actions built so far. With an empty list `play` does nothing, so a half-read
    // script cannot start.
    SkitActionFactory::removeSkitActions(&m_actions);
}

void SkitEventPlayer::play()
{
    // Starts only from the cleared state: a second call changes nothing, and a finished skit must
    // be set again before it can play.
    if (m_currentIndex == -1 && !m_actions.empty()) {
        m_currentIndex = 0;
    }
}

void SkitEventPlayer::skip()
{
    const int count = static_cast<int>(m_actions.size());
    // Leaves out the start action, whose fades must run to their end, and the finish action, which
    // is already the goal. With five actions an index of 1 to 3 jumps to 4; the actions between
    // are not executed.
    if (m_currentIndex > 0 && m_currentIndex < count - 1) {
        m_currentIndex = count - 1;
        m_uiParam.pSkipButton->setVisible(false);
        m_uiParam.pRepeatButton->setVisible(false);
    }
}

bool SkitEventPlayer::isPlaying() const
{
    return m_currentIndex >= 0 && m_currentIndex < static_cast<int>(m_actions.size());
}

bool SkitEventPlayer::isEnded() const
{
    return m_currentIndex >= static_cast<int>(m_actions.size());
}

bool SkitEventPlayer::isOutro() const
{
    // The test for an empty list is needed: with the index at -1, index plus one equals a size of
    // 0.
    return !m_actions.empty() && m_currentIndex + 1 == static_cast<int>(m_actions.size());
}

bool SkitEventPlayer::isShowing() const
{
    return m_currentIndex >= 1 && m_currentIndex < static_cast<int>(m_actions.size()) - 1;
}

bool SkitEventPlayer::isCommandPlaying() const
{
    // Looks only at actions the index has already passed, since one can report done while its
    // timed work goes on. At index 4 these are 0 to 3; the second bound matters once the index has
    // reached the list's size.
    for (int index = 0; index < m_currentIndex && index < static_cast<int>(m_actions.size()); ++index) {
        if (!m_actions[static_cast<std::size_t>(index)]->isEnded()) {
            return true;
        }
    }
    return false;
}

void SkitEventPlayer::clearSkitEventInfo(bool full)
{
    m_currentIndex = -1;
    m_musicToRestore = MultiID();
    m_pCallbackTarget = nullptr;
    m_callback = nullptr;
    // Sounds are stopped and actions removed even without a ready UI; only the widget work below
    // depends on it.
    m_commonData.clear();
    SkitActionFactory::removeSkitActions(&m_actions);
    if (!m_uiReady) {
        return;
    }
    if (full) {
        m_uiParam.clear(this);
        m_uiReady = false;
    } else {
        m_uiParam.reset(false);
    }
}

void SkitEventPlayer::onSelectButtonSkip(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    skip();
}

void SkitEventPlayer::onSelectButtonRepeat(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (!isShowing()) {
        return;
    }
    // Value 0 means there is no music to go back to. If the wanted music is already playing,
    // neither branch runs and it goes on without a break.
    if (m_musicToRestore.getValue() == 0) {
        SoundManager::stopMusic(false);
    } else if (m_musicToRestore.getValue() != SoundManager::getCurrentPlayingBGM().getValue()) {
        SoundManager::playMusicAfterFade(m_musicToRestore, m_commonData.musicFadeBase / 2.0F, true);
    }
    m_uiParam.reset(true);
    m_commonData.clear();
    // Restarts behind the start action, as the window is already shown. Every action is reset
    // before the next `update`, so none carries state over from the first run.
    m_currentIndex = 1;
    for (const std::unique_ptr<ISkitAction>& pAction : m_actions) {
        pAction->reset();
    }
}

void SkitEventPlayer::onSelectButtonScreenTouch(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // Touches during the opening and closing fades are dropped, so none is left over for the first
    // command that looks at the flag.
    if (isShowing()) {
        m_uiParam.touched = true;
    }
}

} // namespace jqv
