#pragma once

#include "battle/production/battleproduction.pb.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testkit {

// Battle production files "system/battleproduction.bin", written through the generated classes.
battleProduction::data::Root productionRoot(int floatScale, int timeScale);
battleProduction::data::BattleProductionSrc& addProduction(battleProduction::data::Root& root,
                                                           std::uint32_t id, int finishFrame);
void addProductionTrigger(battleProduction::data::BattleProductionSrc& src, const std::string& name,
                          int frame);
void addProductionLoop(battleProduction::data::BattleProductionSrc& src, int start, int end, int count);
battleProduction::data::Effect& addProductionEffect(battleProduction::data::BattleProductionSrc& src,
                                                    const std::string& image, const std::string& trigger,
                                                    int frame);
battleProduction::data::Sound& addProductionSound(battleProduction::data::BattleProductionSrc& src,
                                                  std::uint32_t id, const std::string& trigger, int frame);
battleProduction::data::MotionTransform& addMotionTransform(battleProduction::data::BattleProductionSrc& src,
                                                            int frame);
void setMotion(battleProduction::data::Motion* pMotion, const std::string& type, int startFrame, bool loop);
void setVec2(battleProduction::data::Vec2* pVec, int x, int y);

// Small production files, by file name: every record of the format, and the hostile ones (zero and
// negative scales, loops without length or with huge counts, transforms out of order, enum values
// outside their range, missing required fields, a truncated file).
std::vector<std::pair<std::string, std::vector<unsigned char>>> sampleProductionFiles();

} // namespace testkit
