#include "startup/GameInformation.h"

#include "base/logging/Log.h"
#include "character/CharacterManager.h"
#include "character/FaceIconManager.h"
#include "character/NameColorSetting.h"
#include "character/OwnManager.h"
#include "character/PlayerStateIconSetting.h"
#include "character/encounter/Setting.h"
#include "chat/ChatSystem.h"
#include "chat/stamp/StampManager.h"
#include "chat_window/ChatWindow.h"
#include "community/character/detail/CharacterRankingSortTable.h"
#include "community_model/GpsInfoController.h"
#include "field/Field.h"
#include "field/SingletonHolder.h"
#include "field/resource/MapInfoResourceManager.h"
#include "field/weather/Weather.h"
#include "field_avatar/AvatarPartsScaleInfoTable.h"
#include "field_window/emotion/EmotionManager.h"
#include "gacha/BoxGachaItemGroupListTable.h"
#include "gacha/GachaRpcOperation.h"
#include "gui/WindowManager.h"
#include "hud/LayoutLayerSkitEvent.h"
#include "hud/LayoutLayers.h"
#include "hud/NotifyWindow.h"
#include "hud/effect/EventScene.h"
#include "hud/information/InformationEventInfo.h"
#include "hud/task/FieldEffectController.h"
#include "item/ImaginaryItemCache.h"
#include "item/ItemModule.h"
#include "item/category/CategoryTable.h"
#include "item/job/JobAbilityDetailTable.h"
#include "item/job/JobAbilitySrcTable.h"
#include "network/NetworkManager.h"
#include "network/authentication/Authentication.h"
#include "network/hostentry/HostEntry.h"
#include "platform/android/collaboration/BRYX.h"
#include "platform/android/push_notification/PushNotification.h"
#include "platform_hud/sns/AdvertisedApplicationReward.h"
#include "quest/QuestHistoryManager.h"
#include "quest/QuestIssueManager.h"
#include "quest/QuestManager.h"
#include "quest/QuestSrcManager.h"
#include "quest_gui/result/QuestEndWipeEffect.h"
#include "resource/ResourceManager.h"
#include "resource/TextureSetting.h"
#include "resource/patch/Patcher.h"
#include "scene/warp/WarpMediator.h"
#include "sixth_sense/SixthSense.h"
#include "startup/CommandLineOption.h"
#include "system/localize/LocalizeText.h"
#include "system/option/OptionSetting.h"
#include "system/scene/SceneManager.h"
#include "system/scene/transition/TransitionEffectBattleIn.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include <algorithm>

