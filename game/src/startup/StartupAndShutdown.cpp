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
#include "network/port/FeaturePorts.h"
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
#include "startup/BackHudReceiptNotify.h"
#include "startup/BattleChatWindow.h"
#include "startup/BattleLinks.h"
#include "startup/CharacterJobStatus.h"
#include "startup/ChatCommunity.h"
#include "startup/ChatNetworkReceiver.h"
#include "startup/ChatOwnVersus.h"
#include "startup/ChatStampReceiver.h"
#include "startup/ChatWindowStamps.h"
#include "startup/CommandLineOption.h"
#include "startup/CommunityHunterId.h"
#include "startup/CommunityLocationBonus.h"
#include "startup/CommunityPlayerCode.h"
#include "startup/DetailWindowGarage.h"
#include "startup/EntranceAccountLoginScene.h"
#include "startup/EntranceGameSession.h"
#include "startup/EntranceHandOverBoards.h"
#include "startup/EntranceTipsReceiver.h"
#include "startup/EquipmentFavoriteList.h"
#include "startup/EquipmentIconViews.h"
#include "startup/EquipmentJobs.h"
#include "startup/EquipmentListGarageMenu.h"
#include "startup/EquipmentPvPFavoriteList.h"
#include "startup/EquipmentSixthSense.h"
#include "startup/EquippedItemStatus.h"
#include "startup/FavoriteEquipmentsReceiver.h"
#include "startup/FieldQuestNavigation.h"
#include "startup/FusionFeatureWindows.h"
#include "startup/GameCommandLine.h"
#include "startup/GameInformation.h"
#include "startup/GameInformationSession.h"
#include "startup/GameLoginServices.h"
#include "startup/GameServerCommands.h"
#include "startup/GameServerWindows.h"
#include "startup/GarageDetailWindows.h"
#include "startup/GuiFaceIcons.h"
#include "startup/GuiSceneHooks.h"
#include "startup/HomePageFusion.h"
#include "startup/HudBackHudFeatures.h"
#include "startup/HudCharacterNotices.h"
#include "startup/HudEntranceScenes.h"
#include "startup/HudFieldCharacters.h"
#include "startup/HudFieldWeather.h"
#include "startup/HudItemTables.h"
#include "startup/HudOwnCharacter.h"
#include "startup/HudPlatformServices.h"
#include "startup/HudWinningStreakCountView.h"
#include "startup/ItemNotices.h"
#include "startup/ItemPortReceiver.h"
#include "startup/JobAbilityStatus.h"
#include "startup/JobDictionaryNames.h"
#include "startup/JobTableReceiver.h"
#include "startup/LoadingTipsSource.h"
#include "startup/QuestItemModel.h"
#include "startup/QuestOwnCharacter.h"
#include "startup/ResourceManagerPort.h"
#include "startup/RewardEquipmentIcons.h"
#include "startup/SceneChatWindow.h"
#include "startup/SceneFieldCharacters.h"
#include "startup/ShopFieldArrival.h"
#include "startup/ShopMenuOpener.h"
#include "startup/SkitStory.h"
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

// The product code the web pages know this client by.
constexpr const char* kProductCode = "JQV";

std::string withoutTrailingSlash(std::string directory)
{
    while (directory.size() > 1 && directory.back() == '/') {
        directory.pop_back();
    }
    return directory;
}

void seedRandom()
{
    srand48(static_cast<long>(std::time(nullptr)));
    BattleRandom::seed(static_cast<std::uint32_t>(std::time(nullptr)));
}

void initializeLog()
{
    const auto& options = GameInformation::getCmdlineOption();
    log::LogOptions logOptions;
    logOptions.console = options.getText(CommandLineOption::Console);
    logOptions.filterLogLevel = options.getText(CommandLineOption::FilterLogLevel);
    logOptions.temporaryDirectory = application::GetTmpDirectory();
    log::initialize(logOptions);
    log::push(log::System, log::Information, "Vardel System Startup ====================================");
}

void addProductCode()
{
    engine::platform::WebView::setAdditionalUserAgent(kProductCode);
}

void openLuaEngine()
{
    lua_State* pState = engine::lua::LuaEngine::getInstance()->state();
    tolua_gui_open(pState);
    tolua_hostEntry_open(pState);
}

