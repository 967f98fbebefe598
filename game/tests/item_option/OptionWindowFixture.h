/*
 * Tests of the option windows get their items, texts, layouts and captured notices from here.
 * OptionWindowFixture adds the option files to the detail window's fixture and installs a notice
 * port that writes into the fixture's vectors. A test calls startOption() first, perhaps with
 * changed Layouts, then opens a window and reads m_shown or answers an entry of m_asked.
 * OptionSessionFixture adds a logged-in game whose sent requests can be awaited and read.
 */
#pragma once

#include "../item_gui/detail/DetailWindowFixture.h"
#include "OptionLayouts.h"

#include "item/ItemOne.h"
#include "item/ItemSrcOne.h"
#include "item_option/EquipmentPrefixSkillArea.h"
#include "network/NetworkManager.h"
#include "network/port/LoginPort.h"
#include "network/port/PlatformPort.h"

#include "game/testing/login/LoggedInGame.h"
#include "game/testing/login/SessionPorts.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/ScriptedPeer.h"

#include <memory>
#include <string>

namespace optiontest {

// startOption() hands this JSON to startDetail() as the texts, so a test that checks a shown
// message compares it with the sentences here. The price is a number, the other values are
// strings.
constexpr const char* kTexts = R"({
    "equipment_texts": {
        "option": {
            "retry_payment_price": 300,
            "not_retry_remain_count": "No re-rolls left",
            "retry_result": {"keypadclicked": "Choose first"},
            "retry_result_select": {"confirm_writeback": "Keep the new options?",
                                    "confirm_abandon": "Keep the old options?"}
        },
        "core": {"unknown_text": "Unknown core", "empty_text": "No core"},
        "empty_text": "none"
    }
})";

// An item of the master record 1002003 with the options' cores and skills.
inline std::shared_ptr<jqv::ItemOne> optionItem(jqv::uidItemUID uid, const std::vector<std::string>& cores,
                                                const std::vector<jqv::CoreSkill>& skills = {})
{
    std::shared_ptr<jqv::ItemOne> pItem = equipmenttest::item(uid, 101, 1002003, 3);
    for (const std::string& name : cores) {
        jqv::CoreDetail core;
        // The id is taken from the size before the push, so ids count from 1: cores {"Blazing",
        // "Frozen"} get 1 and 2.
        core.id = jqv::MultiID(static_cast<std::uint32_t>(pItem->coreDetails.size() + 1));
        core.name = name;
        pItem->coreDetails.push_back(core);
    }
    pItem->coreInfo.skills = skills;
    return pItem;
}

inline jqv::CoreSkill coreSkill(std::uint32_t id, const std::string& name, int level)
{
    jqv::CoreSkill skill;
    skill.skillID = jqv::MultiID(id);
    skill.name = name;
    skill.level = level;
    return skill;
}

// The notices and questions shown; the questions' answers are kept for the test to give.
class OptionNotices : public jqv::ItemNoticePort {
public:
    using Question = std::pair<std::string, std::function<void(bool)>>;

    // Only references are kept, so both vectors must outlive the notice port.
    OptionNotices(std::vector<std::string>& shown, std::vector<Question>& asked)
        : m_shown(shown), m_asked(asked)
    {
    }
    void popUpMessage(const std::string& text) override { m_shown.push_back(text); }
    void popUpQuestion(const std::string& text, const std::function<void(bool yes)>& answered) override
    {
        m_asked.emplace_back(text, answered);
    }

private:
    std::vector<std::string>& m_shown;
    std::vector<Question>& m_asked;
};

// The layout of each option window, the fixture's by default.
struct Layouts {
    // A test can replace one script and keep the others, for example only `list`, to try a window
    // whose layout lacks a part.
    std::string status = statusLayout();
    std::string skillRecord = skillRecordLayout();
    std::string detail = detailLayout();
    std::string result = resultLayout();
    std::string list = listLayout();
    std::string retry = retryLayout();
};

// The detail window's fixture with the option windows' layouts, pictures and texts.
class OptionWindowFixture : public detailtest::DetailWindowFixture {
protected:
    using Layouts = optiontest::Layouts;

    void startOption(const Layouts& layouts = Layouts())
    {
        // The files go into m_extra before startDetail() is called, so they are in place when the
        // detail fixture starts.
        m_extra.file("gui/Equipment/equipment_prefix_detail_status.lua", layouts.status);
        m_extra.file("gui/Equipment/equipment_prefix_detail_skill_record.lua", layouts.skillRecord);
        m_extra.file("gui/Equipment/equipment_prefix_detail.lua", layouts.detail);
        m_extra.file("gui/Equipment/equipment_prefix_retry_result.lua", layouts.result);
        m_extra.file("gui/Equipment/equipment_prefix_list.lua", layouts.list);
        m_extra.file("gui/Equipment/equipment_prefix_retry.lua", layouts.retry);
        m_extra.file(jqv::EquipmentPrefixSkillArea::kHeaderPicture,
                     png(8, 8, engine::Color4B(60, 60, 60, 255)));
        // The detail window's own layouts stay at their defaults; only the texts are replaced, by
        // kTexts.
        startDetail(detailtest::detailLayout(), detailtest::skillDetailLayout(),
                    detailtest::skillDetailRowLayout(), detailtest::costLayout(), kTexts);
    }

    // Declared before m_optionNotices, which keeps a reference to it: members are made in this
    // order and destroyed in reverse, so the vector is there for the port's whole life. m_shown
    // belongs to the base class and is older still.
    std::vector<OptionNotices::Question> m_asked;
    testkit::ScopedPort<jqv::ItemNoticePort> m_optionNotices{
        std::make_unique<OptionNotices>(m_shown, m_asked)};
};

// The option windows with a game-server connection to the scripted peer.
class OptionSessionFixture : public OptionWindowFixture {
protected:
    using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

    // The fixture does not log in by itself; a test that needs the connection calls this.
    void login() { m_game.login(); }

    // The requests of the procedure the peer has read, each as a reader past its id.
    std::vector<testkit::GameProcedureReader> requests(std::uint32_t procedureId) const
    {
        return m_game.sent(procedureId);
    }

    // Waits until the peer has read `count` requests of the procedure.
    bool waitForRequests(std::uint32_t procedureId, std::size_t count)
    {
        // The result tells whether the count was reached within the limit, so a test should check
        // it before it reads requests().
        return m_game.awaitSent(procedureId, count, 600);
    }

    // Takes the harness of the base class, which is already built at this point, and is destroyed
    // before the base fixture and its notices.
    testkit::LoggedInGame m_game{harness()};
};

} // namespace optiontest
