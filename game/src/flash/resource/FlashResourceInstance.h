#pragma once

#include "flash/resource/FlashResourceElement.h"
#include "flash/resource/FlashResourceMatrix.h"

#include <Eigen/Core>

namespace qxan::data {
class Instance;
} // namespace qxan::data

namespace jqv {

// One placement on a frame of an image (kind 8) or a symbol (kind 7) of the library.
class FlashResource::Instance : public FlashResource::Element {
public:
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;
    virtual ~Instance() = default;

    // The blend type, the matrix and the transform point; the library index is resolved by the kind.
    virtual void read(const qxan::data::Instance& instance);

    // Into the resource's images or symbols.
    int getLibraryIndex() const { return m_libraryIndex; }
    BlendType getBlendType() const { return m_blendType; }
    const Matrix& getMatrix() const { return m_matrix; }
    // In the engine's y-up space.
    const Eigen::Vector2f& getTransformPoint() const { return m_transformPoint; }

protected:
    explicit Instance(ElementKind kind) : Element(kind) {}

    void setLibraryIndex(int index) { m_libraryIndex = index; }

private:
    int m_libraryIndex = 0;
    BlendType m_blendType{};
    Matrix m_matrix;
    Eigen::Vector2f m_transformPoint = Eigen::Vector2f::Zero();
};

} // namespace jqv