// The loading layer's windows come from their layout files.
void initializeGui()
{
    gui::initialize();
    loading::LoadingLayer::setWindowFactory([](const std::string& layoutFile) -> engine::Node* {
        return gui::WindowFactory::getInstance()->createWindowFromFile(layoutFile, false);
    });
}

void initializeLocalStorage()
{
    LocalStorageUserAccessor::configure(withoutTrailingSlash(application::GetDataDirectory()),
                                        application::GetServiceVersion());
    LocalStorageUserAccessor::initialize();
    // The host selector and every later start read the options instead of finding nothing stored.
    OptionSetting::storeDefaultsOnFirstStart();
}

void initializeLocalizeText()
{
    LocalizeText::initialize();
}

void initializeNetwork()
{
    NetworkManager::getInstance()->initialize();
}

void startInAppPurchase()
{
    billing::InAppPurchase::getInstance()->startup();
}

// The quest model's singletons; the manager installs the network's quest ports.
void initializeQuest()
{
    QuestSrcManager::getInstance().initialize();
    QuestSrcEnchantTable::getInstance().initialize();
    QuestIssueManager::getInstance().initialize();
    QuestHistoryManager::getInstance().initialize();
    QuestManager::getInstance().initialize();
    QuestRecommendManager::initialize();
}

// The own character's record, behind the session's Own port, with the field's weather as the HUD sees it.
void initializeOwn()
{
    OwnManager::initialize();
    FeaturePorts::install<OwnPort>(std::make_unique<OwnManagerPort>());
    FeaturePorts::install<OwnCharacterPort>(std::make_unique<HudOwnCharacter>());
    FeaturePorts::install<FieldWeatherPort>(std::make_unique<HudFieldWeather>());
    FeaturePorts::install<QuestOwnerPort>(std::make_unique<QuestOwnCharacter>());
}

void terminateOwn()
{
    FeaturePorts::install<QuestOwnerPort>(nullptr);
    FeaturePorts::install<FieldWeatherPort>(nullptr);
    FeaturePorts::install<OwnCharacterPort>(nullptr);
    FeaturePorts::install<OwnPort>(nullptr);
    OwnManager::terminate();
}

// The owned item boxes and the item model's answers to the seams below it; they come up before the own
// character, whose status watches the equipped boxes.
void initializeItem()
{
    ItemBoxManager::initialize();
    FeaturePorts::install<EquippedItemStatusPort>(std::make_unique<EquippedItemStatus>());
    FeaturePorts::install<ItemTablesPort>(std::make_unique<HudItemTables>());
    FeaturePorts::install<ItemModelPort>(std::make_unique<QuestItemModel>());
    ImaginaryItemCache::initialize();
    ItemExpTable::initialize();
    ItemDeriveRatioTable::initialize();
    ItemSkillDetailTable::initialize();
    FeaturePorts::install<ItemNoticePort>(std::make_unique<ItemNotices>());
    FeaturePorts::install<ItemPort>(std::make_unique<ItemPortReceiver>());
    FavoriteEquipments::initialize();
    FeaturePorts::install<FavoritePort>(std::make_unique<FavoriteEquipmentsReceiver>());
    FeaturePorts::install<FavoritesPort>(std::make_unique<EquipmentFavoriteList>());
    FeaturePorts::install<PvPSetsPort>(std::make_unique<EquipmentPvPFavoriteList>());
    FeaturePorts::install<EquipmentViewPort>(std::make_unique<EquipmentIconViews>());
    FeaturePorts::install<sns::RewardIconPort>(std::make_unique<RewardEquipmentIcons>());
    FeaturePorts::install<SixthSensePort>(std::make_unique<sixth_sense::SixthSenseNotices>());
    FeaturePorts::install<HomePagePort>(std::make_unique<HomePageFusion>());
    FeaturePorts::install<ItemListSixthSensePort>(std::make_unique<sixth_sense::ItemListSixthSense>());
    FeaturePorts::install<SixthSenseViewPort>(std::make_unique<sixth_sense::SixthSenseRewardViews>());
    FeaturePorts::install<EquipmentSixthSensePort>(std::make_unique<EquipmentSixthSense>());
    JobInfoDictionary::initialize();
    JobAbilitySrcTable::initialize();
    JobAbilityDetailTable::initialize();
    FeaturePorts::install<JobPort>(std::make_unique<JobTableReceiver>());
    FeaturePorts::install<EquipmentJobsPort>(std::make_unique<EquipmentJobs>());
    FeaturePorts::install<JobNamesPort>(std::make_unique<JobDictionaryNames>());
    FeaturePorts::install<JobNamePort>(std::make_unique<JobDictionaryNames>());
    FeaturePorts::install<JobAbilityStatusPort>(std::make_unique<JobAbilityStatus>());
    FeaturePorts::install<JobStatusPort>(std::make_unique<CharacterJobStatus>());
}

