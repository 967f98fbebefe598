// Arbitrary bytes as a sequence of steps, each a received message of the game protocol through the
// dispatcher into the game's real session or frames, in a game started as the device starts it (the
// start-up's adapters behind every port, the battle links among them), logged in to a scripted game
// server that answers nothing and entered by a logged-in own character. A warp to any address reaches a
// second scripted server through the loopback table, so the run stays on the machine. Above the game, the
// equipment detail and skill detail windows, the equipment list in sell mode, the sell confirmation, the
// equipment select screen's armour and auxiliary pages over a data set of a listening working inventory,
// the option re-roll window with its result selection and the option list, the grow and extend base
// selects and material selects over an owned base item, and the PvP favourite list over the PvP set table
// are open over fixture layouts, and the equipment select screen is kept inside its commit sequence.
#include "../../game/tests/startup/StartupFixture.h"
#include "DispatchSteps.h"
#include "LoopbackTable.h"

#include "base/object/CCMakeShared.h"
#include "base/utility/ReleaseObjectPool.h"
#include "battle/BattleSystem.h"
#include "game/tests/garage/gui/StockCountLayout.h"
#include "game/tests/item_change/ChangeLayouts.h"
#include "game/tests/item_favorite/pvp/PvPFavoriteLayouts.h"
#include "game/tests/item_fusion/FusionLayouts.h"
#include "game/tests/item_fusion/extend/ExtendLayouts.h"
#include "game/tests/item_fusion/grow/BaseSelectLayout.h"
#include "game/tests/item_fusion/grow/GrowMaterialLayout.h"
#include "game/tests/item_gui/detail/DetailLayouts.h"
#include "game/tests/item_option/OptionLayouts.h"
#include "game/tests/item_select/SelectLayouts.h"
#include "game/tests/resource/ResourceFixtures.h"
#include "garage/gui/GarageStockCountView.h"
#include "gui/WindowManager.h"
#include "item/EquipmentBuilder.h"
#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "item/ItemInfoDevideSendParam.h"
#include "item/ItemPassiveSkillEnhancementStatusCalculator.h"
#include "item/ItemReturnStatusCalculator.h"
#include "item/ItemSrcOne.h"
#include "item/WorkingItemInventory.h"
#include "item/category/CategoryTable.h"
#include "item/pvp/PvPEquipmentSet.h"
#include "item/pvp/PvPEquipmentSetDataTable.h"
#include "item_change/ChangeEquipment.h"
#include "item_change/ListEquipment.h"
#include "item_change/SellEquipmentConfirm.h"
#include "item_favorite/pvp/PvPFavoriteListRecordView.h"
#include "item_favorite/pvp/PvPFavoriteListView.h"
#include "item_fusion/extend/FusionExtendBaseSelect.h"
#include "item_fusion/extend/FusionExtendMaterialSelect.h"
#include "item_fusion/grow/FusionGrowBaseSelect.h"
#include "item_fusion/grow/FusionGrowMaterialSelect.h"
#include "item_gui/EquipmentSkillDetailWindow.h"
#include "item_gui/EquipmentSkillList.h"
#include "item_gui/detail/EquipmentDetailWindow.h"
#include "item_option/EquipmentPreficRetryResultSelect.h"
#include "item_option/EquipmentPrefixList.h"
#include "item_option/EquipmentPrefixRetry.h"
#include "item_option/EquipmentPrefixSkillArea.h"
#include "item_option/EquipmentPrefixSkillRecord.h"
#include "item_select/AllStatusPanelImpl.h"
#include "item_select/AvatarStatusPanelImpl.h"
#include "item_select/SelectArmorPage.h"
#include "item_select/SelectAuxiliaryPage.h"
#include "item_select/SelectEquipment.h"
#include "item_select/SkillListImpl.h"
#include "item_select/StatusWindow.h"
#include "network/NetworkManager.h"
#include "network/NetworkSession.h"
#include "network/port/OwnPort.h"
#include "startup/GameInformation.h"
#include "startup/StartupAndShutdown.h"
#include "system/scene/SceneManager.h"

