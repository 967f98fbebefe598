#include "ModelRecords.h"
#include "SixthSenseNetworkFixture.h"
#include "ui/layout/SixthSensePageFixture.h"

#include "sixth_sense/ChangeEquippedRequest.h"
#include "sixth_sense/GroupList.h"
#include "sixth_sense/ItemSet.h"
#include "sixth_sense/List.h"
#include "sixth_sense/ui/layout/DropDownListLayout.h"
#include "sixth_sense/ui/layout/DropDownListLayoutImpl.h"
#include "sixth_sense/ui/layout/GroupListViewItemLayout.h"
#include "sixth_sense/ui/layout/ListViewItemLayout.h"

#include "gui/DropDownList.h"
#include "gui/Gui.h"
#include "gui/WindowManager.h"
#include "gui/lua/GuiLuaSupport.h"
#include "system/input/KeypadEventDispatcher.h"
#include "system/localize/LocalizeText.h"
#include "system/object/CCMakeShared.h"

#include "engine/lua/LuaEngine.h"

#include <gtest/gtest.h>

namespace jqv::sixth_sense {
namespace {

using sixthsensetest::hex;
using sixthsensetest::Ids;
using sixthsensetest::unhex;

constexpr std::uint32_t kBatch = Ids::FUNCTION_ID_C_GMCL_GET_AVAILABLE_SIXTH_SENSES;
constexpr std::uint32_t kBatchAnswer = Ids::FUNCTION_ID_C_GMCL_GET_AVAILABLE_SIXTH_SENSES_Response;
constexpr std::uint32_t kChange = Ids::FUNCTION_ID_C_GMCL_CHANGE_EQUIPPED_SIXTH_SENSES;
constexpr std::uint32_t kChangeAnswer = Ids::FUNCTION_ID_C_GMCL_CHANGE_EQUIPPED_SIXTH_SENSES_Response;
const engine::Rect kContent(0, 0, 720, 1104);

// Choosing and equipping a sixth sense through the pages against the scripted game server: the sets
// 5 (level 3) and 8 (level 10) of the groups 105 and 108 are known, their sources come from the
// server, and the change is sent once the pages have closed.
class SixthSenseEndToEndTest : public sixthsensetest::SixthSenseNetworkFixture {
protected:
    void SetUp() override
    {
        jqv::LocalizeText::terminate();
        jqv::ResourceManager::terminate();
        resourcetest::StorageContents package;
        const std::map<std::string, std::string> tables{
            {"sixth_sense_ui_settings", sixthsensepage::settings()},
            {"sixth_sense_filter_labels", sixthsensepage::filterLabels()},
            {"sixth_sense_sort_labels", sixthsensepage::sortLabels()}};
        std::vector<std::string> paths;
        for (const auto& [name, text] : tables) {
            package.file("json_resource/" + name + ".json", text);
            paths.push_back("./json_resource/" + name + ".json");
        }
        package.file(SelectGroupPageLayout::kLayoutFile, sixthsensepage::groupPageLayout());
        package.file(SelectItemPageLayout::kLayoutFile, sixthsensepage::itemPageLayout());
        package.file(SelectItemPageLayout::kDropDownLayoutFile, sixthsensepage::dropDownLayout());
        package.file(ItemDetailWindowLayout::kLayoutFile, sixthsensepage::detailLayout());
        startWith(package);
        jqv::LocalizeText::initialize(paths);
        ui_common::loadSettings();
        jqv::KeypadEventDispatcher::initialize();
        jqv::gui::initialize();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        m_pRoot = jqv::cc_make_shared(jqv::gui::Component::create());
        m_harness.scene().addChild(m_pRoot.get());
        jqv::gui::WindowManager::linkToRender(m_pRoot);
        for (ID id : {5U, 8U}) {
            getGroupList().add(Group(MultiID(100 + id), id, MultiID(1, 2, 3), MultiID()));
        }
        getItemContainer().touch(5, 3, 0, 0)->visit({});
        getItemContainer().touch(8, 10, 0, 0)->visit({});
    }

    void TearDown() override
    {
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::gui::WindowManager::unlinkToRender();
        m_pRoot->removeFromParent();
        m_views.clear();
        m_pWorkbench = nullptr;
        jqv::gui::terminate();
        jqv::KeypadEventDispatcher::terminate();
    }

    void answerSources()
    {
        ASSERT_TRUE(waitSent(kBatch, 1));
        EXPECT_EQ(hex(sent(kBatch)[0]), hex(unhex("a9e2bd91 01000000 02000000 05000000 08000000")));
        GmClProto::sixth_senses_t list;
        list.add(sixthsensetest::source(5, {{50, 3, 4, true}}));
        list.add(sixthsensetest::source(8, {{80, 3, 4, true}}, {},
                                        {sixthsensetest::ability(1, 1, 0.0f, "Spark"),
                                         sixthsensetest::ability(5, 1, 0.0f, "Flare"),
                                         sixthsensetest::ability(10, 1, 0.0f, "Nova")}));
        answer(kBatchAnswer, 1U, GmClProto::item_result(0), list);
        m_harness.runUntil([this] { return m_pWorkbench->getList() != nullptr; }, 100);
    }

    engine::RefPtr<ListViewItemLayout> viewOf(ID id)
    {
        for (const ListItem& item : m_pWorkbench->getList()->getEntries()) {
            if (item.getItemSet()->getId() == id) {
                engine::RefPtr<ListViewItemLayout> pView(ListViewItemLayout::create());
                pView->refresh(item);
                m_pRoot->addChildComponent(pView.get());
                m_views.push_back(pView);
                return pView;
            }
        }
        return {};
    }

