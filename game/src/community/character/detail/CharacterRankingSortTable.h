#pragma once

#include <string>
#include <vector>

namespace jqv {

// The ranking types the client offers, in a fixed order, each with its request paths and its texts,
// read from the "ranking_texts" table at the start of every game session. A type is offered only when
// the table marks it public.
class CharacterRankingSortTable {
public:
    class RankingSortInfo {
    public:
        RankingSortInfo(std::string typeName, std::string lineName, std::string selectedName,
                        std::string recordParamName, std::string requestActionForList,
                        std::string requestActionForSummary);
        RankingSortInfo(const RankingSortInfo& other) = default;
        RankingSortInfo& operator=(const RankingSortInfo& other) = default;
        ~RankingSortInfo() = default;

        std::string m_typeName;
        std::string m_lineName;
        std::string m_selectedName;
        // A format with one integer conversion for the score.
        std::string m_recordParamName;
        // Formats with one "%s" for the type name.
        std::string m_requestActionForList;
        std::string m_requestActionForSummary;
    };

    static constexpr const char* kTextTable = "ranking_texts";

    // The type words that build the table's keys, in the order the types are offered.
    static const std::vector<std::string>& typeWords();

    // Rebuilds the table from the loaded texts; always true.
    static bool initialize();
    static CharacterRankingSortTable* getInstance();

    void setupInfos();
    // The first entry with that name, or null; valid until the table is rebuilt.
    const RankingSortInfo* getInfoByTypeName(const std::string& typeName) const;
    const RankingSortInfo* getInfoByLineName(const std::string& lineName) const;
    const std::vector<RankingSortInfo>& getInfos() const { return m_infos; }

private:
    CharacterRankingSortTable() = default;

    std::vector<RankingSortInfo> m_infos;
};

} // namespace jqv
