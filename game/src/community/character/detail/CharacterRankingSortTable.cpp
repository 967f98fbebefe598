/*
 * Builds the list of offered ranking types from the localized texts and finds entries by type name
 * or line name. A fixed list of words supplies both the text keys and the order of the entries.
 * initialize() fills the single shared instance and has to run before the lookups, which find
 * nothing in an empty table.
 */
#include "community/character/detail/CharacterRankingSortTable.h"

#include "system/localize/LocalizeText.h"

#include <utility>

namespace jqv {

namespace {

// The word "hitrate" with the field "typename" gives "ranking_type_infos.hitrate.typename".
std::string typeKey(const std::string& word, const char* field)
{
    return "ranking_type_infos." + word + "." + field;
}

std::string rankingText(const std::string& key)
{
    return LocalizeText::get(CharacterRankingSortTable::kTextTable, key).string_value();
}

} // namespace

CharacterRankingSortTable::RankingSortInfo::RankingSortInfo(std::string typeName, std::string lineName,
                                                            std::string selectedName,
                                                            std::string recordParamName,
                                                            std::string requestActionForList,
                                                            std::string requestActionForSummary)
    : m_typeName(std::move(typeName)), m_lineName(std::move(lineName)),
      m_selectedName(std::move(selectedName)), m_recordParamName(std::move(recordParamName)),
      m_requestActionForList(std::move(requestActionForList)),
      m_requestActionForSummary(std::move(requestActionForSummary))
{
}

const std::vector<std::string>& CharacterRankingSortTable::typeWords()
{
    // Built on the first call and kept, so the returned reference stays valid. A word added here
    // also needs its texts under the matching keys.
    static const std::vector<std::string> s_words{
        "overall",   "attack",  "defense",  "magicatk", "magicdef", "hp",       "criticalrate", "hitrate",
        "avoidrate", "fireatk", "wateratk", "windatk",  "earthatk", "lightatk", "darkatk",      "pvp"};
    return s_words;
}

bool CharacterRankingSortTable::initialize()
{
    getInstance()->setupInfos();
    return true;
}

CharacterRankingSortTable* CharacterRankingSortTable::getInstance()
{
    static CharacterRankingSortTable s_instance;
    return &s_instance;
}

void CharacterRankingSortTable::setupInfos()
{
    // Destroys the old entries, so pointers from an earlier lookup must not be used after a
    // rebuild. Clearing first also keeps a second call from adding each type twice.
    m_infos.clear();
    // Room for every word, the upper limit, so adding entries does not reallocate.
    m_infos.reserve(typeWords().size());
    for (const std::string& word : typeWords()) {
        // A type that is not public gets no entry at all, so lookups do not need to test the flag
        // again.
        if (!LocalizeText::get(kTextTable, typeKey(word, "public")).bool_value()) {
            continue;
        }
        // Six strings in a row: the compiler would not notice two in the wrong order, so they must
        // follow the constructor's parameters.
        m_infos.emplace_back(rankingText(typeKey(word, "typename")), rankingText(typeKey(word, "linename")),
                             rankingText(typeKey(word, "selectedname")),
                             rankingText(typeKey(word, "recordparamname")),
                             rankingText(typeKey(word, "requestactionforlist")),
                             rankingText(typeKey(word, "requestactionforsummary")));
    }
}

const CharacterRankingSortTable::RankingSortInfo*
CharacterRankingSortTable::getInfoByTypeName(const std::string& typeName) const
{
    // Compares the type name read from the texts, not the word that built the key. The match is
    // exact, including case, and among equal names the earlier word wins.
    for (const RankingSortInfo& info : m_infos) {
        if (info.m_typeName == typeName) {
            return &info;
        }
    }
    return nullptr;
}

const CharacterRankingSortTable::RankingSortInfo*
CharacterRankingSortTable::getInfoByLineName(const std::string& lineName) const
{
    // Same search over the line names; the result points into m_infos and is not owned by the
    // caller.
    for (const RankingSortInfo& info : m_infos) {
        if (info.m_lineName == lineName) {
            return &info;
        }
    }
    return nullptr;
}

} // namespace jqv
