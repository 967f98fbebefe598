#pragma once

#include <map>
#include <memory>
#include <string>

namespace jqv {

class Resource;

// A mask rectangle of an animation: two numbers give its corner, four its insets.
struct FlashMask {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// The masks of "motion/settings/flash_mask.json", by animation resource name.
class FlashMaskInfoTable {
public:
    static constexpr const char* kFileName = "motion/settings/flash_mask.json";

    static void initialize();
    static void terminate();
    // Between `initialize` and `terminate`, whether or not the file has arrived.
    static bool isInitialized() { return s_initialized; }
    static void reload();
    static bool getMaskInfo(const std::string& name, FlashMask& out);
    // Fills the table from a loaded mask file (what the load's completion does).
    static void onLoadMaskSettingFile(const std::shared_ptr<Resource>& pResource);

private:
    static std::map<std::string, FlashMask> s_maskInfoTable;
    static bool s_initialized;
};

} // namespace jqv
