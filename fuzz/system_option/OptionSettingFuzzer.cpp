// Reads arbitrary text as the two stored option texts (the system options before the first NUL
// byte, the drawing options after it; one text serves both without one). Whatever loads writes
// texts that load again and write themselves unchanged.
#include "system/option/OptionSetting.h"
#include "system/option/OptionType.h"

#include "engine/files/FileUtils.h"
#include "engine/settings/UserDefaults.h"
#include "testing/files/TemporaryDirectory.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using jqv::OptionSetting;

engine::UserDefaults& store()
{
    // The store is never flushed, so the folder stays empty; it goes when the run ends.
    static const testkit::TemporaryDirectory s_folder("fuzz-option");
    static engine::UserDefaults* const s_pStore = [] {
        engine::FileUtils::getInstance().setWritablePath(s_folder.path());
        return engine::UserDefaults::getInstance();
    }();
    return *s_pStore;
}

void storeTexts(const std::string& system, const std::string& drawing)
{
    store().setStringForKey(jqv::enumToString(jqv::kOptionTypeSystem), system);
    store().setStringForKey(jqv::enumToString(jqv::kOptionTypeDrawing), drawing);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string system = split == std::string::npos ? input : input.substr(0, split);
    const std::string drawing = split == std::string::npos ? input : input.substr(split + 1);
    storeTexts(system, drawing);

    OptionSetting read;
    read.loadSystem();
    read.loadDrawing();
    const std::string systemText = read.systemText();
    const std::string drawingText = read.drawingText();

    storeTexts(systemText, drawingText);
    OptionSetting reread;
    if (!reread.loadSystem() || !reread.loadDrawing()) {
        std::abort();
    }
    if (reread.systemText() != systemText || reread.drawingText() != drawingText) {
        std::abort();
    }
    return 0;
}