#include "engine/files/FileUtils.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Transport.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/PictureFiles.h"
#include "fuzz/support/ReceivedProcedure.h"
#include "fuzz/support/SleeplessMainThreadClock.h"
#include "testing/files/TemporaryDirectory.h"
#include "testing/peer/ScriptedPeer.h"

#include "corelib/foundation/TimeUtil.h"
#include "corelib/net/AddressResolver.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// The select screen's armour and auxiliary pages over a normal data set of the working inventory;
// both refresh after every message, as the screen does when the boxes change under it.
class SelectPages {
public:
    SelectPages(jqv::gui::Component* pParent, const std::shared_ptr<jqv::WorkingItemInventory>& pInventory)
        : m_pSet(jqv::EquipmentBuilder::createDataSet(jqv::EquipmentBuilder::DataSetCategory::kNormal,
                                                      pInventory, nullptr, nullptr, 3)),
          m_pArmor(jqv::SelectArmorPage::create(
              pParent, engine::Size(720, 1280), m_pSet,
              std::make_shared<jqv::item::PvPEquipmentSet>(jqv::item::PvPEquipmentSetDataTable::getInstance(),
                                                           jqv::item::PvPEquipmentSetDataID{0}))),
          m_pAuxiliary(jqv::SelectAuxiliaryPage::create(pParent, engine::Size(720, 1280), m_pSet,
                                                        [](jqv::gui::EventArgs*) {}))
    {
        // A run without the pages would not test what it says.
        if (!m_pArmor || !m_pAuxiliary) {
            std::abort();
        }
        m_pAuxiliary->onEnter();
    }

    void refresh()
    {
        m_pArmor->refresh();
        m_pAuxiliary->refresh(false);
    }

    const std::shared_ptr<jqv::EquipmentBuilder::DataSet>& dataSet() const { return m_pSet; }

private:
    std::shared_ptr<jqv::EquipmentBuilder::DataSet> m_pSet;
    engine::RefPtr<jqv::SelectArmorPage> m_pArmor;
    engine::RefPtr<jqv::SelectAuxiliaryPage> m_pAuxiliary;
};

// The re-roll window of the first item, its result selection awaiting the option skills' details,
// and the option list; their answers (events 69 to 73) and the skill details come in any order.
void openOptionWindows(const std::vector<std::shared_ptr<jqv::ItemOne>>& items)
{
    for (const std::shared_ptr<jqv::ItemOne>& pItem : items) {
        jqv::CoreSkill skill;
        skill.skillID = pItem->nativeSkills.front().skillID;
        skill.level = 1;
        pItem->coreInfo.skills = {skill};
        pItem->availableLotcoreCount = 2;
    }
    jqv::EquipmentPrefixRetry::Parameter retry;
    retry.item = items[0];
    retry.callback = [](const jqv::ItemOne&) {};
    jqv::EquipmentPrefixRetry::createOrOpen(retry);
    jqv::EquipmentPreficRetryResultSelect::createOrOpen(
        jqv::EquipmentPreficRetryResultSelect::Parameter(items[0], items[1], nullptr, nullptr, nullptr));
    jqv::EquipmentPrefixList::createOrOpen(jqv::EquipmentPrefixList::Parameter{1002011U});
}

const engine::Rect kWindowRect(0.0F, 0.0F, 720.0F, 1104.0F);
constexpr jqv::uidItemUID kGrowBase = 31;
constexpr jqv::uidItemUID kGrowMaterial = 32;