namespace jqv {

namespace {

using Kind = CommandLineParser::Kind;

std::vector<CommandLineParser::Option> optionTable()
{
    namespace name = CommandLineOption;
    return {
        {name::PositionX, 'x', Kind::Integer, "0", {}, "position x of window"},
        {name::PositionY, 'y', Kind::Integer, "0", {}, "position y of window"},
        {name::Width, 'w', Kind::Integer, "720", {}, "width of window"},
        {name::Height, 'h', Kind::Integer, "1280", {}, "height of window"},
        {name::Console, 'c', Kind::Text, "on", {"on", "off"}, "output console window"},
        {name::SkipTitle, 's', Kind::Flag, "", {}, "skip splash and title scene"},
        {name::AccountName, '\0', Kind::Text, "", {}, "auto login with specific account"},
        {name::SkipWorldSelect, 'k', Kind::Flag, "", {}, "skip world select scene"},
        {name::NoWebView, '\0', Kind::Flag, "", {}, "not using webview"},
        {name::Mute, 'm', Kind::Flag, "", {}, "disable all sounds in game"},
        {name::LoginLite, '\0', Kind::Flag, "", {}, "the check under login is skipped. "},
        {name::ServiceVersion, '\0', Kind::Integer, "1", {}, "client service version"},
        {name::FirstScene,
         'f',
         Kind::Text,
         "",
         {},
         "After the client has started, switch to a scene that has been specified."},
        {name::PrintWebApiLog, '\0', Kind::Flag, "", {}, "print webapi log in detail."},
        {name::FilterLogLevel,
         'l',
         Kind::Text,
         "",
         {},
         "Output level of the log to filter. '*'(Both) or '*:*'(Console:File)"},
    };
}

// The player's device options that the game components start with.
void applyUserOptions()
{
    OptionSetting options;
    options.loadSystem();
    if (!options.loadDrawing()) {
        options.resetDefaultValueDrawing();
    }
    TextureSetting::setScale(options.getTextureSetting());
    // A negative stored count draws no other player.
    character::CharacterManager::getInstance().setDisplayLimitOfCharacters(
        static_cast<unsigned>(std::max(options.getDisplayNumberOfCharacters(), 0)));
}

// A host with publisher authentication logs in with the token it saved; one without, with the
// token typed for this login.
std::string storageAccountToken()
{
    return HostEntry::isAuthenticationEnabled() ? authentication::GetSavedAccountToken()
                                                : authentication::GetAccountToken();
}

} // namespace

bool GameInformation::s_startedGame = false;
GameInformation::ReLogin GameInformation::s_reLogin;
GameInformation::CmdlineOption GameInformation::s_cmdlineOption;
GameInformation::SceneCreator GameInformation::s_hostSelectorCreator;

GameInformation::CmdlineOption::CmdlineOption() : CommandLineParser(optionTable())
{
}

void GameInformation::ReLogin::initialize()
{
    if (m_appliedID != m_currentID) {
        m_appliedID = m_currentID;
        // The item categories may differ from one login to the next.
        item::category::CategoryTable::reset();
    }
}

void GameInformation::ReLogin::terminate()
{
    GpsInfoController::clear();
    // The server sends the quest data again after the relogin; the enchant table stays.
    QuestIssueManager::getInstance().terminate();
    QuestSrcManager::getInstance().terminate();
    QuestHistoryManager::getInstance().terminate();
    QuestManager::getInstance().clear();
    // The quest it covered is gone, so nothing would ever open the curtain again.
    QuestEndWipeEffect::terminate();
    // A relogin starts the sixth senses from nothing; the server sends them again.
    sixth_sense::initialize();
    warp::WarpMediator::getInstance().releaseAllWarp();
    gui::WindowManager::terminateAllWindowSync();
    FieldEffectController::clear();
    Weather::reset();
    if (auto* pScene = dynamic_cast<EventScene*>(LayoutLayerSkitEvent::getInstance().getEventScene())) {
        pScene->skipSceneEvent();
    }
    NotifyWindow::clearSelectLayerWindow(NotifyWindow::kNotifyWindowType_Normal);
    // The job web API's tables are fetched again for the new login.
    if (JobAbilityDetailTable::isInitialized()) {
        JobAbilityDetailTable::getInstance().clear();
    }
    JobAbilitySrcTable::clear();
    // The server answers nothing of the lost connection: no waiting gacha callback may take a new answer.
    BoxGachaItemGroupListTable::reset();
    if (GachaRpcOperation* pGacha = GachaRpcOperation::getInstance()) {
        pGacha->reset();
    }
    if (ImaginaryItemCache* pCache = ImaginaryItemCache::getInstance()) {
        pCache->reset();
    }
    chat::ChatSystem::onReload();
    ++m_currentID;
}

void GameInformation::ReLogin::resetID()
{
    m_appliedID = 0;
    m_currentID = 0;
}

void GameInformation::beginGame()
{
    if (!s_startedGame) {
        initializeGameComponents();
    }
    s_startedGame = true;
    collaboration::BRYX::tryRequestReward();
}

void GameInformation::endGame()
{
    // An on-demand download that fails from now on has no game left to end; the next account login
    // sets the handler up again.
    patcher::Patcher::setup(nullptr);
    NetworkManager::getInstance()->close();
    NetworkManager::getInstance()->resetReloginCount();
    if (s_startedGame) {
        terminateGameComponents();
    }
    s_reLogin.terminate();
    s_reLogin.resetID();
    SceneManager::changeScene(createHostSelector(), nullptr);
    s_startedGame = false;
}

void GameInformation::initializeForPreBeginGame()
{
    LocalStorageUserAccessor::loadAccount(storageAccountToken());
    AvatarPartsScaleInfoTable::initialize(AvatarPartsScaleInfoTable::kDefaultPath);
    // One field for the game; the scenes initialise and terminate it, the tear-down deletes it, so
    // that no terrain, camera or half-loaded map of one game reaches the next.
    if (!field::SingletonHolder<field::Field>::get()) {
        field::SingletonHolder<field::Field>::adopt(new field::Field);
    }
    MapInfoResourceManager::shared().initialize();
    Weather::initialize();
    LocalizeText::initialize();
    emotion::EmotionManager::initialize();
    // Listening from before the character login, whose answer the own character's look follows.
    character::CharacterManager::getInstance().initialize();
    warp::WarpMediator& warps = warp::WarpMediator::getInstance();
    warps.addObserver(OwnManager::getInstance());
    warps.addObserver(&character::CharacterManager::getInstance());
    warps.addObserver(FieldEffectController::getInstance().get());
    stamp::StampManager::initialize();
    playerstate::icon::setting::load();
    character::name_color::setting::load();
    character::encounter::Setting::load();
    item::initialize();
    // After the text tables, which hold the sixth-sense UI settings.
    sixth_sense::initialize();
    sns::AdvertisedApplicationReward::initialize();
}

void GameInformation::initializeGameComponents()
{
    TransitionEffectBattleIn::initializeTransitionResource();
    FaceIconManager::initialize();
    LayoutLayers::addGameComponents();
    // The emotes are built above the characters, so their execution is routed here.
    if (emotion::EmotionManager::hasInstance()) {
        emotion::EmotionManager::getInstance()->addEventListener(
            emotion::EmotionManager::kEvent_Exec, &character::CharacterManager::getInstance(),
            [](engine::Ref* pData) { character::CharacterManager::getInstance().onExecEmotion(pData); });
    }
    chat::ChatSystem::initialize(OwnManager::getInstance()->getLoginCUID());
    chat::ChatWindow::initialize();
    InformationEventInfo::getInstance()->initialize();
    applyUserOptions();
    push_notification::PushNotification::getInstance()->registerDevice();
    collaboration::BRYX::initialize();
    // Last: the ranking types come from the text tables loaded by now.
    CharacterRankingSortTable::initialize();
}

// The storage is saved once every model that writes to it has ended.
void GameInformation::terminateGameComponents()
{
    gui::WindowManager::terminateAllWindowSync();
    sixth_sense::terminate();
    item::terminate();
    playerstate::icon::setting::unload();
    character::name_color::setting::unload();
    character::encounter::Setting::unload();
    sns::AdvertisedApplicationReward::terminate();
    InformationEventInfo::getInstance()->terminate();
    // The window unhooks itself from the chat system's message and group boxes, so it ends first.
    chat::ChatWindow::terminate();
    chat::ChatSystem::terminate();
    stamp::StampManager::terminate();
    FaceIconManager::terminate();
    LayoutLayers::clearGameComponents();
    warp::WarpMediator& warps = warp::WarpMediator::getInstance();
    warps.removeObserver(FieldEffectController::getInstance().get());
    warps.removeObserver(&character::CharacterManager::getInstance());
    warps.removeObserver(OwnManager::getInstance());
    field::SingletonHolder<field::Field>::reset();
    MapInfoResourceManager::shared().terminate();
    Weather::terminate();
    if (emotion::EmotionManager::hasInstance()) {
        emotion::EmotionManager::getInstance()->removeEventListener(
            emotion::EmotionManager::kEvent_Exec, &character::CharacterManager::getInstance());
    }
    character::CharacterManager::getInstance().terminate();
    emotion::EmotionManager::terminate();
    AvatarPartsScaleInfoTable::terminate();
    LocalStorageUserAccessor::save();
    LocalizeText::terminate();
    LocalizeText::initialize();
    TransitionEffectBattleIn::terminateTransitionResource();
}

void GameInformation::terminate()
{
    terminateGameComponents();
}

void GameInformation::onTrimMemory()
{
    log::push(log::Application, log::Information, "onTrimMemory.");
    ResourceManager::unloadUnusedResources();
}

bool GameInformation::setCommandLine(const std::vector<std::string>& arguments)
{
    std::vector<std::string> commandLine{"jqv.exe"};
    commandLine.insert(commandLine.end(), arguments.begin(), arguments.end());
    return s_cmdlineOption.parse(commandLine);
}

void GameInformation::setHostSelectorCreator(SceneCreator creator)
{
    s_hostSelectorCreator = std::move(creator);
}

Scene* GameInformation::createHostSelector()
{
    return s_hostSelectorCreator ? s_hostSelectorCreator() : nullptr;
}

} // namespace jqv
