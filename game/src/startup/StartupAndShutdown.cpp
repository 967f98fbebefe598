/*
 * Brings the game's subsystems up in a fixed order and takes them down in reverse. A single table
 * pairs a step's start function with its optional end function; startup walks it forwards,
 * shutdown backwards. While starting, a step may push port handles into a list kept for its place
 * in the table, and dropping a handle takes that port off again. On the way down a step's ports go
 * before its singletons, and what the launch added later goes before the first step ends. A new
 * dependency between subsystems therefore means checking the table's order.
 */
#include "startup/StartupAndShutdown.h"

#include "base/logging/Log.h"
#include "base/platform/Application.h"
#include "base/schedule/Synchronizer.h"
#include "base/time/GameTimer.h"
#include "base/utility/ReleaseObjectPool.h"
#include "battle/BattleGraphicsSetting.h"
#include "battle/BattleRandom.h"
#include "battle/production/BattleProductionBox.h"
#include "billing/InAppPurchase.h"
#include "character/OwnManager.h"
#include "character/OwnManagerPort.h"
#include "character/notice/NoticeManager.h"
#include "character/port/WinningStreakCountViewPort.h"
#include "community_model/BlackListMgr.h"
#include "community_model/CommunityReceiver.h"
#include "community_model/FriendManager.h"
#include "community_model/PartyManager.h"
#include "community_model/clan/ClanManager.h"
#include "entrance/ReleaseScene_HostSelector.h"
#include "entrance/tips/TipsPool.h"
#include "field/weather/FieldReceiver.h"
#include "field_avatar/Avatar.h"
#include "flash/engine/FlashEngine.h"
#include "flash/player/FlashMaskInfoTable.h"
#include "flash/renderer/FlashRenderer.h"
#include "flash/table/DataTableLoader.h"
#include "flash/table/MatchTbl.h"
#include "flash/table/MotionTbl.h"
#include "gacha/BoxGachaItemGroupListTable.h"
#include "gacha/GachaRpcOperation.h"
#include "garage/GarageManager.h"
#include "garage/accomplished/AccomplishedItemGarage.h"
#include "gui/Gui.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "gui/lua/GuiLuaSupport.h"
#include "hud/HUDLayoutManager.h"
#include "hud/HudMetrics.h"
#include "hud/HudPortReceiver.h"
#include "hud/LayoutLayers.h"
#include "hud/NotifyPool.h"
#include "hud/activity/DailyActivityNotifier.h"
#include "hud/deposit/DepositBonusTable.h"
#include "hud/information/EventRandom.h"
#include "hud/port/FeatureWindowsPort.h"
#include "hud/port/HunterIdPort.h"
#include "hud/task/FieldEffectController.h"
#include "hud/task/NotifyWindowTask.h"
#include "hud/task/QuestPresentationTasks.h"
#include "hud/task/QuestStatePresenter.h"
#include "hud/telop/TelopBox.h"
#include "hud/window/WindowOpenReceiver.h"
#include "item/ImaginaryItemCache.h"
#include "item/ItemBoxManager.h"
#include "item/ItemDeriveRatioTable.h"
#include "item/ItemExpTable.h"
#include "item/ItemSkillDetailTable.h"
#include "item/category/CategoryTable.h"
#include "item/favorite/FavoriteEquipments.h"
#include "item/job/JobAbilityDetailTable.h"
#include "item/job/JobAbilitySrcTable.h"
#include "item/job/JobAbilityStatusChangeTable.h"
#include "item/job/JobInfoDictionary.h"
#include "item/port/EquipmentDetailFusionPort.h"
#include "item/port/FavoritesPort.h"
#include "item/port/FusionBonusParamPort.h"
#include "item/port/ItemNoticePort.h"
#include "item/port/PvPSetsPort.h"
#include "item_fusion/FusionBonusParam.h"
#include "item_fusion/FusionBonusParamReader.h"
#include "item_fusion/FusionCampaignReceiver.h"
#include "item_fusion/grow/FusionGrowMaterialSelectLink.h"
#include "item_fusion/option/FusionEquipmentDetailLink.h"
#include "item_option/PrefixRetryExtendResult.h"
#include "network/NetworkManager.h"
#include "network/hostentry/HostBaseUrlSource.h"
#include "network/login/NetworkLoginPort.h"
#include "network/port/CommunityPort.h"
#include "network/port/FavoritePort.h"
#include "network/port/FusionPort.h"
#include "network/port/ItemPort.h"
#include "platform/android/intent/IntentMaker.h"
#include "platform/android/location/LocationManager.h"
#include "platform/android/publisher_sdk/QueldaWrapper.h"
#include "platform/android/push_notification/PushNotification.h"
#include "platform/android/push_notification/PushNotificationReceiver.h"
#include "platform/android/session/PlatformServicePort.h"
#include "platform_hud/sns/SnsRewardReceiver.h"
#include "platform_hud/user_support/port/PlayerCodePort.h"
#include "quest/QuestHistoryManager.h"
#include "quest/QuestIssueManager.h"
#include "quest/QuestManager.h"
#include "quest/QuestRecommendManager.h"
#include "quest/QuestSrcEnchantTable.h"
#include "quest/QuestSrcManager.h"
#include "quest/tutorial/TutorialManager.h"
#include "quest_gui/port/LocationBonusPort.h"
#include "quest_gui/result/QuestEndScreens.h"
#include "resource/ResourceManager.h"
#include "resource/TextureSetting.h"
#include "scene/warp/WarpMediator.h"
#include "shop/port/ShopMenuPort.h"
#include "sixth_sense/ItemListSixthSense.h"
#include "sixth_sense/SixthSenseNotices.h"
#include "sixth_sense/ui/layout/SixthSenseRewardViews.h"
#include "sprite/color/JQVColor.h"
#include "startup/BattleLinks.h"
#include "startup/CommandLineOption.h"
#include "startup/GameInformation.h"
#include "startup/GuiSceneHooks.h"
#include "startup/adapters/battle/BattleChatWindow.h"
#include "startup/adapters/battle/BattleJobDictionaryNames.h"
#include "startup/adapters/character/CharacterEquippedItemStatus.h"
#include "startup/adapters/character/CharacterHudWinningStreakCountView.h"
#include "startup/adapters/character/CharacterJobStatus.h"
#include "startup/adapters/chat/ChatCommunity.h"
#include "startup/adapters/chat/ChatOwnVersus.h"
#include "startup/adapters/chat/ChatWindowStamps.h"
#include "startup/adapters/entrance/EntranceAccountLoginScene.h"
#include "startup/adapters/entrance/EntranceGameSession.h"
#include "startup/adapters/entrance/EntranceHandOverBoards.h"
#include "startup/adapters/garage/GarageDetailWindows.h"
#include "startup/adapters/gui/GuiFaceIcons.h"
#include "startup/adapters/gui/GuiGameCommandLine.h"
#include "startup/adapters/hud/HudBackHudFeatures.h"
#include "startup/adapters/hud/HudCharacterHunterId.h"
#include "startup/adapters/hud/HudCharacterNotices.h"
#include "startup/adapters/hud/HudEntranceScenes.h"
#include "startup/adapters/hud/HudFieldCharacters.h"
#include "startup/adapters/hud/HudFieldWeather.h"
#include "startup/adapters/hud/HudFusionHomePage.h"
#include "startup/adapters/hud/HudFusionWindows.h"
#include "startup/adapters/hud/HudItemTables.h"
#include "startup/adapters/hud/HudOwnCharacter.h"
#include "startup/adapters/hud/HudPlatformServices.h"
#include "startup/adapters/hud/HudServerWindows.h"
#include "startup/adapters/hud/HudSkitStory.h"
#include "startup/adapters/item/ItemFavoriteList.h"
#include "startup/adapters/item/ItemGarageMenu.h"
#include "startup/adapters/item/ItemHudNotices.h"
#include "startup/adapters/item/ItemIconViews.h"
#include "startup/adapters/item/ItemJobAbilityStatus.h"
#include "startup/adapters/item/ItemJobs.h"
#include "startup/adapters/item/ItemPvPFavoriteList.h"
#include "startup/adapters/item/ItemSixthSense.h"
#include "startup/adapters/item_gui/ItemGuiGarage.h"
#include "startup/adapters/network/NetworkChat.h"
#include "startup/adapters/network/NetworkEntranceTips.h"
#include "startup/adapters/network/NetworkFavoriteEquipments.h"
#include "startup/adapters/network/NetworkGameSession.h"
#include "startup/adapters/network/NetworkItem.h"
#include "startup/adapters/network/NetworkJobTables.h"
#include "startup/adapters/network/NetworkLoginServices.h"
#include "startup/adapters/network/NetworkResourceManager.h"
#include "startup/adapters/network/NetworkServerCommands.h"
#include "startup/adapters/network/NetworkStamp.h"
#include "startup/adapters/platform_hud/PlatformHudBackHud.h"
#include "startup/adapters/platform_hud/PlatformHudCommunityPlayerCode.h"
#include "startup/adapters/platform_hud/PlatformHudRewardIcons.h"
#include "startup/adapters/quest/QuestFieldNavigation.h"
#include "startup/adapters/quest/QuestItemModel.h"
#include "startup/adapters/quest/QuestOwnCharacter.h"
#include "startup/adapters/quest_gui/QuestGuiCommunityLocationBonus.h"
#include "startup/adapters/scene/SceneChatWindow.h"
#include "startup/adapters/scene/SceneEntranceTips.h"
#include "startup/adapters/scene/SceneFieldCharacters.h"
#include "startup/adapters/scene/SceneShopArrival.h"
#include "startup/adapters/shop/ShopMenuOpener.h"
#include "startup/lua/HostEntryLuaSupport.h"
#include "system/input/KeypadEventDispatcher.h"
#include "system/layer/LoadingLayer.h"
#include "system/localize/LocalizeText.h"
#include "system/option/OptionSetting.h"
#include "system/scene/SceneManager.h"
#include "system/sound/SoundManager.h"
#include "system/storage/LocalStorageUserAccessor.h"
#include "tutorial/player/TutorialPlayerSet.h"