void terminateItem()
{
    FeaturePorts::install<JobStatusPort>(nullptr);
    FeaturePorts::install<JobAbilityStatusPort>(nullptr);
    JobAbilityStatusChangeTable::terminate();
    FeaturePorts::install<JobNamesPort>(nullptr);
    FeaturePorts::install<JobNamePort>(nullptr);
    FeaturePorts::install<EquipmentJobsPort>(nullptr);
    FeaturePorts::install<JobPort>(nullptr);
    JobAbilityDetailTable::terminate();
    JobAbilitySrcTable::terminate();
    JobInfoDictionary::terminate();
    FeaturePorts::install<EquipmentSixthSensePort>(nullptr);
    FeaturePorts::install<SixthSenseViewPort>(nullptr);
    FeaturePorts::install<ItemListSixthSensePort>(nullptr);
    FeaturePorts::install<sns::RewardIconPort>(nullptr);
    FeaturePorts::install<EquipmentViewPort>(nullptr);
    FeaturePorts::install<HomePagePort>(nullptr);
    FeaturePorts::install<SixthSensePort>(nullptr);
    FeaturePorts::install<FavoritesPort>(nullptr);
    FeaturePorts::install<PvPSetsPort>(nullptr);
    FeaturePorts::install<FavoritePort>(nullptr);
    FavoriteEquipments::terminate();
    FeaturePorts::install<ItemPort>(nullptr);
    FeaturePorts::install<ItemNoticePort>(nullptr);
    ItemSkillDetailTable::terminate();
    ItemDeriveRatioTable::terminate();
    ItemExpTable::terminate();
    ImaginaryItemCache::terminate();
    FeaturePorts::install<ItemModelPort>(nullptr);
    FeaturePorts::install<ItemTablesPort>(nullptr);
    FeaturePorts::install<EquippedItemStatusPort>(nullptr);
    item::category::CategoryTable::terminate();
    ItemBoxManager::terminate();
}

// The social managers, behind the session's community port, the HUD's and the support page's player
// code and the quest screens' location bonus.
void initializeCommunity()
{
    FriendManager::getInstance()->initialize();
    PartyManager::getInstance()->initialize();
    BlackListMgr::getInstance()->initialize();
    ClanManager::getInstance()->initialize();
    FeaturePorts::install<CommunityPort>(std::make_unique<CommunityReceiver>());
    FeaturePorts::install<HunterIdPort>(std::make_unique<CommunityHunterId>());
    FeaturePorts::install<user_support::PlayerCodePort>(std::make_unique<CommunityPlayerCode>());
    FeaturePorts::install<LocationBonusPort>(std::make_unique<CommunityLocationBonus>());
}

void terminateCommunity()
{
    FeaturePorts::install<LocationBonusPort>(nullptr);
    FeaturePorts::install<user_support::PlayerCodePort>(nullptr);
    FeaturePorts::install<HunterIdPort>(nullptr);
    FeaturePorts::install<CommunityPort>(nullptr);
    ClanManager::getInstance()->terminate();
    BlackListMgr::getInstance()->terminate();
    PartyManager::getInstance()->terminate();
    FriendManager::getInstance()->terminate();
}

void initializeTutorial()
{
    TutorialManager::setPartsFactory(&TutorialPlayerSet::makeParts);
    TutorialManager::initialize();
}

