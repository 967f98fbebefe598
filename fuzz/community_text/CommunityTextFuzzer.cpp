// Other players' texts through the community's text handling: the first byte chooses the path, the
// rest is the text. The name search's return (count and cut to eight characters), the cut itself with
// a count from the input, the player code read from a typed text, the login-state text of two
// arbitrary times, and the profile comment: a maximum byte and the returned text, whose cleaned form
// has no line feeds, carriage returns or tabs, keeps a prefix of the text made of whole sequences,
// holds at most the maximum of characters and never reads past the end.
#include "base/json11/Json.h"
#include "base/object/CCMakeShared.h"
#include "base/time/GameTimer.h"
#include "base/utility/Unicode.h"
#include "community/NameSearchInputDelegate.h"
#include "community_base/HunterID.h"
#include "community_base/ProfileCommentText.h"
#include "community_model/CommunityUtility.h"
#include "gui/TextInput.h"

#include "engine/base/AutoreleasePool.h"
#include "fuzz/support/QuietHarness.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>

namespace {

void require(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

// The frames and the clock, set up once for the process.
fuzzsupport::QuietHarness& harness()
{
    static fuzzsupport::QuietHarness* const s_pHarness = [] {
        auto* pHarness = new fuzzsupport::QuietHarness();
        jqv::GameTimer::initialize();
        return pHarness;
    }();
    return *s_pHarness;
}

// The name field of one input: made for it and released after it, so no text stays for the next.
struct World {
    std::shared_ptr<jqv::gui::TextInput> pInput;
    engine::RefPtr<jqv::NameSearchInputDelegate> pDelegate;

    World()
    {
        pInput =
            jqv::cc_make_shared(jqv::gui::TextInput::create(engine::Size(200.0f, 40.0f), "Arial", 20.0f));
        pDelegate = jqv::NameSearchInputDelegate::create();
        require(pInput && pDelegate);
        pInput->setDelegate(pDelegate.get());
    }
    ~World()
    {
        pInput->setDelegate(nullptr);
        pInput.reset();
        pDelegate = nullptr;
        engine::AutoreleasePool::getInstance().clear();
    }
    World(const World&) = delete;
    World& operator=(const World&) = delete;
};

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

void nameReturn(World& w, const std::string& text)
{
    w.pInput->setText(text);
    bool called = false;
    w.pDelegate->setCallback([&called] { called = true; });
    w.pDelegate->editingReturn(w.pInput.get());
    w.pDelegate->setCallback(nullptr);
    const std::string& cut = w.pInput->getText();
    require(called);
    require(startsWith(text, cut));
    const std::size_t limit = jqv::NameSearchInputDelegate::kMaxNameCharacters;
    require(jqv::NameSearchInputDelegate::countCharacters(cut) <= limit);
    if (jqv::NameSearchInputDelegate::countCharacters(text) <= limit) {
        require(cut == text);
    }
}

void stint(const std::string& text, int count)
{
    const std::string cut = jqv::unicode::StintString(text, count, false);
    require(startsWith(text, cut));
    const std::string marked = jqv::unicode::StintString(text, count, true);
    require(marked == cut || marked == cut + "...");
}

void playerCode(const std::string& text)
{
    jqv::HunterID id;
    id.setPlayerCode(text);
    require(id.getPlayerCode() >= 0 || text.find('-') != std::string::npos);
    require(id.toStringPlayerCode().size() >= 11);
}

void loginState(const std::string& bytes)
{
    std::uint64_t times[2] = {};
    std::memcpy(times, bytes.data(), std::min(bytes.size(), sizeof times));
    jqv::community_utility::CreateLoginStateString(times[0], times[1]);
}

void profileComment(const std::uint8_t* pData, std::size_t size)
{
    if (size == 0) {
        return;
    }
    // Values around the bounds: below 1, inside, above 500.
    const int tableValue = (static_cast<int>(pData[0]) - 8) * 3;
    const int maximum = jqv::community::commentMaxLength(json11::Json(tableValue));
    require(maximum >= 1 && maximum <= jqv::community::kCommentMaxLengthLimit);
    const std::string text(reinterpret_cast<const char*>(pData + 1), size - 1);
    std::string cleaned;
    std::copy_if(text.begin(), text.end(), std::back_inserter(cleaned),
                 [](char c) { return c != '\n' && c != '\r' && c != '\t'; });
    const std::string cut = jqv::community::cleanComment(text, maximum);
    require(cleaned.compare(0, cut.size(), cut) == 0);
    if (cut.size() == cleaned.size()) {
        return;
    }
    // Something was cut: what stays is whole sequences, `maximum` of them.
    std::size_t position = 0;
    int characters = 0;
    while (position < cut.size()) {
        const std::size_t length = jqv::unicode::characterLength(static_cast<unsigned char>(cut[position]));
        require(length != 0 && position + length <= cut.size());
        position += length;
        ++characters;
    }
    require(characters == maximum);
    require(jqv::community::countCommentCharacters(cut) == maximum);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    harness();
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 8) {
    case 0: {
        World w;
        nameReturn(w, text);
        break;
    }
    case 1:
        stint(text.size() > 1 ? text.substr(1) : std::string(),
              text.empty() ? 0 : static_cast<std::int8_t>(text[0]));
        break;
    case 2:
        playerCode(text);
        break;
    case 3:
        loginState(text);
        break;
    case 4:
        profileComment(data + 1, size - 1);
        break;
    default:
        break;
    }
    return 0;
}
