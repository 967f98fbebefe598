/*
 * Asks once for the player's overall ranking and turns the first record of the answer into two
 * labels on the main page. The request starts at the end of init, when both labels are known to
 * exist, and receiveInfo stores an accepted answer and redraws. Calling refresh before that is
 * harmless, since it leaves the labels alone while there are no records.
 */
#include "community/character/detail/CharacterDetailMainPageRanking.h"

#include "community/character/detail/CharacterRankingRequester.h"
#include "community/character/detail/CharacterRankingTexts.h"
#include "gui/Component.h"
#include "gui/LabelTTF.h"

#include "base/json11/Json.h"

namespace jqv {

namespace {

constexpr const char* kRankKey = "ranking_texts.record_texts.rank";

// The bracket texts of ranks past the shown range, by their highest rank.
struct OverRank {
    int highest;
    const char* key;
};

// Must stay in ascending order, because rankText takes the first bracket whose highest rank is not
// exceeded.
constexpr OverRank kOverRanks[] = {{50000, "ranking_texts.over_rank_texts.rank1"},
                                   {100000, "ranking_texts.over_rank_texts.rank2"},
                                   {500000, "ranking_texts.over_rank_texts.rank3"},
                                   {1000000, "ranking_texts.over_rank_texts.rank4"}};
constexpr int kLastShownRank = 9999;

} // namespace

CharacterDetailMainPageRanking*
CharacterDetailMainPageRanking::create(const std::shared_ptr<gui::Component>& pMainPage)
{
    auto* pRanking = new CharacterDetailMainPageRanking();
    return engine::finishCreate(pRanking, pRanking->init(pMainPage));
}

bool CharacterDetailMainPageRanking::init(const std::shared_ptr<gui::Component>& pMainPage)
{
    m_pMainPage = pMainPage;
    if (!m_pMainPage) {
        return false;
    }
    m_pLabelUpdateTime =
        m_pMainPage->findChildComponentByName<gui::LabelTTF>("allover_status_rank_updatetime");
    m_pLabelRank = m_pMainPage->findChildComponentByName<gui::LabelTTF>("allover_status_rank");
    if (!m_pLabelUpdateTime || !m_pLabelRank) {
        return false;
    }
    updateInfo();
    return true;
}

void CharacterDetailMainPageRanking::updateInfo()
{
    CharacterRankingRequester::requestMyself(this, &CharacterDetailMainPageRanking::receiveInfo,
                                             kOverallType);
}

void CharacterDetailMainPageRanking::receiveInfo(int status, const std::string& body)
{
    std::string error;
    const json11::Json answer = json11::Json::parse(body, error);
    // A failed request or a body that is not valid JSON leaves the previous records and labels in
    // place.
    if (status != 200 || !error.empty()) {
        return;
    }
    m_info.setInfo(answer);
    refresh();
}

// Ranks below 1 count as unranked, and ranks up to 9999 are shown exactly, with the score first
// and the rank in brackets. Beyond that only a bracket text is used: 10000 and 50000 give rank1,
// 50001 gives rank2, and 1000001 passes the whole table and gives rank5.
std::string CharacterDetailMainPageRanking::rankText(int rank, int score)
{
    if (rank < 1) {
        return ranking_texts::get("ranking_texts.not_rank");
    }
    if (rank <= kLastShownRank) {
        // The score fills the leading %d and the rank fills the placeholder of the localized text,
        // so the order of the two values matters.
        return ranking_texts::formatIntegers("%d(" + ranking_texts::get(kRankKey) + ")", {score, rank},
                                             kRankKey);
    }
    for (const OverRank& bracket : kOverRanks) {
        if (rank <= bracket.highest) {
            return ranking_texts::get(bracket.key);
        }
    }
    return ranking_texts::get("ranking_texts.over_rank_texts.rank5");
}

void CharacterDetailMainPageRanking::refresh()
{
    if (m_info.m_records.empty()) {
        return;
    }
    const CharacterRankingInfoOne& own = m_info.m_records.front();
    m_pLabelUpdateTime->setText(m_info.m_updateTimeText);
    // An unranked player sees no update time, only the text for having no rank.
    m_pLabelUpdateTime->setVisible(own.m_rank >= 1);
    m_pLabelRank->setText(rankText(own.m_rank, own.m_score));
}

} // namespace jqv