// The layout layers, then the HUD root's manager, the field presentation queue and the notify queue
// that plays through it, which the network's messages and the quest states reach; the HUD's streak
// view also serves the characters' overhead streak counters.
void initializeHud()
{
    LayoutLayers::initialize();
    HUDLayoutManager::initialize();
    FieldEffectController::initialize();
    NotifyPool::initialize();
    NotifyPool::setTaskQueue(&NotifyWindowTask::queue);
    FeaturePorts::install<HudPort>(std::make_unique<HudPortReceiver>());
    FeaturePorts::install<QuestStatePresenterPort>(std::make_unique<QuestStatePresenter>());
    FeaturePorts::install<HudMetricsPort>(std::make_unique<HudMetrics>());
    FeaturePorts::install<WinningStreakCountViewPort>(std::make_unique<HudWinningStreakCountView>());
    FeaturePorts::install<StoryPort>(std::make_unique<SkitStory>());
    FeaturePorts::install<ServerWindowsPort>(std::make_unique<GameServerWindows>());
    TelopBox::initalize();
    FeaturePorts::install<ServerCommandPort>(std::make_unique<GameServerCommands>());
    activity::DailyActivityNotifier::getInstance()->initialize();
    EventRandom::seed(static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                                     std::chrono::system_clock::now().time_since_epoch())
                                                     .count()));
    FeaturePorts::install<FeatureWindowsPort>(std::make_unique<FusionFeatureWindows>());
    WindowOpenReceiver::getInstance()->initialize();
    DepositBonusTable::getInstance()->initialize();
    FeaturePorts::install<BackHudFeaturesPort>(std::make_unique<HudBackHudFeatures>());
    FeaturePorts::install<sns::ReceiptNotifyPort>(std::make_unique<BackHudReceiptNotify>());
    FeaturePorts::install<QuestTaskPort>(std::make_unique<QuestPresentationTasks>());
    FeaturePorts::install<QuestWindowsPort>(std::make_unique<QuestEndScreens>());
}

void terminateHud()
{
    FeaturePorts::install<QuestWindowsPort>(nullptr);
    FeaturePorts::install<QuestTaskPort>(nullptr);
    FeaturePorts::install<sns::ReceiptNotifyPort>(nullptr);
    FeaturePorts::install<BackHudFeaturesPort>(nullptr);
    FeaturePorts::install<FeatureWindowsPort>(nullptr);
    DepositBonusTable::getInstance()->terminate();
    WindowOpenReceiver::getInstance()->terminate();
    FeaturePorts::install<WinningStreakCountViewPort>(nullptr);
    FeaturePorts::install<ServerWindowsPort>(nullptr);
    FeaturePorts::install<StoryPort>(nullptr);
    activity::DailyActivityNotifier::getInstance()->terminate();
    FeaturePorts::install<ServerCommandPort>(nullptr);
    TelopBox::terminate();
    FeaturePorts::install<HudMetricsPort>(nullptr);
    FeaturePorts::install<QuestStatePresenterPort>(nullptr);
    FeaturePorts::install<HudPort>(nullptr);
    FieldEffectController::terminate();
    NotifyPool::setTaskQueue(nullptr);
    NotifyPool::terminate();
    HUDLayoutManager::terminate();
    LayoutLayers::terminate();
}

void initializePushNotification()
{
    FeaturePorts::install<PushNotificationPort>(
        std::make_unique<push_notification::PushNotificationReceiver>());
    push_notification::PushNotification::getInstance()->initialize();
    FeaturePorts::install<PlatformServicesPort>(std::make_unique<HudPlatformServices>());
}

void terminatePushNotification()
{
    FeaturePorts::install<PlatformServicesPort>(nullptr);
    push_notification::PushNotification::getInstance()->terminate();
    FeaturePorts::install<PushNotificationPort>(nullptr);
}

void initializeWarps()
{
    warp::WarpMediator::getInstance().initialize();
}

// The characters' notices, which the presentation queue's level-change task plays.
void initializeCharacterNotices()
{
    character::NoticeManager::getInstance().initialize();
    FeaturePorts::install<CharacterNoticePort>(std::make_unique<HudCharacterNotices>());
}