#include "engine/lua/LuaEngine.h"
#include "engine/platform/WebView.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace jqv {

namespace {

using Ports = StartupAndShutdown::Ports;

// The product code the web pages know this client by.
constexpr const char* kProductCode = "JQV";

// A step that only brings up one singleton, with no port of its own.
template <void (*kInitialize)()> void only(Ports& /*ports*/)
{
    // The initializer is a template argument and not a captured value, so each instantiation is an
    // ordinary function with the signature a step's up pointer needs. Passing
    // &GameTimer::initialize, for example, yields a function that ignores the ports and calls just
    // that.
    kInitialize();
}

// Works on its own copy of the path. "/data/app//" loses both slashes and becomes "/data/app",
// while "/" stays as it is because the size test keeps at least one character. An empty string
// comes back empty.
std::string withoutTrailingSlash(std::string directory)
{
    while (directory.size() > 1 && directory.back() == '/') {
        directory.pop_back();
    }
    return directory;
}

// The ports between areas that no manager of their own stands behind, with the scene manager's hooks
// into the GUI toolkit, the HUD and the battle: the first steps already reach them.
void installLinks(Ports& ports)
{
    // The order of the pushes matters twice: a port is available from its line on, and uninstall
    // takes the list apart from the back. GameSessionPort, first in the first step, is thus the
    // last port to come off in the whole shutdown.
    ports.push_back(installed<GameSessionPort>(std::make_unique<NetworkGameSession>()));
    ports.push_back(installed<CommandLinePort>(std::make_unique<GuiGameCommandLine>()));
    ports.push_back(installed<webapi::BaseUrlSource>(std::make_unique<HostBaseUrlSource>()));
    ports.push_back(installed<ResourcePort>(std::make_unique<NetworkResourceManager>()));
    // The hooks are not an entry in the port list. The step's down function,
    // GuiSceneHooks::uninstall, removes them, and that runs after the whole list has been emptied.
    GuiSceneHooks::install();
    ports.push_back(installed<PlatformPort>(std::make_unique<PlatformServicePort>()));
    ports.push_back(installed<LoginServices>(std::make_unique<NetworkLoginServices>()));
    ports.push_back(installed<LoginPort>(std::make_unique<login::NetworkLoginPort>()));
    ports.push_back(installed<FieldPort>(std::make_unique<FieldReceiver>()));
    ports.push_back(installed<FieldSceneCharactersPort>(std::make_unique<SceneFieldCharacters>()));
    ports.push_back(installed<FieldCharactersPort>(std::make_unique<HudFieldCharacters>()));
    ports.push_back(installed<SnsRewardPort>(std::make_unique<sns::SnsRewardReceiver>()));
    // Just the creator is stored here. The host selector scene itself is made when the creator is
    // called, since at this point neither the GUI nor the resources have been brought up.
    GameInformation::setHostSelectorCreator([] { return ReleaseScene_HostSelector::create(); });
    ports.push_back(installed<HandOverBoardPort>(std::make_unique<EntranceHandOverBoards>()));
    ports.push_back(installed<EntranceScenesPort>(std::make_unique<HudEntranceScenes>()));
    // BattleLinks goes into the list directly, without installed: it is itself the handle whose
    // lifetime the list controls, and it comes off in its turn like the ports around it.
    ports.push_back(std::make_unique<BattleLinks>());
    ports.push_back(installed<FieldArrivalPort>(std::make_unique<SceneShopArrival>()));
    ports.push_back(installed<FaceIconPort>(std::make_unique<GuiFaceIcons>()));
    ports.push_back(installed<QuestNavigationPort>(std::make_unique<QuestFieldNavigation>()));
    ports.push_back(installed<EntrancePort>(std::make_unique<NetworkEntranceTips>()));
    ports.push_back(installed<LoadingTipsPort>(std::make_unique<SceneEntranceTips>()));
    ports.push_back(installed<AccountLoginScenePort>(std::make_unique<EntranceAccountLoginScene>()));
    ports.push_back(installed<EntranceGamePort>(std::make_unique<EntranceGameSession>()));
    ports.push_back(installed<ChatPort>(std::make_unique<NetworkChat>()));
    ports.push_back(installed<ChatCommunityPort>(std::make_unique<ChatCommunity>()));
    ports.push_back(installed<ChatOwnVersusPort>(std::make_unique<ChatOwnVersus>()));
    ports.push_back(installed<StampPort>(std::make_unique<NetworkStamp>()));
    ports.push_back(installed<ChatWindowPort>(std::make_unique<ChatWindowStamps>()));
    ports.push_back(installed<SceneChatWindowPort>(std::make_unique<SceneChatWindow>()));
    ports.push_back(installed<BattleChatWindowPort>(std::make_unique<BattleChatWindow>()));
    ports.push_back(installed<ShopMenuPort>(std::make_unique<ShopMenuOpener>()));
}

// Seeds two separate generators, the C library's and the battle's, from the clock in whole
// seconds. Two starts within the same second normally get the same seeds, so nothing that must be
// unpredictable should rest on them.
void seedRandom(Ports& /*ports*/)
{
    srand48(static_cast<long>(std::time(nullptr)));
    BattleRandom::seed(static_cast<std::uint32_t>(std::time(nullptr)));
}

// Runs after the application step, whose temporary directory it asks for. The console and filter
// settings are handed on as the command line's text; reading them is left to the log.
void initializeLog(Ports& /*ports*/)
{
    // GameInformation has no step in the table. It is ended by endLaunch, before the steps go
    // down, so terminateLog must not come to depend on these options.
    const auto& options = GameInformation::getCmdlineOption();
    log::LogOptions logOptions;
    logOptions.console = options.getText(CommandLineOption::Console);
    logOptions.filterLogLevel = options.getText(CommandLineOption::FilterLogLevel);
    logOptions.temporaryDirectory = application::GetTmpDirectory();
    log::initialize(logOptions);
    log::push(log::System, log::Information, "Vardel System Startup ====================================");
}

// The closing line has to be pushed before the log ends. In the reversed order only the
// application, random and links steps remain after this one, so what those do on the way down
// comes after the log's end.
void terminateLog()
{
    log::push(log::System, log::Information, "Vardel System shutdown");
    log::terminate();
}

// Appends the code to the user agent of the web views. It runs early, ahead of the GUI and the
// HUD, so that their pages are requested with it.
void addProductCode(Ports& /*ports*/)
{
    engine::platform::WebView::setAdditionalUserAgent(kProductCode);
}

// The release pool is the main thread's other deferred work: it fills from the first push on and is
// emptied with the call queue.
void terminateSynchronizer()
{
    // The queue ends first and the pool is cleared second, so an object that ending the queue
    // still pushes into the pool is released as well.
    schedule::Synchronizer::terminate();
    utility::ReleaseObjectPool::clear();
}

// Both binding sets are opened on the one state of the shared Lua engine. A script using GUI or
// host entry bindings can therefore run only after this step, and the GUI step itself comes later
// in the table.
void openLuaEngine(Ports& /*ports*/)
{
    lua_State* pState = engine::lua::LuaEngine::getInstance()->state();
    tolua_gui_open(pState);
    tolua_hostEntry_open(pState);
}

// Reads from the same base directory as the data table loader, whose motion table step has to be
// finished by now because the productions refer to its motion types.
void loadBattleProduction(Ports& /*ports*/)
{
    battleProduction::BattleProductionBox::initialize(DataTableLoader::kBaseDirectory);
}

// The loading layer's windows come from their layout files.
void initializeGui(Ports& /*ports*/)
{
    // The toolkit comes up before the factory is handed over. The loadingLayer step is further
    // down the table, so the layer finds its factory set when it initializes, and on shutdown it
    // has ended before terminateGui takes the factory away.
    gui::initialize();
    loading::LoadingLayer::setWindowFactory([](const std::string& layoutFile) -> engine::Node* {
        // The factory instance is fetched at each call and not captured, so the lambda holds no
        // pointer to a toolkit object.
        return gui::WindowFactory::getInstance()->createWindowFromFile(layoutFile, false);
    });
}

void terminateGui()
{
    // Cleared before the toolkit ends. Left in place, the callback would still lead the loading
    // layer into a window factory whose toolkit is gone.
    loading::LoadingLayer::setWindowFactory(nullptr);
    gui::terminate();
}

void initializeLocalStorage(Ports& /*ports*/)
{
    // The directory and service version must be set before initialize opens the storage with them.
    // The directory loses its trailing slashes first, so a separator added later does not double
    // up.
    LocalStorageUserAccessor::configure(withoutTrailingSlash(application::GetDataDirectory()),
                                        application::GetServiceVersion());
    LocalStorageUserAccessor::initialize();
    // The host selector and every later start read the options instead of finding nothing stored.
    OptionSetting::storeDefaultsOnFirstStart();
}

// The network comes up after the local storage and the texts and before the quest, item, community
// and HUD steps. Those therefore find the manager initialized, and on shutdown they are gone
// before it ends.
void initializeNetwork(Ports& /*ports*/)
{
    NetworkManager::getInstance()->initialize();
}

void terminateNetwork()
{
    NetworkManager::getInstance()->terminate();
}

// Asking for the instance and starting it is all that happens here. The matching down function
// destroys the instance, and it runs while the network manager is still up.
void startInAppPurchase(Ports& /*ports*/)
{
    billing::InAppPurchase::getInstance()->startup();
}

// The quest model's singletons; the manager installs the network's quest ports.
void initializeQuest(Ports& /*ports*/)
{
    // The sources come up first and the recommendations last. terminateQuest repeats this list
    // backwards, so a manager added here needs its counterpart at the mirrored place there.
    QuestSrcManager::getInstance().initialize();
    QuestIssueManager::getInstance().initialize();
    QuestManager::getInstance().initialize();
    QuestHistoryManager::getInstance().initialize();
    QuestSrcEnchantTable::getInstance().initialize();
    QuestRecommendManager::initialize();
}

// The exact reverse of initializeQuest: a manager ends while those initialized before it are still
// up, with the quest sources going last.
void terminateQuest()
{
    QuestRecommendManager::terminate();
    QuestSrcEnchantTable::getInstance().terminate();
    QuestHistoryManager::getInstance().terminate();
    QuestManager::getInstance().terminate();
    QuestIssueManager::getInstance().terminate();
    QuestSrcManager::getInstance().terminate();
}

void initializeTutorial(Ports& /*ports*/)
{
    // The factory is set before initialize, so the tutorial manager can already ask for its parts
    // while it comes up.
    TutorialManager::setPartsFactory(&TutorialPlayerSet::makeParts);
    TutorialManager::initialize();
}

// The owned item boxes and the item model's answers to the seams below it; they come up before the own
// character, whose status watches the equipped boxes.
void initializeItem(Ports& ports)
{
    // The boxes and item tables are initialized before the first port of this step is pushed, so a
    // call arriving through one of those ports does not meet an uninitialized table. terminateItem
    // undoes them in reverse.
    ItemBoxManager::initialize();
    FavoriteEquipments::initialize();
    ItemSkillDetailTable::initialize();
    ItemExpTable::initialize();
    ItemDeriveRatioTable::initialize();
    ImaginaryItemCache::initialize();
    // These handles belong to the item step. bringDown drops them before terminateItem runs, which
    // keeps callers from reaching an item table through a port once the table has ended.
    ports.push_back(installed<EquippedItemStatusPort>(std::make_unique<CharacterEquippedItemStatus>()));
    ports.push_back(installed<ItemTablesPort>(std::make_unique<HudItemTables>()));
    ports.push_back(installed<ItemModelPort>(std::make_unique<QuestItemModel>()));
    ports.push_back(installed<ItemNoticePort>(std::make_unique<ItemHudNotices>()));
    ports.push_back(installed<ItemPort>(std::make_unique<NetworkItem>()));
    ports.push_back(installed<FavoritePort>(std::make_unique<NetworkFavoriteEquipments>()));
    ports.push_back(installed<FavoritesPort>(std::make_unique<ItemFavoriteList>()));
    ports.push_back(installed<PvPSetsPort>(std::make_unique<ItemPvPFavoriteList>()));
    ports.push_back(installed<EquipmentViewPort>(std::make_unique<ItemIconViews>()));
    ports.push_back(installed<sns::RewardIconPort>(std::make_unique<PlatformHudRewardIcons>()));
    ports.push_back(installed<SixthSensePort>(std::make_unique<sixth_sense::SixthSenseNotices>()));
    ports.push_back(installed<HomePagePort>(std::make_unique<HudFusionHomePage>()));
    ports.push_back(installed<ItemListSixthSensePort>(std::make_unique<sixth_sense::ItemListSixthSense>()));
    ports.push_back(installed<SixthSenseViewPort>(std::make_unique<sixth_sense::SixthSenseRewardViews>()));
    ports.push_back(installed<EquipmentSixthSensePort>(std::make_unique<ItemSixthSense>()));
    // The job dictionary and the ability tables come up in the middle of the port list, ahead of
    // the job ports below. A new port that answers from them belongs after these lines, not among
    // the ports above.
    JobInfoDictionary::initialize();
    JobAbilitySrcTable::initialize();
    JobAbilityDetailTable::initialize();
    ports.push_back(installed<JobPort>(std::make_unique<NetworkJobTables>()));
    ports.push_back(installed<EquipmentJobsPort>(std::make_unique<ItemJobs>()));
    // The same class is installed twice, behind JobNamesPort and JobNamePort, whose names differ
    // by one letter. These are two separate objects, so a state added to the class would not be
    // shared between the two ports.
    ports.push_back(installed<JobNamesPort>(std::make_unique<BattleJobDictionaryNames>()));
    ports.push_back(installed<JobNamePort>(std::make_unique<BattleJobDictionaryNames>()));
    ports.push_back(installed<JobAbilityStatusPort>(std::make_unique<ItemJobAbilityStatus>()));
    ports.push_back(installed<JobStatusPort>(std::make_unique<CharacterJobStatus>()));
}

// The status change table and the category table load on first use; they end with the item model.
void terminateItem()
{
    // Follows initializeItem backwards, with two tables added that have no initialize there: this
    // one and the category table. The item boxes were first up and are last down, after the
    // favourites and the tables.
    JobAbilityStatusChangeTable::terminate();
    JobAbilityDetailTable::terminate();
    JobAbilitySrcTable::terminate();
    JobInfoDictionary::terminate();
    ImaginaryItemCache::terminate();
    ItemDeriveRatioTable::terminate();
    ItemExpTable::terminate();
    ItemSkillDetailTable::terminate();
    FavoriteEquipments::terminate();
    item::category::CategoryTable::terminate();
    ItemBoxManager::terminate();
}

// The social managers, behind the session's community port, the HUD's and the support page's player
// code and the quest screens' location bonus.
void initializeCommunity(Ports& ports)
{
    // The four managers are up before the ports that lead to them are pushed. terminateCommunity
    // ends them in the opposite order.
    FriendManager::getInstance()->initialize();
    ClanManager::getInstance()->initialize();
    PartyManager::getInstance()->initialize();
    BlackListMgr::getInstance()->initialize();
    ports.push_back(installed<CommunityPort>(std::make_unique<CommunityReceiver>()));
    ports.push_back(installed<HunterIdPort>(std::make_unique<HudCharacterHunterId>()));
    ports.push_back(
        installed<user_support::PlayerCodePort>(std::make_unique<PlatformHudCommunityPlayerCode>()));
    ports.push_back(installed<LocationBonusPort>(std::make_unique<QuestGuiCommunityLocationBonus>()));
}

// The location service starts on the first position request of the social managers' GPS exchange.
void terminateCommunity()
{
    // The location service has no initialize in any step, so its end is placed here, ahead of the
    // social managers whose exchange starts it.
    location::LocationManager::terminate();
    BlackListMgr::getInstance()->terminate();
    PartyManager::getInstance()->terminate();
    ClanManager::getInstance()->terminate();
    FriendManager::getInstance()->terminate();
}

// The own character's record, behind the session's Own port, with the field's weather as the HUD sees it.
void initializeOwn(Ports& ports)
{
    // The record must exist before its ports do. Because this step follows the item step, the own
    // character can attach to the item boxes here, and on shutdown it ends before they do.
    OwnManager::initialize();
    ports.push_back(installed<OwnPort>(std::make_unique<OwnManagerPort>()));
    ports.push_back(installed<OwnCharacterPort>(std::make_unique<HudOwnCharacter>()));
    ports.push_back(installed<FieldWeatherPort>(std::make_unique<HudFieldWeather>()));
    ports.push_back(installed<QuestOwnerPort>(std::make_unique<QuestOwnCharacter>()));
}

// The layout layers, then the HUD root's manager, the notify queue, the server's window and telop
// receivers and the field presentation queue the notify queue plays through, which the network's
// messages and the quest states reach; the HUD's streak view also serves the characters' overhead streak
// counters.
void initializeHud(Ports& ports)
{
    // The layers come first and end last, with the layout manager directly above them. The other
    // parts of the HUD are initialized between these two and the ports.
    LayoutLayers::initialize();
    HUDLayoutManager::initialize();
    NotifyPool::initialize();
    // The pool receives its queue function only after its own initialize. terminateHud takes the
    // function away again before it ends the pool.
    NotifyPool::setTaskQueue(&NotifyWindowTask::queue);
    WindowOpenReceiver::getInstance()->initialize();
    TelopBox::initalize();
    activity::DailyActivityNotifier::getInstance()->initialize();
    FieldEffectController::initialize();
    // Nanoseconds since the clock's epoch, so 1.5 seconds after it would give the seed 1500000000.
    // Unlike the whole seconds used in seedRandom, two starts within one second normally get
    // different seeds, as far as the clock resolves them.
    EventRandom::seed(static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                                     std::chrono::system_clock::now().time_since_epoch())
                                                     .count()));
    DepositBonusTable::getInstance()->initialize();
    // From here on the HUD can be reached through its ports, so what they lead to has to be
    // initialized above this line. A new HUD singleton goes above, its port below.
    ports.push_back(installed<HudPort>(std::make_unique<HudPortReceiver>()));
    ports.push_back(installed<QuestStatePresenterPort>(std::make_unique<QuestStatePresenter>()));
    ports.push_back(installed<HudMetricsPort>(std::make_unique<HudMetrics>()));
    ports.push_back(
        installed<WinningStreakCountViewPort>(std::make_unique<CharacterHudWinningStreakCountView>()));
    ports.push_back(installed<StoryPort>(std::make_unique<HudSkitStory>()));
    ports.push_back(installed<ServerWindowsPort>(std::make_unique<HudServerWindows>()));
    ports.push_back(installed<ServerCommandPort>(std::make_unique<NetworkServerCommands>()));
    ports.push_back(installed<FeatureWindowsPort>(std::make_unique<HudFusionWindows>()));
    ports.push_back(installed<BackHudFeaturesPort>(std::make_unique<HudBackHudFeatures>()));
    ports.push_back(installed<sns::ReceiptNotifyPort>(std::make_unique<PlatformHudBackHud>()));
    ports.push_back(installed<QuestTaskPort>(std::make_unique<QuestPresentationTasks>()));
    ports.push_back(installed<QuestWindowsPort>(std::make_unique<QuestEndScreens>()));
}

