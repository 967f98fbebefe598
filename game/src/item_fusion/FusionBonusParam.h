#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace GmClProto {
class campaign_bonus_table;
class derive_coef;
class evolve_coef;
class extend_coef;
class grow_coef;
} // namespace GmClProto

namespace jqv {

// The fusion coefficients and campaign bonuses the server announced last. It only stores them: the
// prices and the material experience are computed from it each time a screen needs them. Main thread.
class FusionBonusParam {
public:
    struct CampaignBonus {
        std::uint32_t rarity = 0;
        float rate = 0.0F;
    };
    using CampaignBonusTable = std::vector<CampaignBonus>;

    struct GrowCofe {
        GrowCofe() = default;
        explicit GrowCofe(const GmClProto::grow_coef& record);
        float cost_tangent = 0.0F;
        float cost_shift = 0.0F;
        float cost_bonus = 0.0F;
        float rality_tangent = 0.0F;
        CampaignBonusTable rate_bonus;
        CampaignBonusTable exp_bonus;
    };

    struct ExtendCofe {
        ExtendCofe() = default;
        explicit ExtendCofe(const GmClProto::extend_coef& record);
        float cost_tangent = 0.0F;
        float cost_shift = 0.0F;
        float cost_bonus = 0.0F;
        float rality_tangent = 0.0F;
        CampaignBonusTable rate_bonus;
    };

    struct EvolveCofe {
        EvolveCofe() = default;
        explicit EvolveCofe(const GmClProto::evolve_coef& record);
        float cost_tangent = 0.0F;
        float cost_shift = 0.0F;
        float cost_bonus = 0.0F;
        float rality_tangent = 0.0F;
    };

    struct DeriveCofe {
        DeriveCofe() = default;
        explicit DeriveCofe(const GmClProto::derive_coef& record);
        float cost_tangent = 0.0F;
        float cost_shift = 0.0F;
        float cost_bonus = 0.0F;
        float rality_tangent = 0.0F;
        CampaignBonusTable rate_bonus;
    };

    virtual ~FusionBonusParam() = default;

    // Made zeroed on first use; it lives until the program ends.
    static FusionBonusParam& getInstance();
    // Start-up and shut-down hooks; there is nothing to set up or release, so both return true.
    static bool initialize();
    static bool terminate();

    // Replaces the five members at once, as one notice carries them.
    void replace(GrowCofe grow, ExtendCofe extend, const EvolveCofe& evolve, DeriveCofe derive,
                 std::uint32_t gemsRequiredToLotcore);

    GrowCofe grow;
    ExtendCofe extend;
    EvolveCofe evolve;
    DeriveCofe derive;
    std::uint32_t gems_required_to_lotcore = 0;

private:
    FusionBonusParam() = default;

    static CampaignBonusTable toTable(const GmClProto::campaign_bonus_table& table);

    static std::unique_ptr<FusionBonusParam> s_pInstance;
};

} // namespace jqv
