// Reads arbitrary text as one localized text table (before the first NUL byte) and fills the
// placeholders of a layout text (after it) from it. A table that parses is kept as it parsed;
// filling a layout text replaces each placeholder at most once and copies the rest unchanged.
#include "resource/ResourceManager.h"
#include "system/localize/LocalizeText.h"

#include "engine/files/FileUtils.h"
#include "testing/files/TemporaryDirectory.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using jqv::LocalizeText;

const char* const kTablePath = "json_resource/fuzz_texts.json";

const testkit::TemporaryDirectory& packageRoot()
{
    static const testkit::TemporaryDirectory s_root("fuzz-localize");
    static const bool s_rooted = [] {
        engine::FileUtils::getInstance().setPackageRoot(s_root.path());
        s_root.writeFile("binfilelist.txt", "");
        return true;
    }();
    static_cast<void>(s_rooted);
    return s_root;
}

// The storage reads its file list as it starts, so each table starts it again.
void storeTable(const std::string& table)
{
    const testkit::TemporaryDirectory& root = packageRoot();
    root.writeFile(kTablePath, table);
    root.writeFile("filelist.txt", "0123abcd " + std::to_string(table.size()) + " ./" + kTablePath +
                                       " 1400000000\n0123abcd 0 ./binfilelist.txt 1400000000\n");
    jqv::ResourceManager::initialize();
}

std::size_t countOf(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

void checkTable(const std::string& table)
{
    storeTable(table);
    LocalizeText::initialize({std::string("./") + kTablePath});
    std::string error;
    const json11::Json parsed = json11::Json::parse(table, error);
    const json11::Json& kept = LocalizeText::get("fuzz_texts");
    if (error.empty() && !parsed.is_null() ? kept != parsed : !kept.is_null()) {
        std::abort();
    }
}

void checkLayout(const std::string& layout)
{
    const LocalizeText::ReplaceResult result = LocalizeText::replaceLayoutFileToLocalizeText(layout);
    if (result.replacedCount > countOf(layout, "${")) {
        std::abort();
    }
    if (layout.find("${") == std::string::npos && (result.text != layout || !result.succeeded)) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    checkTable(input.substr(0, split));
    checkLayout(split == std::string::npos ? std::string() : input.substr(split + 1));
    return 0;
}
