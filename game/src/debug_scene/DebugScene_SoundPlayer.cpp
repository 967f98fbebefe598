/*
 * Builds a screen that lists music and effect files and plays the one tapped. The first onEnter()
 * collects the names and creates both lists and the two control buttons; setMode() then shows one
 * list and hides the other. A tap goes through onEntry(), which marks the entry and sends its name
 * to the sound manager as music or effect, depending on the mode. Names, entries, areas and
 * selections are arrays indexed by mode, so each list keeps its own state when the other is shown.
 */
#include "debug_scene/DebugScene_SoundPlayer.h"

#include "base/utility/MultiID.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/HUDLayer.h"
#include "gui/LabelEdge.h"
#include "gui/ScrollArea.h"
#include "resource/ResourceManager.h"
#include "system/sound/SoundManager.h"

#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Ref.h"

#include <algorithm>

namespace jqv {

namespace {

constexpr const char* kMusicDir = "sound/bgm";
constexpr const char* kEffectDir = "sound/se";
constexpr const char* kFontName = "";
constexpr float kFontSize = 24.0f;
constexpr float kControlWidth = 160.0f;
constexpr float kControlHeight = 60.0f;
const engine::Color3B kTextColor(0, 0, 0);
const engine::Color3B kEdgeColor(255, 255, 255);

// Cuts the directory first, so a dot in a folder name does no harm, then drops the text from the
// last dot on: "sound/bgm/a.b.ogg" gives "a.b". A name without a dot stays whole.
std::string baseNameWithoutExtension(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos) {
        name.erase(dot);
    }
    return name;
}

} // namespace

DebugScene_SoundPlayer* DebugScene_SoundPlayer::create()
{
    auto* pScene = new DebugScene_SoundPlayer();
    return engine::finishCreate(pScene, pScene->init());
}

void DebugScene_SoundPlayer::onEnter()
{
    Scene::onEnter();
    // The layer doubles as the mark that the screen is built; entering again reuses the lists and
    // does not add them twice.
    if (!m_pLayer) {
        build();
    }
}

// Ends music and effects with the screen, so nothing started here plays on in the next scene.
void DebugScene_SoundPlayer::onExit()
{
    SoundManager::stopMusic();
    SoundManager::stopAllSound();
    Scene::onExit();
}

std::vector<std::string> DebugScene_SoundPlayer::listNames(const std::string& dir)
{
    std::vector<std::string> names;
    for (const std::string& path : ResourceManager::findFiles(dir, false, {StorageType::Patch})) {
        names.push_back(baseNameWithoutExtension(path));
    }
    // Sorted by name, so the list does not depend on the order in which the files were found.
    std::stable_sort(names.begin(), names.end());
    return names;
}

// Both button states get a label of their own with the same look. Cascading opacity lets the
// blink, which fades the button, reach its label too.
gui::Button* DebugScene_SoundPlayer::createTextButton(const std::string& text, const engine::Size& size)
{
    gui::Button* pButton = gui::Button::create();
    pButton->setNormalLabel(gui::LabelEdge::create(text, kFontName, kFontSize, kTextColor, kEdgeColor));
    pButton->setHighlightedLabel(gui::LabelEdge::create(text, kFontName, kFontSize, kTextColor, kEdgeColor));
    pButton->setContentSize(size);
    pButton->setEnabledContentSize(true);
    pButton->setCascadeOpacityEnabled(true);
    return pButton;
}

void DebugScene_SoundPlayer::build()
{
    m_pLayer = HUDLayer::create();
    addChild(m_pLayer);

    // Refreshed before the two listings, which search the patch storage.
    ResourceManager::updatePatchFileList();
    m_names[kMode_Music] = listNames(kMusicDir);
    m_names[kMode_Effect] = listNames(kEffectDir);
    buildList(kMode_Music);
    buildList(kMode_Effect);

    const engine::Size layerSize = m_pLayer->getContentSize();
    const engine::Size controlSize(kControlWidth, kControlHeight);
    // Created without text, since setMode() at the end writes the caption.
    m_pModeButton = createTextButton("", controlSize);
    m_pModeButton->setPosition(
        engine::Vec2(layerSize.width - kControlWidth, layerSize.height - kControlHeight));
    m_pModeButton->addEventHandler(
        this, static_cast<gui::Component::EventAction>(&DebugScene_SoundPlayer::onModeButton),
        gui::kEvent_TouchUpInside, nullptr);
    m_pLayer->addChildComponent(m_pModeButton, kControlZOrder);

    m_pAllStopButton = createTextButton("AllStop", controlSize);
    // One control height below the mode button, in the same column.
    m_pAllStopButton->setPosition(
        engine::Vec2(layerSize.width - kControlWidth, layerSize.height - 2.0f * kControlHeight));
    m_pAllStopButton->addEventHandler(
        this, static_cast<gui::Component::EventAction>(&DebugScene_SoundPlayer::onAllStopButton),
        gui::kEvent_TouchUpInside, nullptr);
    m_pLayer->addChildComponent(m_pAllStopButton, kControlZOrder);

    // Must come last: it uses both areas and the mode button without a null check.
    setMode(kMode_Music);
}