// The grow and extend selects' layouts with their panels and pictures, and the PvP favourite list's
// layouts.
void addFusionAndPvPFiles(resourcetest::StorageContents& package, const std::string& png)
{
    package.file(jqv::FusionGrowBaseSelect::kLayoutFile, growtest::baseSelectLayout());
    package.file(jqv::FusionGrowMaterialSelect::kLayoutFile, growtest::materialSelect());
    package.file("gui/fusion/grow/guiFusionGrowExpGauge.lua", fusiontest::gauge());
    package.file("gui/fusion/grow/guiFusionGrowBaseItem.lua", fusiontest::growBaseItem());
    package.file("gui/fusion/grow/guiFusionGrowConfirm.lua", fusiontest::growConfirm());
    package.file("gui/fusion/guiFusionConfirmationRarity.lua", fusiontest::confirmRarity());
    package.file("gui/fusion/guiFusionStatusView.lua", fusiontest::statusView());
    package.file("gui/fusion/grow/guiFusionGrowResultExpGauge.lua", fusiontest::resultGauge());
    package.file("gui/fusion/grow/guiFusionGrowResultSkillFrame.lua", fusiontest::resultSkillFrame());
    package.file("gui/fusion/grow/guiFusionGrowResult.lua", fusiontest::growResult());
    package.file(jqv::FusionExtendBaseSelect::kLayoutFile, growtest::baseSelectLayout());
    package.file(jqv::FusionExtendMaterialSelect::kLayoutFile, extendtest::materialSelect());
    package.file("gui/fusion/extend/guiFusionExtendBaseItem.lua", fusiontest::extendBaseItem());
    package.file("gui/fusion/extend/guiFusionExtendSampleItem.lua", fusiontest::sampleItem());
    package.file("gui/fusion/extend/guiFusionExtendResult.lua", fusiontest::extendResult());
    package.file("gui/common_base/dropdown/DropDownList.lua",
                 fusiontest::Layout::script(fusiontest::Layout().sized("kGUI_Group", "root", 640, 900)));
    for (const std::string& path : fusiontest::backgrounds()) {
        package.file(path, png);
    }
    for (const char* mode : {"01", "03", "04", "05"}) {
        package.file(std::string("gui/Equipment/soubi_cange_name") + mode + ".png", png);
    }
    package.file("gui/fusion/gousei03_popup_sozaidodai.png", png);
    package.file("gui/fusion/grow/gousei04_popup_skill.png", png);
    package.file(jqv::PvPFavoriteListView::kLayoutFile, pvpfavoritetest::listLayout());
    package.file(jqv::PvPFavoriteListRecordView::kLayoutFile, pvpfavoritetest::recordLayout());
}

std::shared_ptr<jqv::ItemOne> ownedItem(jqv::uidItemUID uid, jqv::item::category::ID category)
{
    auto pSrc = std::make_shared<jqv::ItemSrcOne>();
    pSrc->id = jqv::MultiID(1003000U + uid);
    pSrc->category = category;
    pSrc->rarity = 2;
    pSrc->equipRegion = 9;
    pSrc->job = 1;
    auto pItem = std::make_shared<jqv::ItemOne>(pSrc);
    pItem->itemUID = uid;
    pItem->stackCount = 1;
    pItem->level = 12;
    pItem->levelCap = 50;
    pItem->availableForFusionTarget = true;
    return pItem;
}

// The grow and extend base selects and, over an owned weapon as base, the grow and extend material
// selects, which the fusion answers (events 14 and 69 to 71) reach; and the PvP favourite list over the set
// table, which the PvP answers (events 17 and 18) reach.
void openFusionAndPvPWindows(engine::testing::Harness& harness,
                             const std::shared_ptr<jqv::WorkingItemInventory>& pInventory,
                             const std::shared_ptr<jqv::EquipmentBuilder::DataSet>& pSet)
{
    jqv::item::category::CategoryTable::readJson(fusiontest::kCategories);
    jqv::item::category::CategoryTable::disposeCallbacks(jqv::item::category::Ready);
    jqv::ItemBoxManager::receiveItemBoxInfo(1, {jqv::ITEM_BOX_TYPE_INVENTORY, jqv::ITEM_BOX_TYPE_WEAPON});
    std::vector<std::shared_ptr<jqv::ItemOne>> owned = {ownedItem(kGrowBase, 101),
                                                        ownedItem(kGrowMaterial, 902)};
    jqv::ItemBoxManager::getItemBox(jqv::ITEM_BOX_TYPE_INVENTORY)->receiveInfo(std::move(owned));
    jqv::gui::WindowManager::createWindow<jqv::FusionGrowBaseSelect>(nullptr, kWindowRect);
    jqv::FusionGrowMaterialSelect::createOrOpen(kWindowRect, kGrowBase, pInventory);
    jqv::gui::WindowManager::createWindow<jqv::FusionExtendBaseSelect>(nullptr, kWindowRect);
    jqv::FusionExtendMaterialSelect::createOrOpen(
        kWindowRect, pInventory, kGrowBase,
        std::make_shared<jqv::ItemPassiveSkillEnhancementStatusCalculator>());
    jqv::PvPFavoriteListView::createOrOpen(jqv::PvPFavoriteListView::CreateParam{
        kWindowRect, pSet, [](const std::shared_ptr<jqv::item::PvPEquipmentSet>&) {}});
    harness.step(3);
    // A run without the windows would not test what it says.
    if (!jqv::gui::WindowManager::searchWindow<jqv::FusionGrowBaseSelect>() ||
        !jqv::gui::WindowManager::searchWindow<jqv::FusionGrowMaterialSelect>() ||
        !jqv::gui::WindowManager::searchWindow<jqv::FusionExtendBaseSelect>() ||
        !jqv::gui::WindowManager::searchWindow<jqv::FusionExtendMaterialSelect>() ||
        !jqv::gui::WindowManager::searchWindow<jqv::PvPFavoriteListView>()) {
        std::abort();
    }
}

