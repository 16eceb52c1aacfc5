#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace Painting {

/// One part of a page to be coloured.
struct MeshData {
    engine::Ref<engine::SceneObject> _cutoutMesh;
    std::shared_ptr<engine::Texture> _outlineTexture;
    std::shared_ptr<engine::Texture> _stencilTexture;

    engine::Ref<engine::SceneObject> CutoutMesh() const { return _cutoutMesh; }
    const std::shared_ptr<engine::Texture>& OutlineTexture() const { return _outlineTexture; }
    const std::shared_ptr<engine::Texture>& StencilTexture() const { return _stencilTexture; }
};

/// The parts of a page, in the order in which they are coloured. A bad index does nothing and gives nothing.
class PaintableMesh : public engine::Component {
public:
    using Colors = std::vector<engine::Color>;

    std::vector<MeshData> _meshDatas;

    const std::vector<MeshData>& MeshDataReference() const { return _meshDatas; }
    bool IsValidIndex(int index) const { return index >= 0 && index < std::ssize(_meshDatas); }

    void SetCutoutMeshActiveStatus(bool value, int index) const;
    std::shared_ptr<engine::Texture> GetOutlineTexture(int index) const;
    std::shared_ptr<engine::Texture> GetStencilTexture(int index) const;
    std::optional<Colors> GetStencilTextureColor(int index) const;
    /// The sum of the stencils up to and including this one; nothing if one is missing or of another size.
    std::optional<Colors> GetCumalitiveStencilTextureColor(int index) const;
};

}  // namespace Painting
