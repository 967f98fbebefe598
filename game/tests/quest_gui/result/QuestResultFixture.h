/*
 * Provides the setting for tests of a quest's end: layouts, generated flash files, a quest with
 * its rewards, and the messages that move it from state to state. SetUp builds the package,
 * leaving out what the m_missing and m_without members say, then starts the game and logs in, so
 * those members must be set before it runs. A test calls addQuest first and then an enter
 * function, which hands the quest manager a state message. nextRequests() reads back which states
 * the game asked the server for.
 */
#pragma once

#include "../QuestDetailFixture.h"
#include "../trophy/TrophyFixture.h"

#include "base/time/GameTimer.h"
#include "flash/engine/FlashEngine.h"
#include "flash/player/FlashPlayer.h"
#include "flash/renderer/FlashRenderer.h"
#include "gui/WindowManager.h"
#include "hud/task/FieldEffectController.h"
#include "network/quest/QuestInfoStateIntermission.h"
#include "network/quest/QuestInfoStateResult.h"
#include "network/quest/QuestInfoStateResultTrophy.h"
#include "network/quest/QuestInfoStateStampReward.h"
#include "quest/QuestDisplay.h"
#include "quest/QuestManager.h"
#include "quest_gui/intermission/QuestIntermissionHUD.h"
#include "quest_gui/result/QuestEndWipeEffect.h"
#include "quest_gui/result/QuestResultBase.h"
#include "quest_gui/result/QuestResultRecovery.h"
#include "quest_gui/result/QuestResultStamp.h"

#include "game/testing/flash/FlashDocumentFixtures.h"

#include <functional>
#include <string>
#include <vector>

namespace questgui {

// The one quest addQuest defines, enters in the history and makes active.
constexpr int kResultQuest = 1001;
// Timing checks build on this rate: the curtain's 15 closing frames take half a second.
constexpr int kFlashRate = 30;

// A flash file of `frames` frames at 30 per second; each label names the frame from its index to the
// next label's (labels in order).
inline std::string flashFile(int frames, const std::vector<std::pair<int, std::string>>& labels = {})
{
    qxan::data::Document document = testkit::flashDocument(60, 60, kFlashRate);
    qxan::data::Layer& layer = testkit::addLayer(*document.mutable_movieclip(), "main", frames);
    // Frames before the first label get one unlabelled frame, and a file without labels is a
    // single frame of full length. When the first label stands at 0 there is no gap, and nothing
    // is added.
    const int first = labels.empty() ? frames : labels.front().first;
    if (first > 0) {
        testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, 0, first, kFlashRate);
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // A label reaches to the next one, and the last to the end of the file: with labels at 0
        // and 15 in 30 frames, both are 15 frames long.
        const int end = i + 1 < labels.size() ? labels[i + 1].first : frames;
        testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, labels[i].first, end - labels[i].first,
                          kFlashRate)
            .set_label(labels[i].second);
    }
    const std::vector<unsigned char> bytes = testkit::serialize(document);
    // Copied by range and not as a C string, because serialized data may contain zero bytes.
    return std::string(bytes.begin(), bytes.end());
}

// The curtain: open at frame 0, closed from frame 15, open again at its end (frame 30).
inline std::string curtainFile()
{
    return flashFile(30, {{0, "[loopFrame00]"}, {15, "[loopFrame01]"}});
}

inline std::string hiddenButton(const std::string& name)
{
    return "{ guiType = gui.kGUI_Button, name = \"" + name + "\", visible = false }";
}

// The layouts of a quest's end, each with exactly the parts its screen needs.
inline std::map<std::string, std::string> endLayouts()
{
    // Each key is the path its screen loads. Some values are measured by tests, such as the height
    // 400 of groupBG and image9Frame, to which the exchange window adds its extra rows. A part
    // removed here can make the screen's creation fail.
    return {
        {jqv::QuestIntermissionHUD::kLayoutFile, layout(root({group("groupCount")}, 720, 400))},
        {jqv::QuestResultBase::kLayoutFile,
         layout(root({number("bmlabelTime"), group("groupQuestInfo"), label("labelTips"), button("btnNext"),
                      group("groupItemDetail"), image("imageResultTitle"), image("imageClear"),
                      group("groupPoint"), nineSlice("image9TipsBG", 600, 100), image("imageMonster"),
                      group("groupTitle"), grid("gridViewRewardItem", 585)},
                     720, 1104))},
        {"gui/quest/result/guiQuestResultExchange.lua",
         layout(root({button("btnBG"),
                      group("groupBG", ", isEnabledContentSize = true, contentSize = {500, 400}"),
                      group("groupFrame"), nineSlice("image9Frame", 500, 400), group("groupBefore"),
                      group("groupAfter", ", gap = 10"), label("labelTitle")},
                     720, 1104))},
        {jqv::QuestResultStamp::kLayoutFile,
         layout(
             root({number("bmlabelTime"),
                   group("groupStampListBase", ", isEnabledContentSize = true, contentSize = {628, 693}"),
                   group("groupTitle"), group("groupReward"), grid("gridViewRewardItem", 585),
                   button("btnNext"), image("imageTitle"), nineSlice("image9StampListBG", 628, 693),
                   image("imageActionOnlyStamp"), image("imageActionOnlyStampFront"), button("btnCoverArea")},
                  720, 1104))},
        {"gui/quest/result/guiQuestResultTrophyOpen.lua",
         layout(
             root({number("bmlabelTime"), hiddenButton("btnEnd"), button("btnOpen"),
                   hiddenButton("btnOpenSkip"), scrollArea("scrollAreaGetTrophyList"), image("imageTitle")},
                  720, 1104))},
        {"gui/quest/result/guiQuestResultTrophyOpenListItem.lua",
         layout(root({group("groupItem", ", gap = 5, anchorStyles = { top = 40 }"), label("labelName"),
                      image("imageMark"), nineSlice("image9BG", 600, 100)},
                     600, 100))},
        {jqv::QuestResultRecovery::kLayoutPath, recoveryLayout()},
        {jqv::QuestTrophyItem::kLayoutPath, trophyItemLayout()},
    };
}