// Mirrors initializeHud from the deposit table back to the layout layers. The event random has no
// entry because it was merely seeded. When this runs, the HUD's ports have already come off, so
// new requests no longer arrive through them.
void terminateHud()
{
    DepositBonusTable::getInstance()->terminate();
    FieldEffectController::terminate();
    activity::DailyActivityNotifier::getInstance()->terminate();
    TelopBox::terminate();
    WindowOpenReceiver::getInstance()->terminate();
    NotifyPool::setTaskQueue(nullptr);
    NotifyPool::terminate();
    HUDLayoutManager::terminate();
    LayoutLayers::terminate();
}

// Placed after the HUD in the table, so the warp mediator comes up with the HUD in place and ends
// before the HUD does.
void initializeWarps(Ports& /*ports*/)
{
    warp::WarpMediator::getInstance().initialize();
}

void terminateWarps()
{
    warp::WarpMediator::getInstance().terminate();
}

void initializePushNotification(Ports& ports)
{
    // Here the port goes on before the singleton, unlike in the steps that initialize first: the
    // receiver is already in place while PushNotification::initialize runs. On the way down the
    // usual order holds, with both ports removed before the service is terminated.
    ports.push_back(
        installed<PushNotificationPort>(std::make_unique<push_notification::PushNotificationReceiver>()));
    push_notification::PushNotification::getInstance()->initialize();
    ports.push_back(installed<PlatformServicesPort>(std::make_unique<HudPlatformServices>()));
}

