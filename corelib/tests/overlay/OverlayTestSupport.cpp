#include "OverlayTestSupport.h"

#include "corelib/property/GeneralProperty.h"

namespace overlaytest {

tavol::OverlayGraphNode makeNode(short id, const std::string& name, uint16_t port)
{
    tavol::OverlayGraphNode node;
    node.index = id;
    node.address = "127.0.0.1";
    node.port = port;
    node.name.format("%s", name.c_str());
    return node;
}

std::string overlayHeader(bool broadcast, short sender, const std::vector<short>& targets)
{
    std::string bytes;
    bytes.push_back(broadcast ? 1 : 0);
    bytes.push_back(static_cast<char>(sender & 0xff));
    bytes.push_back(static_cast<char>((sender >> 8) & 0xff));
    const uint32_t count = static_cast<uint32_t>(targets.size());
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<char>((count >> (8 * i)) & 0xff));
    }
    for (short target : targets) {
        bytes.push_back(static_cast<char>(target & 0xff));
        bytes.push_back(static_cast<char>((target >> 8) & 0xff));
    }
    return bytes;
}

void setTargets(tavol::TransactionData& unit, const std::vector<short>& targets)
{
    auto* property =
        new tavol::GeneralProperty<short>(0, -32768, 32767, static_cast<unsigned int>(targets.size()));
    for (unsigned int i = 0; i < targets.size(); ++i) {
        property->setValue(i, targets[i]);
    }
    unit.getHeader().removeProperty(tavol::StringSymbol("TargetNodeIds"));
    unit.getHeader().addProperty(tavol::StringSymbol("TargetNodeIds"), property);
}

std::vector<short> targetsOf(const tavol::TransactionData& unit)
{
    tavol::Property* property = nullptr;
    unit.getHeader().getProperty(tavol::StringSymbol("TargetNodeIds"), tavol::Property::TYPE_S16, &property);
    auto* ids = dynamic_cast<tavol::GeneralProperty<short>*>(property);
    std::vector<short> targets;
    for (unsigned int i = 0; ids != nullptr && i < ids->getCount(); ++i) {
        targets.push_back(*ids->getValue(i));
    }
    return targets;
}

} // namespace overlaytest