void terminateCharacterNotices()
{
    FeaturePorts::install<CharacterNoticePort>(nullptr);
    character::NoticeManager::getInstance().terminate();
}

void loadBattleProduction()
{
    battleProduction::BattleProductionBox::initialize(DataTableLoader::kBaseDirectory);
}

void initializeBattleGraphicsSetting()
{
    BattleGraphicsSetting::initialize();
    BattleGraphicsSetting::loadSetting();
}

void terminateQuest()
{
    QuestSrcEnchantTable::getInstance().terminate();
    QuestHistoryManager::getInstance().terminate();
    QuestManager::getInstance().terminate();
    QuestIssueManager::getInstance().terminate();
    QuestSrcManager::getInstance().terminate();
    QuestRecommendManager::terminate();
}

// The garage copy, and the equipment detail window and the garage lists reaching each other through
// it: the detail window's stock count and deposit, and the lists' item details.
void initializeGarage()
{
    garage::GarageManager::initialize();
    FeaturePorts::install<EquipmentDetailGaragePort>(std::make_unique<DetailWindowGarage>());
    FeaturePorts::install<GarageEquipmentDetailPort>(std::make_unique<GarageDetailWindows>());
    FeaturePorts::install<EquipmentListGaragePort>(std::make_unique<EquipmentListGarageMenu>());
}

void terminateGarage()
{
    FeaturePorts::install<EquipmentListGaragePort>(nullptr);
    FeaturePorts::install<GarageEquipmentDetailPort>(nullptr);
    FeaturePorts::install<EquipmentDetailGaragePort>(nullptr);
    garage::GarageManager::terminate();
}

// The fusion coefficients, the option attach and the grow material select stand behind the network's
// fusion port, the item model's campaign seam, the equipment detail window's fusion seam and the
// equipment screens' grow button.
void initializeFusion()
{
    FusionBonusParam::initialize();
    FeaturePorts::install<FusionPort>(std::make_unique<FusionCampaignReceiver>());
    FeaturePorts::install<FusionBonusParamPort>(std::make_unique<FusionBonusParamReader>());
    FeaturePorts::install<EquipmentDetailFusionPort>(std::make_unique<FusionEquipmentDetailLink>());
    FeaturePorts::install<PrefixRetryExtendResultPort>(std::make_unique<PrefixRetryExtendResult>());
    FeaturePorts::install<EquipmentGrowPort>(std::make_unique<FusionGrowMaterialSelectLink>());
}

void terminateFusion()
{
    FeaturePorts::install<EquipmentGrowPort>(nullptr);
    FeaturePorts::install<EquipmentDetailFusionPort>(nullptr);
    FeaturePorts::install<PrefixRetryExtendResultPort>(nullptr);
    FeaturePorts::install<FusionBonusParamPort>(nullptr);
    FeaturePorts::install<FusionPort>(nullptr);
    FusionBonusParam::terminate();
}

} // namespace

