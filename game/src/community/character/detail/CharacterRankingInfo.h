#pragma once

#include "community/character/detail/CharacterRankingInfoOne.h"

#include <cstddef>
#include <ctime>
#include <string>
#include <vector>

namespace json11 {
class Json;
}

namespace jqv {

// One ranking answer: a page of ranked characters, sorted by rank, with the time of the ranking.
class CharacterRankingInfo {
public:
    // More records than this in one answer are not read.
    static constexpr std::size_t kMaxRankingRecords = 500;
    static constexpr const char* kUpdateTimeKey = "ranking_texts.updatetime_text";

    CharacterRankingInfo() = default;
    explicit CharacterRankingInfo(const json11::Json& json);
    CharacterRankingInfo(const CharacterRankingInfo& other) = default;
    CharacterRankingInfo& operator=(const CharacterRankingInfo& other) = default;
    CharacterRankingInfo(CharacterRankingInfo&& other) = default;
    CharacterRankingInfo& operator=(CharacterRankingInfo&& other) = default;
    virtual ~CharacterRankingInfo() = default;

    // Replaces everything by the answer; records of equal rank come out in no defined order.
    void setInfo(const json11::Json& json);
    void clear();

    std::string m_duration;
    std::time_t m_updated = 0;
    int m_page = 0;
    std::string m_updateTimeText;
    std::vector<CharacterRankingInfoOne> m_records;

private:
    void setupUpdateTimeText();
};

} // namespace jqv
