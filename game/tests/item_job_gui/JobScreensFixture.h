/*
 * Supplies the job screens' tests with generated layouts, job and ability data, and a fixture that
 * starts everything. The free functions build layout scripts, protocol records and a JSON answer
 * from a few arguments, with fixed values for the rest. The fixture's constructor sets up the job
 * tables, `startJobs()` registers the layouts and icons before starting the pages, and the
 * destructor ends the windows before the tables. A test calls `startJobs()` first and then fills
 * the tables with `receiveJobs()` or `abilities()`.
 */
#pragma once

#include "../item_select/SelectPagesFixture.h"

#include "character/ObjectParam.h"
#include "item/job/JobAbilityDetailTable.h"
#include "item/job/JobAbilitySrcTable.h"
#include "item/job/JobAbilityStatusChangeTable.h"
#include "item/job/JobInfoDictionary.h"
#include "protocol/item_fusion_garage/t_arrJobChangeInfo.h"
#include "protocol/login_social_field.h"

#include <string>
#include <vector>

// The job screens' fixture layouts, with exactly the parts the screens name; `without` leaves one out.
namespace jobtest {

using detailtest::Layout;

// The id is padded to three digits: job 3 gives "jobicon003.png". `startJobs()` makes a picture
// for ids 0 to 7, so a test that shows another job's icon has to add its file.
constexpr const char* kIconPicture = "gui/common_base/icon/icon_job/jobicon%03d.png";

inline std::string abilityRowLayout(const Layout& l = Layout())
{
    return Layout::script(l.sized(
        "kGUI_Group", "root", 600, 40, "",
        {l.label("TypenameValue"), l.label("NameValue"), l.label("LevelValue"), l.button("AbilityDetail")}));
}

// Fourteen groups, one for each status value. `abilityDetailLayout()` puts a label with the same
// name, "diffValue", in each, so a label has to be looked up within its frame.
inline std::vector<std::string> statusFrameNames()
{
    return {"AttackDiffFrame",  "MagicAttackDiffFrame",  "HitDiffFrame",       "HitPointDiffFrame",
            "DefenseDiffFrame", "MagicDefenseDiffFrame", "AvoidanceDiffFrame", "CriticalDiffFrame",
            "FireDiffFrame",    "EarthDiffFrame",        "WaterDiffFrame",     "LightDiffFrame",
            "WindDiffFrame",    "DarkDiffFrame"};
}

inline std::string abilityDetailLayout(const Layout& l = Layout())
{
    std::vector<std::string> frames;
    for (const std::string& name : statusFrameNames()) {
        frames.push_back(l.group(name, {l.label("diffValue")}));
    }
    return Layout::script(l.sized("kGUI_Group", "root", 720, 1104, "",
                                  {l.button("Background"), l.nineSlice("Window", 640, 900),
                                   l.scroll("ListScroll", 600, 500), l.group("Status", frames),
                                   l.image("JobIcon"), l.label("JobNameValue"), l.button("CloseButton")}));
}

// The labels and images lie two groups deep, under "layout" and then "row_group" or
// "explain_group", while "imageframe" is a direct child of the root with the root's size.
inline std::string abilityDetailRowLayout(const Layout& l = Layout())
{
    return Layout::script(l.sized(
        "kGUI_Group", "root", 600, 80, "",
        {l.group("layout", {l.group("row_group", {l.label("ability_name"), l.label("ability_need_level"),
                                                  l.image("type_battle_image"), l.image("type_image")}),
                            l.group("explain_group", {l.label("explain")})}),
         l.nineSlice("imageframe", 600, 80)}));
}

inline std::string boardLayout(const Layout& l = Layout())
{
    return Layout::script(l.sized("kGUI_Group", "root", 600, 120, "",
                                  {l.image("BoardBackground"), l.image("JobIcon"), l.button("TouchButton"),
                                   l.label("JobNameValue"), l.label("LevelValue"),
                                   l.sized("kGUI_Group", "ExpGaugeFrame", 300, 20)}));
}

inline std::string jobDetailLayout(const Layout& l = Layout())
{
    return Layout::script(
        l.sized("kGUI_Group", "root", 640, 900, "",
                {l.nineSlice("Window", 640, 900), l.scroll("AbilityList", 600, 400),
                 l.group("EquipmentCategoryIconListFrame"), l.label("JobNameValue"), l.button("CloseButton"),
                 l.image("JobIcon"), l.button("ShowJobAbilityButton")}));
}

// The board frame has the 600 by 120 size of `boardLayout()`'s root, so keep the two equal. The
// last argument of `sized` carries further layout source, here the position.
inline std::string changeLayout(const Layout& l = Layout())
{
    return Layout::script(
        l.sized("kGUI_Group", "root", 720, 1104, "",
                {l.button("BackButton"),
                 l.sized("kGUI_Group", "TargetBoardFrame", 600, 120, ", position = {60, 940}"),
                 l.sized("kGUI_ScrollArea", "ListScroll", 600, 800, ", position = {60, 60}")}));
}

// Only the id, level, change flag and categories vary. The rest is fixed, for example 100 of 400
// experience points and a level cap of 50, so tests can expect exact values. The categories keep
// the order given, which lets a test check the sorting.
inline GmClProto::t_JobChangeInfo job(int id, int level, bool canChange = true,
                                      const std::vector<int>& categories = {})
{
    GmClProto::t_JobChangeInfo info;
    // The protocol field has its own type; the cast through `decltype` lets tests pass plain
    // numbers without naming it.
    info.eJobID = static_cast<decltype(info.eJobID)>(id);
    info.strName = "Job" + std::to_string(id);
    info.iLevel = level;
    info.iLevelCap = 50;
    info.iExp = 100;
    info.iNextExp = 400;
    info.canJobChange = canChange;
    info.status.attack = 100;
    info.status.hitPoint = 1000;
    for (int category : categories) {
        GmClProto::t_JobEffectiveEquipmentInfo equipment;
        equipment.eItemCategory = static_cast<decltype(equipment.eItemCategory)>(category);
        info.arrEffectiveEquipmentInfo.add(equipment);
    }
    return info;
}

// Hands all the jobs over in one table, as a single received message. The dictionary has to be
// initialized before, which the fixture's constructor does.
inline void receiveJobs(const std::vector<GmClProto::t_JobChangeInfo>& jobs)
{
    GmClProto::t_arrJobChangeInfo table;
    for (const auto& info : jobs) {
        table.add(info);
    }
    jqv::JobInfoDictionary::receiveTable(table);
}

// Ids count from 1 in the order of the levels and start again with each call: {1, 20} gives id 1
// "Ability1" and id 2 "Ability20". Lists of two jobs therefore share ids.
inline std::shared_ptr<jqv::JobAbilitySrcList> abilities(int job, const std::vector<int>& levels)
{
    auto pList = std::make_shared<jqv::JobAbilitySrcList>(job);
    unsigned id = 1;
    for (int level : levels) {
        auto pAbility = std::make_shared<jqv::JobAbilitySrcOne>();
        pAbility->abilityID = jqv::MultiID(id++);
        pAbility->job = job;
        pAbility->typeName = "Type";
        pAbility->name = "Ability" + std::to_string(level);
        pAbility->level = level;
        pList->insert(pAbility);
    }
    return pList;
}

// A detail answer body for the job with abilities at the levels given.
inline std::string detailAnswer(int job, const std::vector<int>& levels, std::uint32_t typeIcon = 1)
{
    std::string text = "[";
    unsigned id = 1;
    for (int level : levels) {
        // The text starts as "[", one character long, so a size above 1 means that an object is
        // already there and a comma is due. No levels give "[]". For the same levels the ids match
        // those of `abilities()`, but the names differ: level 20 is "Skill20" here and "Ability20"
        // there. Even levels are in-battle abilities.
        text += std::string(text.size() > 1 ? "," : "") + R"({"abilityid":)" + std::to_string(id++) +
                R"(,"job":)" + std::to_string(job) + R"(,"typename":"t","name":"Skill)" +
                std::to_string(level) + R"(","level":)" + std::to_string(level) +
                R"(,"explain":"Does things","inbattle":)" + (level % 2 == 0 ? "true" : "false") +
                R"(,"typeiconid":)" + std::to_string(typeIcon) + "}";
    }
    return text + "]";
}