const std::vector<StartupAndShutdown::Step>& StartupAndShutdown::startupSteps()
{
    static const std::vector<Step> s_steps{
        {"random", &seedRandom},
        {"application", &application::Initialize},
        {"log", &initializeLog},
        {"productCode", &addProductCode},
        {"synchronizer", &schedule::Synchronizer::initialize},
        {"lua", &openLuaEngine},
        {"keypad", &KeypadEventDispatcher::initialize},
        {"gameTimer", &GameTimer::initialize},
        {"sound", &SoundManager::initialize},
        {"resources", &ResourceManager::initialize},
        {"flashEngine", &flash::Engine::initialize},
        {"flashRenderer", &FlashRenderer::initialize},
        // The avatars' linkage table is filled before any flash document is read: the reader looks its
        // clips' names up in it.
        {"avatarSystem", &Avatar::initSystem},
        {"motionTable", &DataTableLoader::loadMotionTable},
        // The productions name motion types of the motion table, so they load right after it.
        {"battleProduction", &loadBattleProduction},
        {"prefixMatchTable", &DataTableLoader::loadPrefixMatchTable},
        {"gui", &initializeGui},
        {"localStorage", &initializeLocalStorage},
        {"localizeText", &initializeLocalizeText},
        {"network", &initializeNetwork},
        {"inAppPurchase", &startInAppPurchase},
        {"quest", &initializeQuest},
        {"tutorial", &initializeTutorial},
        {"item", &initializeItem},
        {"community", &initializeCommunity},
        {"own", &initializeOwn},
        {"hud", &initializeHud},
        {"warps", &initializeWarps},
        {"pushNotification", &initializePushNotification},
        {"color", &JQVColor::initialize},
        {"textureSetting", &TextureSetting::initialize},
        {"loadingLayer", &loading::LoadingLayer::initialize},
        {"publisherWrapper", &queldaWrapper::Init},
        {"flashMask", &FlashMaskInfoTable::initialize},
        {"intentMaker", &IntentMaker::initialize},
        {"characterNotices", &initializeCharacterNotices},
        // The loading tips come after the notice pool; the server's first list fills them.
        {"tipsPool", &TipsPool::initialize},
        {"battleGraphicsSetting", &initializeBattleGraphicsSetting},
        // The gacha requests stand behind the network's gacha port; the box list table follows them,
        // since it listens to their draw results.
        {"gachaRpcOperation", &GachaRpcOperation::initialize},
        {"boxGachaItemGroupListTable", &BoxGachaItemGroupListTable::initialize},
        // The two garage copies stand behind the network's garage ports.
        {"garageManager", &initializeGarage},
        {"accomplishedItemGarage", &accomplished_item_garage::initialize},
        {"fusionBonusParam", &initializeFusion},
    };
    return s_steps;
}

void StartupAndShutdown::startup()
{
    FeaturePorts::install<GameSessionPort>(std::make_unique<GameInformationSession>());
    FeaturePorts::install<CommandLinePort>(std::make_unique<GameCommandLine>());
    FeaturePorts::install<webapi::BaseUrlSource>(std::make_unique<HostBaseUrlSource>());
    FeaturePorts::install<ResourcePort>(std::make_unique<ResourceManagerPort>());
    GuiSceneHooks::install();
    FeaturePorts::install<PlatformPort>(std::make_unique<PlatformServicePort>());
    FeaturePorts::install<LoginServices>(std::make_unique<GameLoginServices>());
    FeaturePorts::install<LoginPort>(std::make_unique<login::NetworkLoginPort>());
    FeaturePorts::install<FieldPort>(std::make_unique<FieldReceiver>());
    FeaturePorts::install<FieldSceneCharactersPort>(std::make_unique<SceneFieldCharacters>());
    FeaturePorts::install<FieldCharactersPort>(std::make_unique<HudFieldCharacters>());
    FeaturePorts::install<SnsRewardPort>(std::make_unique<sns::SnsRewardReceiver>());
    GameInformation::setHostSelectorCreator([] { return ReleaseScene_HostSelector::create(); });
    FeaturePorts::install<HandOverBoardPort>(std::make_unique<EntranceHandOverBoards>());
    FeaturePorts::install<EntranceScenesPort>(std::make_unique<HudEntranceScenes>());
    BattleLinks::install();
    FeaturePorts::install<FieldArrivalPort>(std::make_unique<ShopFieldArrival>());
    FeaturePorts::install<FaceIconPort>(std::make_unique<GuiFaceIcons>());
    FeaturePorts::install<QuestNavigationPort>(std::make_unique<FieldQuestNavigation>());
    FeaturePorts::install<EntrancePort>(std::make_unique<EntranceTipsReceiver>());
    FeaturePorts::install<LoadingTipsPort>(std::make_unique<LoadingTipsSource>());
    FeaturePorts::install<AccountLoginScenePort>(std::make_unique<EntranceAccountLoginScene>());
    FeaturePorts::install<EntranceGamePort>(std::make_unique<EntranceGameSession>());
    FeaturePorts::install<ChatPort>(std::make_unique<ChatNetworkReceiver>());
    FeaturePorts::install<ChatCommunityPort>(std::make_unique<ChatCommunity>());
    FeaturePorts::install<ChatOwnVersusPort>(std::make_unique<ChatOwnVersus>());
    FeaturePorts::install<StampPort>(std::make_unique<ChatStampReceiver>());
    FeaturePorts::install<ChatWindowPort>(std::make_unique<ChatWindowStamps>());
    FeaturePorts::install<SceneChatWindowPort>(std::make_unique<SceneChatWindow>());
    FeaturePorts::install<BattleChatWindowPort>(std::make_unique<BattleChatWindow>());
    FeaturePorts::install<ShopMenuPort>(std::make_unique<ShopMenuOpener>());
    for (const Step& step : startupSteps()) {
        step.run();
    }
}

