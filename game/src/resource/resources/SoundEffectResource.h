#pragma once

#include "resource/Resource.h"

#include <string>

namespace jqv {

// A WAV sound effect, played by the engine's audio player from its full path. The file is not
// read: it has to stand alone in its storage, since a pack member has no path to play from.
class SoundEffectResource final : public Resource {
public:
    SoundEffectResource(StorageType storageType, std::string name, std::string path);

    // The name with ".wav" for its extension.
    static std::string createFilePath(const std::string& name);

    void initialize() override {}
    int getType() const override { return 12; }
    void onLoadComplete(std::vector<unsigned char>&) override {}
    void onLoadingAsync(std::vector<unsigned char>&) override {}
    bool isDummy() const override { return true; }

    const std::string& getFullPath() const { return m_fullPath; }

private:
    std::string m_fullPath;
};

} // namespace jqv