void terminatePushNotification()
{
    push_notification::PushNotification::getInstance()->terminate();
}

// The characters' notices, which the presentation queue's level-change task plays.
void initializeCharacterNotices(Ports& ports)
{
    // The manager is ready before the port that leads to it is installed, and by this step the
    // presentation queue of the HUD already exists.
    character::NoticeManager::getInstance().initialize();
    ports.push_back(installed<CharacterNoticePort>(std::make_unique<HudCharacterNotices>()));
}

void terminateCharacterNotices()
{
    character::NoticeManager::getInstance().terminate();
}

void initializeBattleGraphicsSetting(Ports& /*ports*/)
{
    // The setting object has to be initialized before a stored setting can be loaded into it. The
    // step's place in the table puts both calls after the local storage is up.
    BattleGraphicsSetting::initialize();
    BattleGraphicsSetting::loadSetting();
}

// The garage copy, and the equipment detail window and the garage lists reaching each other through
// it: the detail window's stock count and deposit, and the lists' item details.
void initializeGarage(Ports& ports)
{
    // The garage manager comes first because the ports below lead to it. They also let the item
    // side and the garage side call each other without either including the other.
    garage::GarageManager::initialize();
    ports.push_back(installed<EquipmentDetailGaragePort>(std::make_unique<ItemGuiGarage>()));
    ports.push_back(installed<GarageEquipmentDetailPort>(std::make_unique<GarageDetailWindows>()));
    ports.push_back(installed<EquipmentListGaragePort>(std::make_unique<ItemGarageMenu>()));
}