// The select screen's layouts, its status window's and the texts its commit shows.
void addSelectScreenFiles(resourcetest::StorageContents& package)
{
    package.file(jqv::SelectArmorPage::kLayoutFile, selecttest::armorLayout());
    package.file(jqv::SelectAuxiliaryPage::kLayoutFile, selecttest::auxiliaryLayout());
    package.file("gui/Equipment/equipment_select.lua", selecttest::selectLayout());
    package.file("gui/Equipment/equipment_select_job.lua", selecttest::jobLayout());
    package.file("gui/Equipment/equipment_select_shape.lua", selecttest::shapeLayout());
    package.file("gui/Equipment/equipment_exp_gauge.lua", selecttest::gaugeLayout());
    package.file(jqv::StatusWindow::kLayoutFile, statustest::statusLayout());
    package.file(jqv::AllStatusPanelImpl::kLayoutFile, statustest::allStatusLayout());
    package.file(jqv::AvatarStatusPanelImpl::kLayoutFile, statustest::avatarStatusLayout("ordinary"));
    package.file(jqv::AvatarStatusPanelImpl::kPvPLayoutFile, statustest::avatarStatusLayout("pvp"));
    package.file(jqv::SkillListImpl::kLayoutFile, statustest::skillListLayout());
    package.file(jqv::EquipmentSkillList::kRowLayoutFile, statustest::skillRowLayout());
    package.file("json_resource/equipment_texts.json",
                 std::string(R"({"equipment_texts": )") + selecttest::kSelectTexts + "}");
}

// The equipment select screen held inside its commit sequence. The requests go out to the login server,
// which answers nothing, so every answer is the fuzzer's. Once the chain has ended the screen gets
// another change and is asked to close again; once it has closed, a new one opens over restocked boxes.
class CommitUnderway {
public:
    static constexpr jqv::uidItemUID kWeapon = 41;
    static constexpr jqv::uidItemUID kSpare = 42;
    static constexpr std::uint64_t kOwner = 1;

    CommitUnderway()
    {
        // A first screen made and taken down touches the ports its exit reaches, so that they are
        // made before the exit handler that takes the last screen down, and outlive it.
        open();
        if (const auto pScreen = jqv::gui::WindowManager::searchWindow<jqv::SelectEquipment>()) {
            jqv::gui::WindowManager::removeWindow(pScreen);
        } else {
            std::abort();
        }
    }

