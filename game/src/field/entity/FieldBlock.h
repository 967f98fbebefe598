#pragma once

#include "field/entity/FieldBlockBase.h"
#include "field/entity/FieldChip.h"

#include <memory>

namespace jqv {

// One chip stacked on a tile; its level is the level of its top.
class FieldBlock final : public FieldBlockBase {
public:
    static constexpr const char* Tag = "FieldBlock";

    std::string getTag() const override { return Tag; }
    std::int32_t getEntityType() const override { return kEntityBlock; }
    std::uint32_t getLevel() const override;

    void setChip(std::unique_ptr<FieldChip> pChip) { m_pChip = std::move(pChip); }
    const FieldChip* getChip() const { return m_pChip.get(); }

private:
    std::unique_ptr<FieldChip> m_pChip;
};

} // namespace jqv