void StartupAndShutdown::shutdown()
{
    SceneManager::terminate();
    terminateFusion();
    accomplished_item_garage::terminate();
    terminateGarage();
    BoxGachaItemGroupListTable::terminate();
    GachaRpcOperation::terminate();
    TipsPool::terminate();
    terminateCharacterNotices();
    IntentMaker::terminate();
    FlashMaskInfoTable::terminate();
    queldaWrapper::Terminate();
    TextureSetting::terminate();
    JQVColor::terminate();
    terminatePushNotification();
    warp::WarpMediator::getInstance().terminate();
    location::LocationManager::terminate();
    loading::LoadingLayer::terminate();
    loading::LoadingLayer::setWindowFactory(nullptr);
    billing::InAppPurchase::destroyInstance();
    NetworkManager::getInstance()->terminate();
    GameInformation::terminate();
    SceneManager::unregisterKeypadEventListener();
    terminateHud();
    terminateOwn();
    terminateCommunity();
    terminateItem();
    TutorialManager::terminate();
    terminateQuest();
    gui::WindowManager::unregisterKeypadEventListener();
    gui::terminate();
    GuiSceneHooks::uninstall();
    BattleGraphicsSetting::terminate();
    battleProduction::BattleProductionBox::terminate();
    DataTableLoader::terminate();
    FlashRenderer::terminate();
    ResourceManager::terminate();
    Avatar::termSystem();
    SoundManager::terminate();
    GameTimer::terminate();
    LocalStorageUserAccessor::terminate();
    KeypadEventDispatcher::terminate();
    schedule::Synchronizer::terminate();
    LocalizeText::terminate();
    utility::ReleaseObjectPool::clear();
    flash::Engine::terminate();
    log::push(log::System, log::Information, "Vardel System shutdown");
    log::terminate();
    FeaturePorts::install<GameSessionPort>(nullptr);
    FeaturePorts::install<CommandLinePort>(nullptr);
    FeaturePorts::install<webapi::BaseUrlSource>(nullptr);
    FeaturePorts::install<ResourcePort>(nullptr);
    FeaturePorts::install<PlatformPort>(nullptr);
    FeaturePorts::install<LoginServices>(nullptr);
    FeaturePorts::install<LoginPort>(nullptr);
    FeaturePorts::install<FieldPort>(nullptr);
    FeaturePorts::install<FieldSceneCharactersPort>(nullptr);
    FeaturePorts::install<FieldCharactersPort>(nullptr);
    FeaturePorts::install<SnsRewardPort>(nullptr);
    FeaturePorts::install<HandOverBoardPort>(nullptr);
    FeaturePorts::install<EntranceScenesPort>(nullptr);
    BattleLinks::uninstall();
    FeaturePorts::install<FieldArrivalPort>(nullptr);
    FeaturePorts::install<FaceIconPort>(nullptr);
    FeaturePorts::install<QuestNavigationPort>(nullptr);
    FeaturePorts::install<EntrancePort>(nullptr);
    FeaturePorts::install<LoadingTipsPort>(nullptr);
    FeaturePorts::install<AccountLoginScenePort>(nullptr);
    FeaturePorts::install<EntranceGamePort>(nullptr);
    FeaturePorts::install<ChatPort>(nullptr);
    FeaturePorts::install<ChatCommunityPort>(nullptr);
    FeaturePorts::install<ChatOwnVersusPort>(nullptr);
    FeaturePorts::install<StampPort>(nullptr);
    FeaturePorts::install<ChatWindowPort>(nullptr);
    FeaturePorts::install<SceneChatWindowPort>(nullptr);
    FeaturePorts::install<BattleChatWindowPort>(nullptr);
    FeaturePorts::install<ShopMenuPort>(nullptr);
}

} // namespace jqv