// A quest's end against the scripted game server: the layouts, the digits, the curtain and the
// flash files of the result, and the quest 1001 with its rewards.
class QuestResultFixture : public QuestDetailFixture {
protected:
    // The id of the active quest slot in every message sent and every request compared, so both
    // sides must use this one constant.
    static constexpr int kActive = kActiveLow;

    void SetUp() override
    {
        jqv::flash::Engine::initialize();
        resourcetest::StorageContents package;
        for (const auto& [path, text] : endLayouts()) {
            // Leaves out just the layout a test names, so that a single screen can be tried
            // without its file.
            if (m_missingLayout != path) {
                package.file(path, text);
            }
        }
        if (!m_withoutDigits) {
            for (int digit = 0; digit < jqv::QuestIntermissionHUD::kDigitCount; ++digit) {
                package.file(jqv::QuestIntermissionHUD::digitPath(digit),
                             png(8, 12, engine::Color4B(250, 250, 0, 255)));
            }
        }
        if (!m_withoutCurtain) {
            package.file(jqv::QuestEndWipeEffect::kWipePath, curtainFile());
        }
        package.file(jqv::QuestResultBase::s_flashResourceNameNormal, flashFile(10))
            .file(jqv::QuestResultBase::s_flashResourceNameRankup, flashFile(10));
        if (!m_withoutComplete) {
            package.file(jqv::QuestResultStamp::kCompleteFlash, flashFile(15));
        }
        package.file("gui/quest/result/icon/icon_002.png", png(8, 8, engine::Color4B(200, 0, 0, 255)))
            .file("gui/quest/result/icon/icon_008.png", png(8, 8, engine::Color4B(0, 200, 0, 255)));
        // Comes after the fixture's own files and before the package is moved into startDetails,
        // the last point where a test can add files here.
        addFiles(package);
        startDetails(std::move(package));
        login();
    }

    // Files a test adds to the package before it starts.
    virtual void addFiles(resourcetest::StorageContents& /*package*/) {}

    void TearDown() override
    {
        // The curtain holds a flash player, so it and the windows go before the flash engine and
        // renderer they draw with are shut down.
        jqv::QuestEndWipeEffect::terminate();
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::flash::Engine::terminate();
        jqv::FlashRenderer::terminate();
    }

    // Frames with the presentation queue running, as the field scene runs it, until `done`.
    bool runUntil(const std::function<bool()>& done, int frames = 60 * 30)
    {
        return harness().runUntil(
            [&] {
                // The queue advances inside the condition, before done() is asked, so done() sees
                // the outcome of the same check. The step is one sixtieth of a second, and the
                // default limit of 1800 frames is 30 seconds.
                jqv::FieldEffectController::update(1.0f / 60.0f);
                return done();
            },
            frames);
    }

    // Quest 1001: clear 1 promises `rewards`, stamp `stamps` of a card of `endCount` pays `stampRewards`.
    void addQuest(const std::vector<GmClProto::t_QuestRewardSrcBase>& rewards, int endCount = 1,
                  const std::vector<GmClProto::t_QuestRewardSrcBase>& stampRewards = {reward(4, 1, 7001)},
                  int cleared = 0)
    {
        auto data = questtest::quest(kResultQuest, 10);
        data.stamp_icon_id = 0x01020003;
        // The reward belongs to the next clear: with none cleared the rule is for clear 1, with
        // two cleared it is for clear 3.
        data.rewards.rewards.add(rule(2, {cleared + 1}, rewards));
        // Each stamp from 1 to endCount gets its own rule with the same rewards; an endCount of 0
        // leaves the quest without stamp rewards.
        for (int stamp = 1; stamp <= endCount; ++stamp) {
            data.stamp_rewards.rewards.add(rule(2, {stamp}, stampRewards));
        }
        addQuests({data});
        addHistory(kResultQuest, cleared, cleared);
        // The quest's data and history are in place before the manager starts and receives the
        // base message that makes the quest active. The enter functions rely on that active quest.
        jqv::QuestManager& manager = jqv::QuestManager::getInstance();
        manager.initialize();
        manager.recvQuestInfoBase(questtest::base(kActive, kResultQuest));
    }

