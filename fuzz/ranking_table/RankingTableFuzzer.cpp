// Four bytes of a score, then arbitrary text as the "ranking_texts" table: the type table is built
// from it, and every entry's request paths and record value are made. A path that would be sent is
// a relative URL path, and a refused record format is shown as it is written.
#include "base/utility/CheckedFormat.h"
#include "community/character/detail/CharacterRankingRequester.h"
#include "community/character/detail/CharacterRankingSortTable.h"
#include "community/character/detail/CharacterRankingTexts.h"
#include "resource/ResourceManager.h"
#include "system/localize/LocalizeText.h"

#include "engine/files/FileUtils.h"
#include "testing/files/TemporaryDirectory.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using jqv::CharacterRankingSortTable;

const char* const kTablePath = "json_resource/ranking_texts.json";

void require(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

const testkit::TemporaryDirectory& packageRoot()
{
    static const testkit::TemporaryDirectory s_root("fuzz-ranking-table");
    static const bool s_rooted = [] {
        engine::FileUtils::getInstance().setPackageRoot(s_root.path());
        s_root.writeFile("binfilelist.txt", "");
        return true;
    }();
    static_cast<void>(s_rooted);
    return s_root;
}

// The storage reads its file list as it starts, so each table starts it again.
void loadTable(const std::string& table)
{
    const testkit::TemporaryDirectory& root = packageRoot();
    root.writeFile(kTablePath, table);
    root.writeFile("filelist.txt", "0123abcd " + std::to_string(table.size()) + " ./" + kTablePath +
                                       " 1400000000\n0123abcd 0 ./binfilelist.txt 1400000000\n");
    jqv::ResourceManager::initialize();
    jqv::LocalizeText::initialize({std::string("./") + kTablePath});
}

// What a sendable path may not hold, checked apart from the check itself.
void requireRelative(const std::string& path)
{
    if (!jqv::isSendableRankingPath(path)) {
        return;
    }
    require(path.empty() || path.front() != '/');
    // No scheme: no colon before the first slash, which the address would read as one.
    require(path.substr(0, path.find('/')).find(':') == std::string::npos);
    require(path.find('\\') == std::string::npos);
    require(path.find('?') == std::string::npos && path.find('#') == std::string::npos);
    const std::string wrapped = "/" + path + "/";
    require(wrapped.find("/../") == std::string::npos && wrapped.find("/./") == std::string::npos);
    for (const char c : path) {
        require(static_cast<unsigned char>(c) > 0x20 && c != 0x7f);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    int score = 0;
    if (size >= sizeof score) {
        std::memcpy(&score, data, sizeof score);
        data += sizeof score;
        size -= sizeof score;
    }
    loadTable(std::string(reinterpret_cast<const char*>(data), size));
    require(CharacterRankingSortTable::initialize());
    const CharacterRankingSortTable& sorts = *CharacterRankingSortTable::getInstance();
    require(sorts.getInfos().size() <= CharacterRankingSortTable::typeWords().size());
    for (const CharacterRankingSortTable::RankingSortInfo& info : sorts.getInfos()) {
        require(sorts.getInfoByTypeName(info.m_typeName) != nullptr);
        require(sorts.getInfoByLineName(info.m_lineName) != nullptr);
        requireRelative(jqv::createRequestActionForList(info.m_typeName));
        requireRelative(jqv::createRequestActionForSummary(info.m_typeName));
        const std::string value = jqv::ranking_texts::formatInteger(info.m_recordParamName, score, "fuzzed");
        if (!jqv::checked_format::formatInteger(info.m_recordParamName, score).accepted) {
            require(value == info.m_recordParamName);
        }
    }
    jqv::LocalizeText::terminate();
    return 0;
}