// The fusion coefficients, the option attach and the grow material select stand behind the network's
// fusion port, the item model's campaign seam, the equipment detail window's fusion seam and the
// equipment screens' grow button.
void initializeFusion(Ports& ports)
{
    // The coefficients come up ahead of the ports, and terminateFusion runs only after those ports
    // are gone. As the table's last step, this is the first one to be taken down.
    FusionBonusParam::initialize();
    ports.push_back(installed<FusionPort>(std::make_unique<FusionCampaignReceiver>()));
    ports.push_back(installed<FusionBonusParamPort>(std::make_unique<FusionBonusParamReader>()));
    ports.push_back(installed<EquipmentDetailFusionPort>(std::make_unique<FusionEquipmentDetailLink>()));
    ports.push_back(installed<PrefixRetryExtendResultPort>(std::make_unique<PrefixRetryExtendResult>()));
    ports.push_back(installed<EquipmentGrowPort>(std::make_unique<FusionGrowMaterialSelectLink>()));
}

void terminateFusion()
{
    FusionBonusParam::terminate();
}

// What the launch handler and the game session brought up after start-up: the scenes, the session's
// components and the keypad listeners, which end before any step goes down.
void endLaunch()
{
    // The scenes end first, while the GUI, the HUD, the network and the ports they may use are all
    // still up. GameInformation follows once no scene is left to ask it for anything.
    SceneManager::terminate();
    GameInformation::terminate();
    // Both listeners must leave while the dispatcher still exists. The keypad step terminates it
    // much later in the shutdown, and a listener left registered would have no dispatcher to leave
    // by then.
    gui::WindowManager::unregisterKeypadEventListener();
    SceneManager::unregisterKeypadEventListener();
}