    // The front HUD's content rectangle, which the presentation tasks give the result windows.
    static engine::Rect screen() { return engine::Rect(0.0f, 0.0f, 720.0f, 1104.0f); }

    // The immediate time is in milliseconds; the division drops the fraction to give whole
    // seconds, the unit of the deadlines below.
    static unsigned now() { return static_cast<unsigned>(jqv::GameTimer::getImmediateTime() / 1000); }

    static void enterIntermission(int reason, unsigned count = 12, unsigned limit = 60)
    {
        // The cast relies on stateMessage making the intermission type for state 5, so number and
        // type can only change together. The same holds for 6 and 10 below.
        auto* pInfo =
            static_cast<jqv::QuestInfoStateIntermission*>(questtest::stateMessage(5, kActive, now() + limit));
        pInfo->reason = reason;
        // The count is what the HUD counts down from, while limit sets the deadline of the state.
        // They are independent, so a count of 12 runs out long before the default limit of 60
        // seconds.
        pInfo->count = count;
        jqv::QuestManager::getInstance().recvState(pInfo, 5);
    }

    static void enterResult(const std::vector<GmClProto::t_QuestRewardRecord>& rewards)
    {
        auto* pInfo =
            static_cast<jqv::QuestInfoStateResult*>(questtest::stateMessage(6, kActive, now() + 60));
        // Records are added in the order given, and an empty list enters a result with nothing
        // granted.
        for (const auto& record : rewards) {
            pInfo->reward.records.add(record);
        }
        pInfo->info = "Well done";
        jqv::QuestManager::getInstance().recvState(pInfo, 6);
    }

    static void enterStampReward(int stamp, const std::vector<GmClProto::t_QuestRewardRecord>& rewards)
    {
        auto* pInfo =
            static_cast<jqv::QuestInfoStateStampReward*>(questtest::stateMessage(10, kActive, now() + 60));
        // Tells which stamp was reached; it should be one from 1 to addQuest's endCount to have a
        // reward rule there.
        pInfo->clear_num = stamp;
        for (const auto& record : rewards) {
            pInfo->reward.records.add(record);
        }
        jqv::QuestManager::getInstance().recvState(pInfo, 10);
    }

    // Builds the network form that enterResult and enterStampReward take. The item stays at id 0
    // and count 0 unless given, which is enough for a kind described by its param alone, such as
    // 2.
    static GmClProto::t_QuestRewardRecord granted(int kind, int param, int itemID = 0, int count = 0)
    {
        GmClProto::t_QuestRewardRecord record;
        record.kind = kind;
        record.param = param;
        record.item_info.item_id = itemID;
        record.item_info.item_cnt = count;
        return record;
    }

    static std::string next(int state)
    {
        // Writes the complete request as the server receives it. The order of the fields counts,
        // because nextRequests() compares whole byte strings and does not parse them.
        return testkit::GameProcedureWriter(0x111cd41c).i32(0).i32(kActive).i32(state).bytes();
    }

    // The next-state requests the server got since the last `forgetRequests`, each as its state,
    // byte for byte, once a mark's answer has come behind every request sent.
    std::vector<int> nextRequests()
    {
        // Two frames let a request raised in the latest frame go out before the wait for the
        // server begins; read sooner, the list could lack it.
        harness().step(2);
        EXPECT_TRUE(m_game.awaitDispatch());
        const std::vector<std::string> procedures = m_game.peer().receivedGameProcedures();
        std::vector<int> states;
        for (std::size_t i = m_requestsFrom; i < procedures.size(); ++i) {
            // Only requests for these states in the active slot are recognised. Others match
            // nothing and are left out of the result, so a test that expects a new state has to
            // add it here.
            for (int state : {2, 4, 5, 6, 7, 10}) {
                if (procedures[i] == next(state)) {
                    states.push_back(state);
                }
            }
        }
        return states;
    }

    void forgetRequests()
    {
        // Waits first, because a request still on its way would otherwise arrive behind the mark
        // and count for the next case.
        EXPECT_TRUE(m_game.awaitDispatch());
        m_requestsFrom = m_game.peer().receivedGameProcedures().size();
    }

    // Index of the first received procedure that nextRequests() looks at. The server's list is not
    // cleared; forgetRequests() moves this past its end.
    std::size_t m_requestsFrom = 0;

    // SetUp reads this and the flags below once, while it fills the package, so a derived fixture
    // sets them in its constructor; a change in a test body has no effect on the files.
    std::string m_missingLayout;
    bool m_withoutDigits = false;
    bool m_withoutCurtain = false;
    // Leaves out the stamp screen's completion animation, so the screen can be tried without that
    // file.
    bool m_withoutComplete = false;
};

} // namespace questgui