    std::shared_ptr<jqv::gui::Component> m_pRoot;
    std::shared_ptr<Workbench> m_pWorkbench;
    std::vector<engine::RefPtr<ListViewItemLayout>> m_views;
};

TEST_F(SixthSenseEndToEndTest, AChoiceInThePagesIsSentAsTheChangeOfTheEquippedSixthSense)
{
    login();
    m_pWorkbench = Workbench::create(nullptr, 5, EquippedRegion::Default, getItemContainer(), getSrcCache(),
                                     getGroupList(), getHandBonusTable(), "select_equipment");
    std::vector<std::int32_t> groupResults;
    SelectGroupPageLayout::createOrOpen(
        {kContent, m_pWorkbench,
         [&groupResults](const SelectGroupPageLayout::Result& r) { groupResults.push_back(r.code); }});
    m_harness.step(2);
    const auto pGroups = jqv::gui::WindowManager::searchWindow<SelectGroupPageLayout>();
    ASSERT_NE(pGroups, nullptr);
    engine::RefPtr<GroupListViewItemLayout> pBanner(GroupListViewItemLayout::create());
    pBanner->refresh(getGroupList().getGroups()[1]);
    pGroups->onSelectGroup(pBanner);
    m_harness.step(2);
    const auto pItems = jqv::gui::WindowManager::searchWindow<SelectItemPageLayout>();
    ASSERT_NE(pItems, nullptr);
    ASSERT_NE(pItems->getDropDownListLayout(), nullptr);
    // The filter button before the list arrived does nothing.
    pItems->getDropDownListLayout()->onTapFilterButton(nullptr, nullptr);
    EXPECT_FALSE(m_log.contains("Workbench has no list yet."));
    EXPECT_TRUE(pItems->getDropDownListLayout()->getImpl()->getList()->getEntries().empty());

    answerSources();
    ASSERT_NE(m_pWorkbench->getList(), nullptr);
    // Without held items the list's rarity is 0: set 5 is not equipable there and the workbench lets it go.
    EXPECT_EQ(m_pWorkbench->getEquippedSixthSense(), 0U);
    m_harness.step(2);
    pItems->onSelectItemDetail(viewOf(8));
    m_harness.step(2);
    const auto pDetail = jqv::gui::WindowManager::searchWindow<ItemDetailWindowLayout>();
    ASSERT_NE(pDetail, nullptr);
    EXPECT_EQ(pDetail->getParameter().item.getItemSet()->getId(), 8U);
    EXPECT_EQ(pDetail->getParameter().workbench, m_pWorkbench);
    pDetail->onTapBack(nullptr, nullptr);
    m_harness.step(10);

    pItems->onSelectItem(viewOf(8));
    EXPECT_EQ(m_pWorkbench->getEquippedSixthSense(), 8U);
    m_harness.step(35);
    EXPECT_TRUE(groupResults.empty());
    m_harness.step(1);
    EXPECT_EQ(groupResults, (std::vector<std::int32_t>{0}));
    EXPECT_TRUE(sent(kChange).empty());

    std::vector<ResultStatus> results;
    ChangeEquippedRequest::requestAsync(
        m_pWorkbench->getEquippedSixthSense(), EquippedRegion::Default,
        [&results](const auto& pRequest) { results.push_back(pRequest->getStatus()); });
    ASSERT_TRUE(waitSent(kChange, 1));
    EXPECT_EQ(hex(sent(kChange)[0]), hex(unhex("0a3b7f63 01000000 01 08000000 00000000")));
    answer(kChangeAnswer, 1U, GmClProto::item_result(0));
    EXPECT_EQ(results, (std::vector<ResultStatus>{ResultStatus::Success}));
    EXPECT_EQ(getEquippedSixthSense(EquippedRegion::Default), 8U);
    EXPECT_TRUE(m_log.contains("Change equipped sixth sense, OK..."));
    EXPECT_EQ(sent(kBatch).size(), 1U);
}

TEST_F(SixthSenseEndToEndTest, AnUnansweredChangeFailsAfterFifteenSecondsWithThePagesClosed)
{
    login();
    m_pWorkbench = Workbench::create(nullptr, 0, EquippedRegion::Default, getItemContainer(), getSrcCache(),
                                     getGroupList(), getHandBonusTable(), "select_equipment");
    answerSources();
    SelectItemPageLayout::createOrOpen({kContent, m_pWorkbench, nullptr});
    m_harness.step(2);
    const auto pItems = jqv::gui::WindowManager::searchWindow<SelectItemPageLayout>();
    pItems->onSelectItem(viewOf(8));
    m_harness.step(40);
    std::vector<ResultStatus> results;
    ChangeEquippedRequest::requestAsync(
        m_pWorkbench->getEquippedSixthSense(), EquippedRegion::Default,
        [&results](const auto& pRequest) { results.push_back(pRequest->getStatus()); });
    ASSERT_TRUE(waitSent(kChange, 1));
    m_harness.step(902);
    EXPECT_EQ(results, (std::vector<ResultStatus>{ResultStatus::Failure}));
    EXPECT_EQ(getEquippedSixthSense(EquippedRegion::Default), 0U);
}

} // namespace
} // namespace jqv::sixth_sense
