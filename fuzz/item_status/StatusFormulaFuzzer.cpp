// Reads arbitrary bytes as the statuses, ratios and enhancements the server sends and runs every
// status formula over them: the sanitisers stay silent, and the item status equals a reference
// written in explicit single-precision steps.
#include "item/status/JobAbilityStatusCalculator.h"
#include "item/status/SixthSenseJobAbilityStatusCalculator.h"
#include "item/status/StatusCalculator.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

using common::gmcl::BasicStatus;
using common::gmcl::BasicStatusRatio;
constexpr std::size_t kN = BasicStatus::kFieldCount;

// A cursor over the input that hands out values in call order. All numbers come from raw bytes, so
// floats may be NaN, infinite or denormal.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    template <class T> T take()
    {
        T value{};
        // When too few bytes are left the value stays zero and the cursor does not move, so a
        // short input is filled up with zeros. The copy avoids reading through a misaligned
        // pointer.
        if (m_at + sizeof(T) <= m_size) {
            std::memcpy(&value, m_data + m_at, sizeof(T));
            m_at += sizeof(T);
        }
        return value;
    }

    BasicStatus status()
    {
        std::array<std::int32_t, kN> fields{};
        for (auto& field : fields) {
            field = take<std::int32_t>();
        }
        BasicStatus result;
        result.setFields(fields);
        return result;
    }

    BasicStatusRatio ratio()
    {
        std::array<float, kN> fields{};
        for (auto& field : fields) {
            field = take<float>();
        }
        BasicStatusRatio result;
        result.setFields(fields);
        return result;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// Keeps the low 32 bits, as two's complement addition would: 2147483647 + 1 becomes -2147483648.
// Sums are made in 64 bits first, because signed overflow in 32 bits is undefined.
std::int32_t wrap(std::int64_t value)
{
    const auto low = static_cast<std::uint32_t>(static_cast<std::uint64_t>(value));
    std::int32_t result = 0;
    std::memcpy(&result, &low, sizeof result);
    return result;
}

// Cuts towards zero, so -2.7 gives -2. NaN gives 0, and values out of range stop at the nearest
// limit, where a plain cast would be undefined.
std::int32_t truncate(float value)
{
    if (std::isnan(value)) {
        return 0;
    }
    // The bound is 2 to the power 31, which a float holds exactly; the largest int32 itself has no
    // exact float.
    if (value >= 2147483648.0F) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value <= -2147483648.0F) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

// With minus 1 this gives only the change a ratio makes: 100 at 1.25 gives 25. With minus 0 it
// gives the whole scaled value, 125.
std::int32_t times(std::int32_t value, float ratio, float minus)
{
    // The volatile stores force each step to be rounded to single precision, so a wider register
    // cannot change the result.
    volatile float factor = ratio - minus;
    volatile float product = static_cast<float>(value) * factor;
    return truncate(product);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The order of the reads below is the input format. Moving one changes the meaning of every
    // stored corpus entry.
    Reader in(data, size);
    const BasicStatus base = in.status();
    common::gmcl::ItemStatusParameter p;
    p.coreStatus = in.status();
    p.corePassiveSkillEnhancement.additionalStatus = in.status();
    p.corePassiveSkillEnhancement.statusRatio = in.ratio();
    p.passiveSkillEnhancement.additionalStatus = in.status();
    p.passiveSkillEnhancement.statusRatio = in.ratio();
    p.passiveSkillEnhancement.transformStatus = in.status();
    p.jobAbilityEnhancement.additionalStatus = in.status();
    p.jobAbilityEnhancement.statusRatio = in.ratio();
    p.sixthSenseStatus = in.status();
    p.sixthSenseRatio = in.ratio();
    const float uniform = in.take<float>();

    const BasicStatus result = common::gmcl::StatusCalculator::calcItemStatus(base, p, uniform);
    // The overall powers are not compared with anything; the calls are there for the sanitisers to
    // watch.
    result.calcOverallPower();
    base.calcOverallPower();

    const auto b = base.fields();
    const auto core = p.coreStatus.fields();
    const auto passiveAdd = p.passiveSkillEnhancement.additionalStatus.fields();
    const auto passiveRatio = p.passiveSkillEnhancement.statusRatio.fields();
    const auto transform = p.passiveSkillEnhancement.transformStatus.fields();
    const auto jobAdd = p.jobAbilityEnhancement.additionalStatus.fields();
    const auto jobRatio = p.jobAbilityEnhancement.statusRatio.fields();
    const auto sixth = p.sixthSenseStatus.fields();
    const auto sixthRatio = p.sixthSenseRatio.fields();
    const auto coreAdd = p.corePassiveSkillEnhancement.additionalStatus.fields();
    const auto coreRatio = p.corePassiveSkillEnhancement.statusRatio.fields();
    const auto got = result.fields();
    for (std::size_t i = 0; i < kN; ++i) {
        std::int32_t s = wrap(static_cast<std::int64_t>(b[i]) + core[i]);
        // Only the first 15 fields take the passive skill's transform, ratio and addition; the
        // later ones go on with base plus core.
        if (i < 15) {
            // The smallest int32 marks a field without a transform. Any other value, 0 included,
            // replaces the sum, and the passive ratio and addition are then ignored.
            if (transform[i] != std::numeric_limits<std::int32_t>::min()) {
                s = transform[i];
            } else {
                // The addition is made in float before the cut. With s = 10, ratio 1.25 and
                // addition -20 the sum is -7.5 and gives -7; cutting the product first would give
                // 12 - 20 = -8.
                volatile float product = static_cast<float>(s) * passiveRatio[i];
                volatile float sum = static_cast<float>(passiveAdd[i]) + product;
                s = truncate(sum);
            }
        }
        // The job ability share is taken from the base value, not from s: base 100, ratio 1.25 and
        // addition 5 add 30.
        s = wrap(static_cast<std::int64_t>(s) +
                 wrap(static_cast<std::int64_t>(times(b[i], jobRatio[i], 1.0F)) + jobAdd[i]));
        const std::int32_t u = times(b[i], uniform, 1.0F);
        // The base is subtracted because the sixth sense ratio is applied whole: base 100, ratio
        // 1.25 and status 0 give 125 - 100 = 25.
        const std::int32_t v =
            wrap(wrap(static_cast<std::int64_t>(sixth[i]) + times(b[i], sixthRatio[i], 0.0F)) -
                 static_cast<std::int64_t>(b[i]));
        const std::int32_t w = wrap(static_cast<std::int64_t>(times(b[i], coreRatio[i], 1.0F)) + coreAdd[i]);
        // Wrapping after every sum keeps each one well inside 64 bits, and the final low 32 bits
        // are the same as for one long wrapped sum.
        const std::int32_t expected =
            wrap(wrap(wrap(static_cast<std::int64_t>(s) + u) + static_cast<std::int64_t>(v)) +
                 static_cast<std::int64_t>(w));
        if (got[i] != expected) {
            std::abort();
        }
    }

    // From here on no result is compared; the remaining formulas are run on the same values only
    // to exercise them.
    common::gmcl::CharacterStatusParameter character;
    character.jobAbilityEnhancement = p.jobAbilityEnhancement;
    character.sixthSenseJobAbilityEnhancement.additionalStatus = p.sixthSenseStatus;
    character.sixthSenseJobAbilityEnhancement.statusRatio = p.sixthSenseRatio;
    common::gmcl::StatusCalculator::calcCharacterStatus(base, character);
    common::gmcl::JobAbilityStatusCalculator::calcEnhancement(p.jobAbilityEnhancement,
                                                              p.jobAbilityEnhancement);
    BasicStatus scaled = base;
    // The factor is one more read from the input, after uniform, and is 0 when the bytes have run
    // out.
    scaled *= in.take<int>();
    scaled -= p.coreStatus;
    p.sixthSenseRatio.toString();
    return 0;
}