// The last installed comes off first, so that no port outlives one installed before it.
void uninstall(Ports& ports)
{
    // Popped one by one because the standard does not fix the order in which a vector destroys its
    // elements, so clear() would not guarantee last in, first out. An empty list, as most steps
    // have, is left at once.
    while (!ports.empty()) {
        ports.pop_back();
    }
}

} // namespace

// The table is built on the first call and is the same object afterwards. Callers may keep
// references to its steps, and portsOf relies on that: it finds a step's ports by the step's
// address, so the table must stay constant and must not be returned by value.
const std::vector<StartupAndShutdown::Step>& StartupAndShutdown::startupSteps()
{
    // An entry holds a name, the up function and the down function. Its position is its
    // dependency: it may use what the entries above have brought up, and it is taken down before
    // them. A null down, as for random, application, productCode and lua, means nothing is ended.
    // Moving an entry therefore changes both the start and the shutdown order.
    static const std::vector<Step> s_steps{
        {"links", &installLinks, &GuiSceneHooks::uninstall},
        {"random", &seedRandom, nullptr},
        {"application", &only<&application::Initialize>, nullptr},
        {"log", &initializeLog, &terminateLog},
        {"productCode", &addProductCode, nullptr},
        {"synchronizer", &only<&schedule::Synchronizer::initialize>, &terminateSynchronizer},
        {"lua", &openLuaEngine, nullptr},
        {"keypad", &only<&KeypadEventDispatcher::initialize>, &KeypadEventDispatcher::terminate},
        {"gameTimer", &only<&GameTimer::initialize>, &GameTimer::terminate},
        {"sound", &only<&SoundManager::initialize>, &SoundManager::terminate},
        {"resources", &only<&ResourceManager::initialize>, &ResourceManager::terminate},
        {"flashEngine", &only<&flash::Engine::initialize>, &flash::Engine::terminate},
        {"flashRenderer", &only<&FlashRenderer::initialize>, &FlashRenderer::terminate},
        // The avatars' linkage table is filled before any flash document is read: the reader looks its
        // clips' names up in it.
        {"avatarSystem", &only<&Avatar::initSystem>, &Avatar::termSystem},
        {"motionTable", &only<&DataTableLoader::loadMotionTable>, &MotionTbl::terminate},
        // The productions name motion types of the motion table, so they load right after it.
        {"battleProduction", &loadBattleProduction, &battleProduction::BattleProductionBox::terminate},
        {"prefixMatchTable", &only<&DataTableLoader::loadPrefixMatchTable>,
         &prefix_matchtbl::MatchTbl::terminate},
        {"gui", &initializeGui, &terminateGui},
        {"localStorage", &initializeLocalStorage, &LocalStorageUserAccessor::terminate},
        {"localizeText", &only<&LocalizeText::initialize>, &LocalizeText::terminate},
        {"network", &initializeNetwork, &terminateNetwork},
        {"inAppPurchase", &startInAppPurchase, &billing::InAppPurchase::destroyInstance},
        {"quest", &initializeQuest, &terminateQuest},
        {"tutorial", &initializeTutorial, &TutorialManager::terminate},
        {"item", &initializeItem, &terminateItem},
        {"community", &initializeCommunity, &terminateCommunity},
        {"own", &initializeOwn, &OwnManager::terminate},
        {"hud", &initializeHud, &terminateHud},
        {"warps", &initializeWarps, &terminateWarps},
        {"pushNotification", &initializePushNotification, &terminatePushNotification},
        {"color", &only<&JQVColor::initialize>, &JQVColor::terminate},
        {"textureSetting", &only<&TextureSetting::initialize>, &TextureSetting::terminate},
        {"loadingLayer", &only<&loading::LoadingLayer::initialize>, &loading::LoadingLayer::terminate},
        {"publisherWrapper", &only<&queldaWrapper::Init>, &queldaWrapper::Terminate},
        {"flashMask", &only<&FlashMaskInfoTable::initialize>, &FlashMaskInfoTable::terminate},
        {"intentMaker", &only<&IntentMaker::initialize>, &IntentMaker::terminate},
        {"characterNotices", &initializeCharacterNotices, &terminateCharacterNotices},
        // The loading tips come after the notice pool; the server's first list fills them.
        {"tipsPool", &only<&TipsPool::initialize>, &TipsPool::terminate},
        {"battleGraphicsSetting", &initializeBattleGraphicsSetting, &BattleGraphicsSetting::terminate},
        // The gacha requests stand behind the network's gacha port; the box list table follows them,
        // since it listens to their draw results.
        {"gachaRpcOperation", &only<&GachaRpcOperation::initialize>, &GachaRpcOperation::terminate},
        {"boxGachaItemGroupListTable", &only<&BoxGachaItemGroupListTable::initialize>,
         &BoxGachaItemGroupListTable::terminate},
        // The two garage copies stand behind the network's garage ports.
        {"garageManager", &initializeGarage, &garage::GarageManager::terminate},
        {"accomplishedItemGarage", &only<&accomplished_item_garage::initialize>,
         &accomplished_item_garage::terminate},
        {"fusionBonusParam", &initializeFusion, &terminateFusion},
    };
    return s_steps;
}

