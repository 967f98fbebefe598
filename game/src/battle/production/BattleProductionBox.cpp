/*
 * Reads the production file into one shared table and looks productions up by id. initialize
 * replaces the instance and loads the bytes, and onLoad parses them, derives the two scales and
 * builds a BattleProductionOne from each source entry. The initialised flag is lowered before a
 * load and raised only at its end, so a lookup after a failed load tries the file again.
 */
#include "battle/production/BattleProductionBox.h"

#include "base/logging/Log.h"
#include "battle/production/battleproduction.pb.h"
#include "resource/SvClCommonUtil.h"

#include <algorithm>
#include <limits>
#include <string>

namespace battleProduction {

namespace {

constexpr const char* kFileName = "system/battleproduction.bin";

} // namespace

std::unique_ptr<BattleProductionBox> BattleProductionBox::s_pInst;

int BattleProductionBox::initialize(const char* root)
{
    // Destroys the old table first, and with it every production pointer it gave out.
    terminate();
    s_pInst = std::make_unique<BattleProductionBox>();
    return loadBattleProduction(root);
}

void BattleProductionBox::terminate()
{
    s_pInst.reset();
}

bool BattleProductionBox::isInitialized()
{
    return s_pInst && s_pInst->m_initialized;
}

int BattleProductionBox::loadBattleProduction(const char* root)
{
    if (!s_pInst) {
        return kLoadFailed;
    }
    s_pInst->m_initialized = false;
    const std::string path = std::string(root ? root : "") + kFileName;
    unsigned long size = 0;
    const std::unique_ptr<unsigned char[]> pBytes(
        jqv::SvClCommonUtil::getFileData(path.c_str(), "rb", &size));
    if (size == 0 || !pBytes) {
        return kLoadFailed;
    }
    // The parser takes its length as an int, so a larger size is refused before the cast below
    // could change it.
    if (size > static_cast<unsigned long>(std::numeric_limits<int>::max())) {
        jqv::log::push(jqv::log::Battle, jqv::log::Error, "BattleProductionBox: %s is too large",
                       path.c_str());
        return kLoadFailed;
    }
    return s_pInst->onLoad(pBytes.get(), static_cast<int>(size)) ? 0 : kLoadFailed;
}

const BattleProductionOne* BattleProductionBox::getBattleProductionOne(int id)
{
    if (!isInitialized()) {
        initialize("./");
    }
    if (!s_pInst) {
        return nullptr;
    }
    // Ids are compared as unsigned, so -1 looks for 4294967295.
    const auto wanted = static_cast<std::uint32_t>(id);
    const auto& productions = s_pInst->m_productions;
    const auto found =
        std::find_if(productions.begin(), productions.end(),
                     [wanted](const auto& pProduction) { return pProduction->getId() == wanted; });
    return found != productions.end() ? found->get() : nullptr;
}

bool BattleProductionBox::onLoad(const void* pData, int size)
{
    m_productions.clear();
    m_initialized = false;
    data::Root root;
    // Partial: a file that lacks required fields still gives what was read.
    root.ParsePartialFromArray(pData, std::max(size, 0));
    // Without a positive frame rate and a non-zero divisor every length and position is meaningless.
    if (root.timescale() <= 0 || root.floatscale() == 0) {
        jqv::log::push(jqv::log::Battle, jqv::log::Error,
                       "BattleProductionBox: refused a file with time scale %d and float scale %d",
                       root.timescale(), root.floatscale());
        return false;
    }
    // Both divisions rely on the check above. A time scale of 60 gives 1/60 second per frame, and
    // a float scale of 1000 turns a raw 2500 into 2.5.
    m_secondsPerFrame = 1.0f / static_cast<float>(root.timescale());
    m_unitScale = 1.0f / static_cast<float>(root.floatscale());
    m_productions.reserve(static_cast<std::size_t>(root.src_size()));
    for (const data::BattleProductionSrc& src : root.src()) {
        m_productions.push_back(std::make_unique<BattleProductionOne>(src, m_unitScale, m_secondsPerFrame));
    }
    m_initialized = true;
    return true;
}

} // namespace battleProduction
