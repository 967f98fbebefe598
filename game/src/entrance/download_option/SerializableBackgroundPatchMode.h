#pragma once

#include "entrance/download_option/BackgroundPatchMode.h"
#include "system/storage/ISerializable.h"

#include <string>

namespace jqv::download_option {

// The stored form of the mode: its name.
class SerializableBackgroundPatchMode final : public ISerializable {
public:
    SerializableBackgroundPatchMode() = default;
    explicit SerializableBackgroundPatchMode(BackgroundPatchMode mode) : m_mode(mode) {}

    // "unknown" for a mode without a name.
    std::string serialize() const override;
    // An unknown name reads as none.
    void deserialize(const std::string& text) override;

    BackgroundPatchMode getMode() const { return m_mode; }

private:
    BackgroundPatchMode m_mode = kBackgroundPatchModeNone;
};

} // namespace jqv::download_option