    void next()
    {
        const std::shared_ptr<jqv::SelectEquipment> pScreen =
            jqv::gui::WindowManager::searchWindow<jqv::SelectEquipment>();
        if (!pScreen) {
            open();
            return;
        }
        if (pScreen->getState() != jqv::SelectEquipment::State::Select ||
            pScreen->getSyncStatus() == jqv::SelectEquipment::kSyncRunning) {
            return;
        }
        change(*pScreen);
        jqv::gui::WindowManager::closeWindow(pScreen);
    }

private:
    // The eight boxes complete, a weapon in slot 0 and a spare in the inventory.
    static void restock()
    {
        for (const jqv::e_ItemBoxType type : jqv::s_equipCheckBoxTypes) {
            if (!jqv::ItemBoxManager::containsItemBox(type)) {
                jqv::ItemBoxManager::receiveItemBoxInfo(kOwner, {type});
            }
            jqv::ItemBoxManager::receiveItemBoxCapacity(type, 10, 10);
        }
        jqv::ItemBoxManager::receiveItemInfo(kOwner, jqv::ITEM_BOX_TYPE_WEAPON, {ownedItem(kWeapon, 101)});
        jqv::ItemBoxManager::receiveItemInfo(kOwner, jqv::ITEM_BOX_TYPE_INVENTORY, {ownedItem(kSpare, 101)});
        jqv::ItemBoxManager::receiveLoadWeaponOrder({kWeapon, 0, 0, 0, 0});
        for (const jqv::e_ItemBoxType type : jqv::s_equipCheckBoxTypes) {
            jqv::ItemBoxManager::receiveDevideSendInfo(kOwner, type, jqv::ItemInfoDevideSendParam::kEnd);
        }
    }

    static void open()
    {
        restock();
        if (auto pScreen = jqv::cc_make_shared(jqv::SelectEquipment::create(kWindowRect))) {
            jqv::gui::WindowManager::addWindow(pScreen);
        }
    }

    // Alternately the spare into weapon slot 1 and a protect toggle of slot 0's weapon.
    void change(jqv::SelectEquipment& screen)
    {
        ++m_changes;
        if (m_changes % 2 == 0) {
            auto pEvent = jqv::cc_make_shared(jqv::EquipmentDetailWindow::Event::create());
            pEvent->itemUID = kWeapon;
            pEvent->isProtected = m_changes % 4 == 0;
            screen.onCloseDetailWindow(pEvent.get());
            return;
        }
        auto pEvent = jqv::cc_make_shared(jqv::ChangeEquipment::Event::create());
        pEvent->boxCategory = jqv::ChangeEquipment::kBoxCategoryWeapon;
        pEvent->slot = 1;
        pEvent->result = jqv::ChangeEquipment::kResultChosen;
        pEvent->chosenUID = kSpare;
        screen.changeState(jqv::SelectEquipment::State::ChangeEquipment);
        screen.onCloseChangeEquipment(pEvent.get());
    }

    unsigned m_changes = 0;
};

std::vector<std::uint8_t> pngBytes()
{
    const std::vector<std::uint8_t> pixels(4 * 4 * 4, 200);
    return engine::testing::encodePng(4, 4, pixels);
}

// The windows' layouts and pictures and the texts the select screen's commit shows.
void writePackage(const testkit::TemporaryDirectory& directory)
{
    resourcetest::StorageContents package;
    package.file("gui/Equipment/equipment_detail.lua", detailtest::detailLayout());
    package.file("gui/Equipment/equipment_skill_detail.lua", detailtest::skillDetailLayout());
    package.file("gui/Equipment/equipment_skill_detail_row.lua", detailtest::skillDetailRowLayout());
    const std::vector<std::uint8_t> pngPixels = pngBytes();
    const std::string png(pngPixels.begin(), pngPixels.end());
    for (const std::string& path : detailtest::codePictures()) {
        package.file(path, png);
    }
    package.file("gui/Equipment/equipment_icon.lua", detailtest::iconLayout());
    package.file(jqv::garage::GarageStockCountView::kLayoutFile, garagetest::stockCountLayout(true));
    package.file(jqv::ListEquipment::kLayoutFile, changetest::listLayout());
    package.file(jqv::SellEquipmentConfirm::kLayoutFile, changetest::sellConfirmLayout());
    addSelectScreenFiles(package);
    for (const std::string& path : changetest::codePictures()) {
        package.file(path, png);
    }
    package.file(jqv::EquipmentPrefixStatusArea::kLayoutFile, optiontest::statusLayout());
    package.file(jqv::EquipmentPrefixSkillRecord::kLayoutFile, optiontest::skillRecordLayout());
    package.file(jqv::EquipmentPreficRetryResultSelect::kLayoutFile, optiontest::resultLayout());
    package.file(jqv::EquipmentPrefixList::kLayoutFile, optiontest::listLayout());
    package.file(jqv::EquipmentPrefixRetry::kLayoutFile, optiontest::retryLayout());
    package.file(jqv::EquipmentPrefixSkillArea::kHeaderPicture, png);
    addFusionAndPvPFiles(package, png);
    package.writeTo(directory, "", "");
}