// Every job screen's layout by path.
inline std::vector<std::pair<std::string, std::string>> layoutFiles()
{
    // `startJobs()` compares these paths with a replacement's path character by character, so a
    // changed path has to be changed in the tests that replace it too.
    return {{"gui/job/job_ability_row.lua", abilityRowLayout()},
            {"gui/Equipment/equipment_job_ability_detail.lua", abilityDetailLayout()},
            {"gui/Equipment/equipment_job_ability_detail_row.lua", abilityDetailRowLayout()},
            {"gui/job/job_board.lua", boardLayout()},
            {"gui/job/job_detail.lua", jobDetailLayout()},
            {"gui/job/job_change.lua", changeLayout()}};
}

// The select pages' fixture with the job layouts, the job tables and the own character on job 3.
class JobScreensFixture : public selecttest::SelectPagesFixture {
protected:
    JobScreensFixture()
    {
        jqv::JobInfoDictionary::initialize();
        jqv::JobAbilitySrcTable::initialize();
        jqv::JobAbilityDetailTable::initialize();
    }

    ~JobScreensFixture() override
    {
        // The windows go first, while the tables they read still exist; the tables set up in the
        // constructor then end in reverse order.
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::JobAbilityStatusChangeTable::terminate();
        jqv::JobAbilityDetailTable::terminate();
        jqv::JobAbilitySrcTable::terminate();
        jqv::JobInfoDictionary::terminate();
    }

    // `replaced` swaps one layout for another, by path.
    void startJobs(const std::vector<std::pair<std::string, std::string>>& replaced = {})
    {
        // The loop edits its own fresh list, so a replacement lasts for this start only. A
        // replaced path that is not in the list has no effect and raises no error.
        for (auto& [path, text] : layoutFiles()) {
            for (const auto& [replacedPath, replacement] : replaced) {
                if (path == replacedPath) {
                    text = replacement;
                }
            }
            m_extra.file(path, text);
        }
        // Each icon gets its own red value, from 0 to 210 in steps of 30, which fits in a byte.
        // Ids from 9 on would wrap around.
        for (int id = 0; id < 8; ++id) {
            char path[64];
            std::snprintf(path, sizeof(path), kIconPicture, id);
            m_extra.file(path,
                         png(40, 40, engine::Color4B(static_cast<std::uint8_t>(30 * id), 120, 200, 255)));
        }
        // The layouts and icons are in place by now, so that pages started here can load them.
        startPages();
        GmClProto::t_ObjectParamOne record;
        // The mask names exactly the four fields set below. A field added to the record needs its
        // mask bit as well.
        record.ulMask = jqv::ObjectParam::kMask_Job | jqv::ObjectParam::kMask_Level |
                        jqv::ObjectParam::kMask_Exp | jqv::ObjectParam::kMask_NextExp;
        record.eJob = 3;
        record.ulLevel = 22;
        record.ulExp = 250;
        record.ulNextExp = 1000;
        jqv::OwnManager::getInstance()->setPlayerParam(record);
    }
};

} // namespace jobtest