// Needs m_names[mode] filled beforehand. Entries are added in name order, so m_entries[mode][i]
// shows m_names[mode][i].
void DebugScene_SoundPlayer::buildList(int mode)
{
    const engine::Size layerSize = m_pLayer->getContentSize();
    // The inset is taken off on both sides: a layer of 640 by 960 leaves an area of 610 by 930.
    const engine::Size areaSize(layerSize.width - 2.0f * kAreaInset, layerSize.height - 2.0f * kAreaInset);
    gui::ScrollArea* pArea = gui::ScrollArea::create();
    pArea->setPosition(engine::Vec2(kAreaInset, kAreaInset));
    pArea->setContentSize(areaSize);
    pArea->setGroupGap(kGroupGap);
    for (const std::string& name : m_names[mode]) {
        gui::Button* pEntry = createTextButton(name, engine::Size(areaSize.width, kEntryHeight));
        pEntry->addEventHandler(this,
                                static_cast<gui::Component::EventAction>(&DebugScene_SoundPlayer::onEntry),
                                gui::kEvent_TouchUpInside, nullptr);
        pArea->addChildComponent(pEntry);
        m_entries[mode].push_back(pEntry);
    }
    m_pLayer->addChildComponent(pArea);
    m_areas[mode] = pArea;
}

void DebugScene_SoundPlayer::setMode(int mode)
{
    m_mode = mode;
    m_areas[kMode_Music]->setVisible(mode == kMode_Music);
    m_areas[kMode_Effect]->setVisible(mode == kMode_Effect);
    // The caption names the list now shown, not the one a tap would switch to.
    m_pModeButton->setNormalLabelText(mode == kMode_Music ? "BGM" : "SE");
    m_pModeButton->setHighlightedLabelText(mode == kMode_Music ? "BGM" : "SE");
}

void DebugScene_SoundPlayer::select(gui::Button* pEntry)
{
    // A reference into the array, so the assignment below updates the current mode's selection and
    // leaves the other's alone.
    gui::Button*& pSelected = m_selected[m_mode];
    if (pSelected) {
        pSelected->stopActionByTag(kBlinkActionTag);
        // The blink may have been stopped halfway through a fade, so full opacity is restored by
        // hand. Tapping the selected entry again also passes here and restarts its blink instead
        // of stacking a second one.
        pSelected->setOpacity(255);
    }
    pSelected = pEntry;
    // One round lasts 0.9 + 0.35 = 1.25 seconds. The tag set below is how the next selection finds
    // this action to stop it.
    engine::Action* pBlink = engine::RepeatForever::create(engine::Sequence::create(
        {engine::FadeOut::create(kFadeOutSeconds), engine::FadeIn::create(kFadeInSeconds)}));
    pBlink->setTag(kBlinkActionTag);
    pEntry->runAction(pBlink);
}

void DebugScene_SoundPlayer::onModeButton(gui::Component*, gui::EventArgs*)
{
    setMode(m_mode == kMode_Music ? kMode_Effect : kMode_Music);
}

void DebugScene_SoundPlayer::onAllStopButton(gui::Component*, gui::EventArgs*)
{
    SoundManager::stopMusic(false);
}

void DebugScene_SoundPlayer::onEntry(gui::Component* pSender, gui::EventArgs*)
{
    // The cast holds because buildList() registers this handler on its entry buttons alone.
    auto* pEntry = static_cast<gui::Button*>(pSender);
    // The label text is the sound's name, so changing what an entry displays would also change
    // what it plays.
    const MultiID id(pEntry->getNormalLabel()->getText());
    select(pEntry);
    if (m_mode == kMode_Music) {
        SoundManager::playMusic(id, true);
    } else {
        SoundManager::playSound(id);
    }
}

} // namespace jqv
