#pragma once

#include "flash/resource/qxan.data.pb.h"

#include <string>
#include <utility>
#include <vector>

namespace testkit {

// Flash documents written through the generated classes: layers, frames, tweens, instances, symbols,
// colour effects and linkage names, for the tests, the benchmarks and the fuzz seeds.
qxan::data::Document flashDocument(int width, int height, int timeScale);
qxan::data::Layer& addLayer(qxan::data::MovieClip& clip, const std::string& name, int duration);
qxan::data::Frame& addFrame(qxan::data::Layer& layer, qxan::data::FrameType type, int index, int duration,
                            int timeScale);
// Appends to a track of a frame, for instance `frame.mutable_motionx()`, which makes the track present.
void addKeyframe(qxan::data::Property* pTrack, int time, float value);
qxan::data::Instance& addInstance(qxan::data::Frame& frame, qxan::data::InstanceType type,
                                  const std::string& libraryName);
void setMatrix(qxan::data::Instance& instance, float m00, float m01, float m10, float m11, float tx,
               float ty);
qxan::data::BitmapItem& addImage(qxan::data::Document& document, const std::string& name,
                                 const std::string& imagePath);
qxan::data::SymbolItem& addSymbol(qxan::data::Document& document, const std::string& name,
                                  const std::string& linkageName);
std::vector<unsigned char> serialize(const qxan::data::Document& document);

// `layers` layers of `frames` tweened frames each, every frame moving, scaling, turning and fading one
// image over three keyframes.
qxan::data::Document tweenedDocument(int layers, int frames);

// Small documents, by file name, that reach every record of the format, two that are refused and a
// truncated one.
std::vector<std::pair<std::string, std::vector<unsigned char>>> sampleDocuments();

// One document of each kind the loader refuses whole, by what is wrong with it: a frame of time scale
// 0, an image placed into a document without images, and a symbol that contains itself.
std::vector<std::pair<std::string, std::vector<unsigned char>>> refusedDocuments();

} // namespace testkit
