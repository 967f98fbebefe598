#pragma once

#include <string>
#include <vector>

namespace jqv::playerstate::icon::setting {

// The state bit an icon stands for, and a label for people reading the file.
struct StateSetting {
    unsigned int flag = 0;
    std::string name;
};

struct ImageSetting {
    StateSetting state;
    std::string image;
    int priority = 0;
    bool enabled = false;
};

// Sorted by ascending priority; entries of equal priority keep their file order.
struct Setting {
    std::vector<ImageSetting> images;
};

extern const char* const kSettingPath;

// Asks for the file; the table is replaced when it arrives, and stays empty when it is malformed.
bool load();
void unload();
const Setting& getSetting();

} // namespace jqv::playerstate::icon::setting
