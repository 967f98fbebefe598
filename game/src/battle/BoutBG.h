#pragma once

#include "battle/BoutObject.h"

#include <cstdint>
#include <memory>
#include <string>

namespace jqv {

class Resource;

// The picture behind a bout, in the middle of its field. Active once the picture is shown, or at
// once when there is none to wait for.
class BoutBG : public BoutObject<BoutBG> {
public:
    static constexpr int s_tagBoutBG = 100;

    static BoutBG* create(std::uint32_t backgroundId);
    // "battle/field/bfd_%03d_%03d.png" from the id's upper and middle parts.
    static std::string getFilePath(std::uint32_t backgroundId);

    bool isActive() const override { return m_active; }
    std::uint32_t getBackgroundID() const { return m_backgroundId; }

    void onEnter() override;
    void onExit() override;

protected:
    explicit BoutBG(std::uint32_t backgroundId) : m_backgroundId(backgroundId) {}
    ~BoutBG() override = default;

private:
    void startLoad();
    void onLoadResource(const std::shared_ptr<Resource>& pResource);

    std::uint32_t m_backgroundId;
    bool m_active = false;
};

} // namespace jqv