// By the step's place in the table. Made on first use and never destroyed: the process ends without
// the shut-down, and its exit must not put defaults back into a registry that has already ended.
StartupAndShutdown::Ports& StartupAndShutdown::portsOf(const Step& step)
{
    const std::vector<Step>& steps = startupSteps();
    // One list for each step, sized once and not resized later, so the references handed out stay
    // valid. The static is a plain pointer on purpose: no destructor is run for the lists at
    // process exit.
    static auto* const s_pPorts = new std::vector<Ports>(steps.size());
    // The index is the distance from the table's first element. For the log step, fourth in the
    // table, it is 3. The argument must therefore be an element of startupSteps() itself; a copy
    // of a step lies elsewhere, and the subtraction would give a meaningless index.
    return (*s_pPorts)[static_cast<std::size_t>(&step - steps.data())];
}

// The step's own list is passed in, so the ports it pushes are remembered under that step and
// bringDown can find them again without the step keeping anything.
void StartupAndShutdown::bringUp(const Step& step)
{
    step.up(portsOf(step));
}

// A step's ports come off before its singletons end, as they went on after them.
void StartupAndShutdown::bringDown(const Step& step)
{
    // Runs for steps with no down function too, so a step may install ports without having
    // anything else to end.
    uninstall(portsOf(step));
    if (step.down != nullptr) {
        step.down();
    }
}

// Runs the whole table once, front to back, on the calling thread. The steps return nothing, so a
// failure inside one is not seen here. A second call without a shutdown between would initialize
// the singletons again and add a second set of ports to the lists.
void StartupAndShutdown::startup()
{
    // The loop variable has to be a reference: bringUp uses the step's address to find its ports,
    // and a copy would have the wrong one.
    for (const Step& step : startupSteps()) {
        bringUp(step);
    }
}

// Expects a completed startup, since it takes down the full table without checking which steps
// were run. The ports' lists are empty afterwards, while the table and the lists themselves
// remain.
void StartupAndShutdown::shutdown()
{
    endLaunch();
    const std::vector<Step>& steps = startupSteps();
    // Walks from fusionBonusParam back to links. Dereferencing the reverse iterator yields the
    // table's own element, so bringDown gets the address that portsOf needs.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        bringDown(*step);
    }
}

} // namespace jqv
