// A selector byte, a parameters block of 16 bytes and a JSON body: the body as the answer of the
// atmosphere or the recruiting-state label table, as the search's sort table and as its filter table
// over label tables made from the same body, and the block as search parameters whose two texts,
// wrapped in braces, must parse back to the members they were made from. The filter lists' no-filter
// texts come from a "chat_option" table loaded once at start-up.
#include "../../game/tests/resource/ResourceFixtures.h"

#include "base/json11/Json.h"
#include "chat/GroupAtmosphereTable.h"
#include "chat/GroupAttributeSetting.h"
#include "chat/GroupFilterTable.h"
#include "chat/GroupRecruitingStateTable.h"
#include "chat/GroupSearchParameters.h"
#include "chat/GroupSortTable.h"
#include "resource/ResourceManager.h"
#include "system/localize/LocalizeText.h"

#include "engine/files/FileUtils.h"
#include "testing/files/TemporaryDirectory.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

using jqv::chat::GroupFilterTable;
using jqv::chat::GroupSearchParameters;

// Must stay the same text as the "atmosphere" entry in kChatOption, because loadFilterTable
// compares the first filter's label with it.
const char* const kAtmosphereNone = "Any mood";
const char* const kChatOption =
    R"({"chatOption": {"group_search_setting": {"filter_none_text": {"atmosphere": "Any mood",
        "recruiting_state": "Any state"}}}})";

