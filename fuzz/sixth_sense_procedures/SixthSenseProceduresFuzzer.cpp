// Arbitrary bytes as one received message of the game protocol, through the dispatcher into the
// game's real session with the sixth-sense model behind its port: level, group, hand bonus and
// equipped notices, and the answers of status queries, source batches and equipped changes while
// a list and a change request wait for theirs. An input that begins with 'P' runs in page mode: the
// message is received while the group page, the item page and the detail window are opened, driven
// and closed over a workbench of the model.
#include "game/tests/resource/ResourceFixtures.h"

#include "base/object/CCMakeShared.h"
#include "gui/Gui.h"
#include "gui/WindowManager.h"
#include "gui/lua/GuiLuaSupport.h"
#include "network/NetworkSession.h"
#include "network/port/FeaturePorts.h"
#include "resource/ResourceManager.h"
#include "sixth_sense/ChangeEquippedRequest.h"
#include "sixth_sense/GroupList.h"
#include "sixth_sense/List.h"
#include "sixth_sense/SixthSense.h"
#include "sixth_sense/SixthSenseNotices.h"
#include "sixth_sense/Workbench.h"
#include "sixth_sense/ui/layout/GroupListViewItemLayout.h"
#include "sixth_sense/ui/layout/ListViewItemLayout.h"
#include "sixth_sense/ui/layout/page/SelectGroupPageLayout.h"
#include "sixth_sense/ui/layout/page/SelectItemPageLayout.h"
#include "sixth_sense/ui/layout/window/ItemDetailWindowLayout.h"
#include "system/input/KeypadEventDispatcher.h"

#include "engine/files/FileUtils.h"
#include "engine/log/Log.h"
#include "engine/lua/LuaEngine.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "fuzz/support/ReceivedProcedure.h"
#include "fuzz/support/ScriptGarbage.h"
#include "testing/files/TemporaryDirectory.h"

#include <cstdint>
#include <memory>
#include <string>

namespace {

constexpr std::uint8_t kPageMode = 'P';
constexpr int kChoiceFrames = 40;

bool wireSixthSense()
{
    // The refused messages' lines would pile up in the harness for the whole run.
    engine::setLogSink([](const std::string&) {});
    jqv::sixth_sense::initialize();
    jqv::FeaturePorts::install<jqv::SixthSensePort>(std::make_unique<jqv::sixth_sense::SixthSenseNotices>());
    return true;
}

// Keeps the model's sets bounded across runs, and a list and a change request in the queues.
void prepare()
{
    if (jqv::sixth_sense::getItemContainer().getItemSets().size() > 200) {
        jqv::sixth_sense::initialize();
    }
    jqv::sixth_sense::List::create(
        "", jqv::sixth_sense::getItemContainer(), jqv::sixth_sense::getSrcCache(),
        jqv::sixth_sense::getEquippedSixthSense(jqv::sixth_sense::EquippedRegion::Default),
        [](const std::shared_ptr<jqv::sixth_sense::List>& pList) {
            if (pList) {
                for (const auto& item : pList->selectItems()) {
                    (void)item.equipable();
                    (void)item.getAvailableSkillCount();
                }
            }
        });
    jqv::sixth_sense::ChangeEquippedRequest::requestAsync(1, jqv::sixth_sense::EquippedRegion::PvP,
                                                          [](const auto&) {});
}

std::string layout(const std::string& parts)
{
    return "local gui = jqv.gui\nfunction createRootWindow()\n    return createGUIComponent({ guiType = "
           "gui.kGUI_Group, name = \"root\", isEnabledContentSize = true, contentSize = {720, 1104}, "
           "children = {" +
           parts + "} })\nend\n";
}

// The pages' and the detail window's layouts with their named parts, and the window stack on the
// harness's scene.
class Pages {
public:
    explicit Pages(engine::testing::Harness& harness)
    {
        const std::string button = "{ guiType = gui.kGUI_Button, name = \"button_back\" }, ";
        const std::string grid =
            "{ guiType = gui.kGUI_GridView, name = \"list_view\", isEnabledContentSize = "
            "true, contentSize = {540, 600}, columnMax = 5 }, ";
        resourcetest::StorageContents()
            .file(jqv::sixth_sense::SelectGroupPageLayout::kLayoutFile,
                  layout(button +
                         "{ guiType = gui.kGUI_Scroller, name = \"list_view\", isEnabledContentSize = "
                         "true, contentSize = {600, 900} }, { guiType = gui.kGUI_Group, name = "
                         "\"group_title\" }"))
            .file(
                jqv::sixth_sense::SelectItemPageLayout::kLayoutFile,
                layout(
                    button + grid +
                    "{ guiType = gui.kGUI_Image, name = \"image_empty_text\" }, { guiType = gui.kGUI_Group, "
                    "name = \"group_banner_frame\" }, { guiType = gui.kGUI_Group, name = \"list_setting\", "
                    "children = { { guiType = gui.kGUI_Button, name = \"button_filter\" }, { guiType = "
                    "gui.kGUI_Button, name = \"button_sort\" } } }"))
            .file(
                jqv::sixth_sense::ItemDetailWindowLayout::kLayoutFile,
                layout("{ guiType = gui.kGUI_Group, name = \"group_all_layout\", children = { { guiType = "
                       "gui.kGUI_Group, name = \"group_content_layout\", children = { { guiType = "
                       "gui.kGUI_Group, name = \"group_ability\" }, { guiType = gui.kGUI_Group, name = "
                       "\"group_status\" }, { guiType = gui.kGUI_Group, name = \"group_skill_names\" } } }, "
                       "{ guiType = gui.kGUI_Group, name = \"group_buttons\", children = { { guiType = "
                       "gui.kGUI_Button, name = \"button_detach\" }, { guiType = gui.kGUI_Button, name = "
                       "\"button_change\" } } } } }"))
            .writeTo(m_package, "", "");
        engine::FileUtils::getInstance().setPackageRoot(m_package.path());
        jqv::KeypadEventDispatcher::initialize();
        jqv::gui::initialize();
        jqv::ResourceManager::initialize();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        m_pRoot = jqv::cc_make_shared(jqv::gui::Component::create());
        harness.scene().addChild(m_pRoot.get());
        jqv::gui::WindowManager::linkToRender(m_pRoot);
    }