// The detail window comparing two owned items with skills, the skill detail window over both, the
// equipment list in sell mode, the sell confirmation and the option windows.
jqv::gui::Component* openDetailWindows(engine::testing::Harness& harness)
{
    jqv::gui::Component* pRoot = jqv::gui::Component::create();
    // Kept from the screen: the messages reach the windows, not their drawing, which would be most
    // of a frame's cost.
    pRoot->setVisible(false);
    harness.scene().addChild(pRoot);
    jqv::gui::WindowManager::linkToRender(jqv::cc_make_shared(pRoot));
    std::vector<std::shared_ptr<jqv::ItemOne>> items;
    for (const std::uint32_t uid : {11U, 22U}) {
        auto pItem = std::make_shared<jqv::ItemOne>(std::make_shared<jqv::ItemSrcOne>());
        pItem->itemUID = uid;
        pItem->src->id = jqv::MultiID(1002000U + uid);
        jqv::SkillOne skill;
        skill.skillID = jqv::MultiID(500U + uid);
        skill.name = "skill";
        pItem->nativeSkills = {skill};
        items.push_back(pItem);
    }
    jqv::EquipmentDetailWindow::Parameter parameter;
    parameter.before = jqv::EquipmentDetailWindow::ItemData(items[0]);
    parameter.after = jqv::EquipmentDetailWindow::ItemData(items[1]);
    parameter.calculator = std::make_shared<jqv::ItemPassiveSkillEnhancementStatusCalculator>();
    jqv::EquipmentDetailWindow::createOrOpen(
        false, jqv::cc_make_shared(jqv::EquipmentDetailWindow::Event::create()), parameter, nullptr);
    jqv::EquipmentSkillDetailWindow::createOrOpen(items[0]->nativeSkills, false, nullptr,
                                                  items[1]->nativeSkills);
    jqv::gui::WindowManager::createWindow<jqv::ListEquipment>(nullptr, kWindowRect);
    jqv::SellEquipmentConfirm::CreateParam sale;
    sale.rect = kWindowRect;
    sale.itemUIDs = {11U, 22U};
    jqv::SellEquipmentConfirm::createOrOpen(sale);
    openOptionWindows(items);
    harness.step(3);
    // A run without the windows would not test what it says.
    const std::shared_ptr<jqv::ListEquipment> pList =
        jqv::gui::WindowManager::searchWindow<jqv::ListEquipment>();
    if (!pList || !jqv::gui::WindowManager::searchWindow<jqv::EquipmentDetailWindow>() ||
        !jqv::gui::WindowManager::searchWindow<jqv::EquipmentSkillDetailWindow>() ||
        !jqv::gui::WindowManager::searchWindow<jqv::SellEquipmentConfirm>() ||
        !jqv::gui::WindowManager::searchWindow<jqv::EquipmentPrefixRetry>() ||
        !jqv::gui::WindowManager::searchWindow<jqv::EquipmentPreficRetryResultSelect>() ||
        !jqv::gui::WindowManager::searchWindow<jqv::EquipmentPrefixList>()) {
        std::abort();
    }
    pList->changeState(jqv::ListEquipment::kStateSell, true);
    return pRoot;
}

constexpr std::uint64_t kOwnCharacter = 0x0000000700000008ULL;
// An input's frames, so that no input runs for long.
constexpr int kMostFramesPerInput = 64;

// The web as from a device without a connection: every request fails at once and nothing of it is
// kept, so that what a message asks of the web neither leaves the machine nor stays behind.
class OfflineWeb : public engine::net::Transport {
public:
    void perform(engine::net::HttpExchange, Done done) override
    {
        if (!m_stopped) {
            done(engine::net::HttpResponse(false, engine::net::HttpResponse::kStatusNoAnswer, {}, "offline"));
        }
    }
    void stop() override { m_stopped = true; }

private:
    bool m_stopped = false;
};

