// Reads arbitrary bytes as the server's fusion coefficients, a base item's rarity and level, a
// material count, a material's experience and a campaign table, and runs the two price formulas and
// the material experience's campaign rate: the sanitisers stay silent, the prices and the experience
// stay in range, NaN gives 0 (the base for the experience), and wherever the single-precision
// sequence is finite and in range the result equals it.
#include "item/port/FusionBonusParamPort.h"
#include "item_fusion/FusionCost.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

using jqv::FusionBonusParam;

class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    template <class T> T take()
    {
        T value{};
        if (m_at + sizeof(T) <= m_size) {
            std::memcpy(&value, m_data + m_at, sizeof(T));
            m_at += sizeof(T);
        }
        return value;
    }

    bool more() const { return m_at < m_size; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

constexpr double kTop = 4294967296.0;

void check(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

// The sequence step by step, each step stored to a float so nothing is kept wider.
float reference(float tangent, float shift, float bonus, float rality, std::int32_t rarity,
                std::int32_t level)
{
    volatile float r = static_cast<float>(static_cast<std::uint32_t>(rarity));
    volatile float l = static_cast<float>(static_cast<std::uint32_t>(level));
    volatile float v = r * rality;
    volatile float product = l * tangent;
    v = v + product;
    v = v + shift;
    v = v * bonus;
    return v;
}

void checkPrice(std::uint32_t price, float value)
{
    const float rounded = std::ceil(value);
    if (std::isnan(rounded) || rounded <= 0.0F) {
        check(price == 0);
    } else if (static_cast<double>(rounded) >= kTop) {
        check(price == std::numeric_limits<std::uint32_t>::max());
    } else {
        check(price == static_cast<std::uint32_t>(rounded));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Reader reader(data, size);
    FusionBonusParam::GrowCofe grow;
    grow.cost_tangent = reader.take<float>();
    grow.cost_shift = reader.take<float>();
    grow.cost_bonus = reader.take<float>();
    grow.rality_tangent = reader.take<float>();
    FusionBonusParam::ExtendCofe extend;
    extend.cost_tangent = reader.take<float>();
    extend.cost_shift = reader.take<float>();
    extend.cost_bonus = reader.take<float>();
    extend.rality_tangent = reader.take<float>();
    const auto rarity = reader.take<std::int32_t>();
    const auto level = reader.take<std::int32_t>();
    const auto materials = reader.take<std::uint32_t>();
    const auto baseExp = reader.take<std::uint32_t>();
    FusionBonusParam::CampaignBonusTable table;
    while (reader.more() && table.size() < 16) {
        const auto rowRarity = reader.take<std::uint32_t>();
        const auto rate = reader.take<float>();
        table.push_back({rowRarity, rate});
    }

    const std::uint32_t growPrice = jqv::fusion::calcGrowCost(grow, rarity, level, materials);
    if (materials == 0) {
        check(growPrice == 0);
    } else {
        volatile float v = reference(grow.cost_tangent, grow.cost_shift, grow.cost_bonus, grow.rality_tangent,
                                     rarity, level);
        v = v * static_cast<float>(materials);
        checkPrice(growPrice, v);
    }
    checkPrice(jqv::fusion::calcExtendCost(extend, rarity, level),
               reference(extend.cost_tangent, extend.cost_shift, extend.cost_bonus, extend.rality_tangent,
                         rarity, level));

    const FusionBonusParam::CampaignBonus* pRow = nullptr;
    for (const FusionBonusParam::CampaignBonus& row : table) {
        if (row.rarity == static_cast<std::uint32_t>(rarity)) {
            pRow = &row;
            break;
        }
    }
    if (pRow == nullptr) {
        return 0;
    }
    const std::uint32_t exp = jqv::FusionBonusParamPort::applyRate(baseExp, pRow->rate);
    if (std::isnan(pRow->rate)) {
        check(exp == baseExp);
        return 0;
    }
    volatile float product = static_cast<float>(baseExp) * pRow->rate;
    const double floored = std::floor(static_cast<double>(product));
    if (std::isnan(floored)) {
        check(exp == baseExp);
    } else if (floored <= 0.0) {
        check(exp == 0);
    } else if (floored >= kTop) {
        check(exp == std::numeric_limits<std::uint32_t>::max());
    } else {
        check(exp == static_cast<std::uint32_t>(floored));
    }
    return 0;
}