void require(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

// Copied with memcpy because the block starts one byte into the input and may be unaligned. The
// value is in the machine's byte order, and the caller must have four bytes from offset on.
std::uint32_t u32At(const std::uint8_t* pBlock, std::size_t offset)
{
    std::uint32_t value = 0;
    std::memcpy(&value, pBlock + offset, sizeof value);
    return value;
}

// The package with the chat's option table, written and loaded on the first input.
void loadChatTexts()
{
    // Declared before s_loaded, whose initializer writes into this directory. Both are static, so
    // the files are written and loaded on the first call only.
    static const testkit::TemporaryDirectory s_root("fuzz-chat-settings-tables");
    static const bool s_loaded = [] {
        const std::string path = "json_resource/chat_option.json";
        resourcetest::StorageContents().file(path, kChatOption).writeTo(s_root, "", "");
        engine::FileUtils::getInstance().setPackageRoot(s_root.path());
        jqv::ResourceManager::initialize();
        jqv::LocalizeText::initialize({"./" + path});
        return true;
    }();
    static_cast<void>(s_loaded);
}

// infos is a pointer to the member function that returns the entries, which lets one template
// serve both label tables.
template <class Table, class Infos> void loadTable(const json11::Json& value, Infos infos)
{
    const auto pTable = Table::create(value);
    require(static_cast<bool>(pTable) == value.is_array());
    if (!pTable) {
        return;
    }
    const auto& entries = ((*pTable).*infos)();
    // A table may drop entries but never add any. The lookup below compares ids only, so it also
    // holds when two entries share an id.
    require(entries.size() <= value.array_items().size());
    for (const auto& entry : entries) {
        require(pTable->getInfo(entry.id).id == entry.id);
    }
}

void loadSortTable(const json11::Json& value)
{
    const auto pTable = jqv::chat::GroupSortTable::create(value);
    require(static_cast<bool>(pTable) == value.is_array());
    if (!pTable) {
        return;
    }
    require(pTable->sortInfos().size() <= value.array_items().size());
    for (const auto& info : pTable->sortInfos()) {
        require(info.descendable || info.ascendable);
    }
}

void loadFilterTable(const json11::Json& value, const std::string& body)
{
    // The same body feeds both label tables, each as an answer with status 200, and the filter
    // table is then built over whatever labels they kept.
    auto pSetting = std::make_shared<jqv::chat::GroupAttributeSetting>();
    pSetting->receiveAtmosphereTable(200, body);
    pSetting->receiveRecruitingStateTable(200, body);
    const auto pTable = GroupFilterTable::create(value, pSetting);
    require(static_cast<bool>(pTable) == value.is_array());
    if (!pTable) {
        return;
    }
    const std::size_t atmospheres = pTable->atmosphereFilters().size();
    const std::size_t states = pTable->recruitingStateFilters().size();
    // A list is either empty or opens with the no-filter entry. The zero tests below keep the
    // unsigned subtraction from wrapping: 3 atmosphere entries and 0 states must give 2 filters.
    require(atmospheres == 0 || pTable->atmosphereFilters().front().label() == kAtmosphereNone);
    // Each list holds its no-filter entry and then one entry per label, and only those are filters.
    require(pTable->filters().size() ==
            (atmospheres == 0 ? 0 : atmospheres - 1) + (states == 0 ? 0 : states - 1));
    for (const auto& filter : pTable->filters()) {
        require(filter.label().empty() || filter.toJson().is_object());
    }
}

json11::Json parsedMembers(const std::string& members)
{
    // The parameters print bare members without braces, so a text like "p":1 is only valid JSON
    // once wrapped as {"p":1}.
    std::string error;
    json11::Json value = json11::Json::parse("{" + members + "}", error);
    require(error.empty() && value.is_object());
    return value;
}

// Block layout: bytes 0 to 3 are the page, 4 to 7 the sort id, 8 to 11 the atmosphere filter's
// value, and byte 12 holds the flags, bit 0 for descending and bit 1 for excluding full groups.
void checkParameters(const std::uint8_t* pBlock, const std::string& label)
{
    GroupSearchParameters parameters;
    parameters.setPage(u32At(pBlock, 0));
    parameters.setSortID(u32At(pBlock, 4));
    parameters.setDescending((pBlock[12] & 1) != 0);
    parameters.setExcludeMaxMemberCount((pBlock[12] & 2) != 0);
    const GroupFilterTable::Filter atmosphere(label, "color", "equal", u32At(pBlock, 8));
    require(atmosphere.toJson().is_null() == label.empty());
    parameters.setAtmosphereFilter(atmosphere);
    // This filter has a label but no comparison or value, and the check on "f" below expects it to
    // add nothing there: only a valid atmosphere filter counts.
    parameters.setRecruitingStateFilter(GroupFilterTable::Filter(label, "want_level"));

    const json11::Json search = parsedMembers(parameters.toJson());
    require(search["p"].number_value() == parameters.getPage());
    require(search["v"].number_value() == (parameters.isExcludeMaxMemberCount() ? 1 : 0));
    // A missing key reads as null in json11, so this demands that "o" is left out exactly when the
    // sort id is invalid.
    require(search["o"].is_null() == !jqv::chat::GroupSortTable::SortInfo::isValid(parameters.getSortID()));
    require(search["f"].array_items().size() == (atmosphere.isValid() ? 1U : 0U));
    const json11::Json pages = parsedMembers(parameters.toJsonForPageNumRequest());
    require(pages.object_items().size() == 2 && pages["f"] == search["f"]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size)
{
    constexpr std::size_t kBlock = 16;
    // The shortest input used is 17 bytes, the selector and the block, which leaves an empty body.
    if (size < 1 + kBlock) {
        return 0;
    }
    loadChatTexts();
    const std::string body(reinterpret_cast<const char*>(pData + 1 + kBlock), size - 1 - kBlock);
    std::string error;
    // The error is not looked at: a body that fails to parse gives a null value, which takes the
    // tables through their path for input that is no array.
    const json11::Json value = json11::Json::parse(body, error);
    // Only the selector's lowest bit counts, so 0 and 2 both pick the atmosphere table. The sort,
    // filter and parameter checks run for either choice.
    if ((pData[0] & 1) == 0) {
        loadTable<jqv::chat::GroupAtmosphereTable>(value, &jqv::chat::GroupAtmosphereTable::atmosphereInfos);
    } else {
        loadTable<jqv::chat::GroupRecruitingStateTable>(value,
                                                        &jqv::chat::GroupRecruitingStateTable::stateInfos);
    }
    loadSortTable(value);
    loadFilterTable(value, body);
    // pData[13] is the block's byte 12, so the label length shares its low bits with the flags: a
    // value of 3 sets both flags and takes up to three bytes of the body. A length of 0 gives the
    // empty label, whose filter must print as null.
    checkParameters(pData + 1, value.is_string() ? value.string_value() : body.substr(0, pData[13] % 8));
    return 0;
}