    // Opens the pages over a fresh workbench, lets the message arrive, picks what the model holds and
    // closes everything again.
    void run(engine::testing::Harness& harness, jqv::NetworkSession& session, const std::uint8_t* pData,
             std::size_t size)
    {
        using namespace jqv::sixth_sense;
        std::shared_ptr<Workbench> pWorkbench =
            Workbench::create(nullptr, getEquippedSixthSense(EquippedRegion::Default),
                              EquippedRegion::Default, getSharedItemContainer(), getSharedSrcCache(),
                              getSharedGroupList(), getSharedHandBonusTable(), "");
        SelectGroupPageLayout::createOrOpen({engine::Rect(0, 0, 720, 1104), pWorkbench, nullptr});
        harness.step(2);
        fuzzsupport::dispatch(session, pData, size);
        harness.step(3);
        const auto pGroups = jqv::gui::WindowManager::searchWindow<SelectGroupPageLayout>();
        if (pGroups && !getGroupList().getGroups().empty()) {
            engine::RefPtr<GroupListViewItemLayout> pBanner(GroupListViewItemLayout::create());
            pBanner->refresh(getGroupList().getGroups().front());
            pGroups->onSelectGroup(pBanner);
            harness.step(2);
        }
        if (const auto pItems = jqv::gui::WindowManager::searchWindow<SelectItemPageLayout>()) {
            pickEntries(harness, *pItems, pWorkbench);
        }
        jqv::gui::WindowManager::terminateAllWindowSync();
        harness.step(1);
    }

private:
    // The choice's delay, pop and closing run on the scheduler for these frames; the scene is not
    // drawn meanwhile, since drawing the pages' lists costs most of a frame and decides nothing here.
    static void passChoiceTime(engine::testing::Harness& harness)
    {
        harness.scene().setVisible(false);
        harness.step(kChoiceFrames);
        harness.scene().setVisible(true);
    }

    static void pickEntries(engine::testing::Harness& harness, jqv::sixth_sense::SelectItemPageLayout& page,
                            const std::shared_ptr<jqv::sixth_sense::Workbench>& pWorkbench)
    {
        using namespace jqv::sixth_sense;
        if (!pWorkbench->getList()) {
            return;
        }
        engine::RefPtr<ListViewItemLayout> pChosen;
        for (const ListItem& item : pWorkbench->getList()->selectItems()) {
            engine::RefPtr<ListViewItemLayout> pView(ListViewItemLayout::create());
            pView->refresh(item);
            page.onSelectItemDetail(pView);
            harness.step(1);
            pChosen = pView;
        }
        if (const auto pDetail = jqv::gui::WindowManager::searchWindow<ItemDetailWindowLayout>()) {
            pDetail->onTapChange(nullptr, nullptr);
        }
        passChoiceTime(harness);
        page.onSelectItem(pChosen);
        passChoiceTime(harness);
    }

    testkit::TemporaryDirectory m_package{"fuzz-sixth-sense-pages"};
    std::shared_ptr<jqv::gui::Component> m_pRoot;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (fuzzsupport::isWarp(data, size)) {
        return 0;
    }
    static engine::testing::Harness harness;
    static jqv::NetworkSession session(nullptr);
    static const bool s_wired = wireSixthSense();
    (void)s_wired;
    prepare();
    if (size > 0 && data[0] == kPageMode) {
        static Pages* const s_pPages = new Pages(harness);
        s_pPages->run(harness, session, data + 1, size - 1);
        fuzzsupport::collectScriptGarbage();
        return 0;
    }
    fuzzsupport::dispatch(session, data, size);
    harness.step(3);
    return 0;
}