// The game as a device runs it once a character has entered: started with the start-up's adapters, the
// login server and the warp server behind the loopback table, the own character logged in and the game
// begun, with the windows above open.
class Stage {
public:
    Stage()
    {
        tavol::foundation::TimeUtil::setTimeSource(&m_clock);
        writePackage(m_package);
        engine::FileUtils::getInstance().setPackageRoot(m_package.path());
        m_pJava = installJavaSide(m_harness);
        jqv::StartupAndShutdown::startup();
        // Refusals of fuzzed messages would fill the run's output.
        engine::setLogSink([](const std::string&) {});
        engine::net::HttpClient::getInstance()->setTransport(std::make_unique<OfflineWeb>());
        jqv::SceneManager::initialize(&m_harness.scene());
        tavol::AddressResolver::install(&m_addresses);
        logIn();
        jqv::FeaturePorts::get<jqv::OwnPort>().setLoginCUID(kOwnCharacter);
        jqv::GameInformation::initializeForPreBeginGame();
        jqv::GameInformation::beginGame();
        m_pInventory = std::make_shared<jqv::WorkingItemInventory>(
            std::make_shared<jqv::ItemReturnStatusCalculator>(), true);
        m_pPages = std::make_unique<SelectPages>(openDetailWindows(m_harness), m_pInventory);
        openFusionAndPvPWindows(m_harness, m_pInventory, m_pPages->dataSet());
        m_pCommit = std::make_unique<CommitUnderway>();
    }

    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    engine::testing::Harness& harness() { return m_harness; }
    jqv::NetworkSession& session() { return m_session; }

    // What every input finds: the select screen moved on and the PvP sets asked for again.
    void prepareInput()
    {
        m_pCommit->next();
        jqv::item::PvPEquipmentSetDataTable::getInstance()->loadFromServer();
    }

    // A battle the input began ends with it, as the battle scene's end ends it, so that the next
    // input starts from the field and what the battle made is freed.
    void endInput()
    {
        m_pPages->refresh();
        m_harness.step();
        if (jqv::BattleSystem::isInitialized()) {
            jqv::BattleSystem::deleteBout();
            jqv::BattleSystem::terminate();
            m_harness.step();
            jqv::utility::ReleaseObjectPool::clear();
        }
    }

private:
    void logIn()
    {
        const std::shared_ptr<jqv::NetworkManager> pNetwork = jqv::NetworkManager::getInstance();
        // A run whose requests cannot go out would not test what it says.
        if (!pNetwork->accountLogin("127.0.0.1", m_login.port(), "A1", "S1") ||
            !m_harness.runUntil([] { return jqv::NetworkManager::getGmCl() != nullptr; }, 6000)) {
            std::abort();
        }
    }

    SleeplessMainThreadClock m_clock{tavol::foundation::TimeUtil::getElapsedTime()};
    engine::testing::Harness m_harness;
    testkit::TemporaryDirectory m_package{"fuzz-dispatch-package"};
    std::shared_ptr<standin::DesktopJavaSide> m_pJava;
    testkit::ScriptedPeer m_login;
    testkit::ScriptedPeer m_warp;
    LoopbackTable m_addresses{m_login.port(), m_warp.port()};
    jqv::NetworkSession m_session{nullptr};
    std::shared_ptr<jqv::WorkingItemInventory> m_pInventory;
    std::unique_ptr<SelectPages> m_pPages;
    std::unique_ptr<CommitUnderway> m_pCommit;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t size)
{
    // The run ends as the process does on a device, without the offered shut-down: statics made by
    // the inputs go before any exit handler of the first input could take the game down.
    static Stage* s_pStage = new Stage;
    s_pStage->prepareInput();
    std::size_t at = 0;
    dispatchsteps::Step step;
    int framesLeft = kMostFramesPerInput;
    while (dispatchsteps::next(pData, size, at, step)) {
        if (step.kind == dispatchsteps::Kind::Frames) {
            const int frames = std::min(step.frames(), framesLeft);
            s_pStage->harness().step(frames);
            framesLeft -= frames;
        } else {
            fuzzsupport::dispatch(s_pStage->session(), step.pBody, step.length);
        }
    }
    s_pStage->endInput();
    return 0;
}
