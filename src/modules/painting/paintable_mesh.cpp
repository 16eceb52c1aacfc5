/*
 * Hands out the textures of a page's parts by index, as they are or as colours, and switches a
 * part's cutout object on or off. The stencil getters all go through GetStencilTexture, so a bad
 * index and a part without a stencil look alike to the caller.
 */
#include "modules/painting/paintable_mesh.h"

#include <algorithm>
#include <functional>

#include "engine/scene/scene_object.h"
#include "modules/painting/texels.h"

namespace Painting {

void PaintableMesh::SetCutoutMeshActiveStatus(bool value, int index) const {
    if (IsValidIndex(index)) _meshDatas[index].CutoutMesh()->SetActive(value);
}

std::shared_ptr<engine::Texture> PaintableMesh::GetOutlineTexture(int index) const {
    return IsValidIndex(index) ? _meshDatas[index].OutlineTexture() : nullptr;
}

std::shared_ptr<engine::Texture> PaintableMesh::GetStencilTexture(int index) const {
    return IsValidIndex(index) ? _meshDatas[index].StencilTexture() : nullptr;
}

std::optional<PaintableMesh::Colors> PaintableMesh::GetStencilTextureColor(int index) const {
    if (const auto stencil = GetStencilTexture(index)) return ColorsOf(*stencil);
    return std::nullopt;
}

std::optional<PaintableMesh::Colors> PaintableMesh::GetCumalitiveStencilTextureColor(int index) const {
    const auto last = GetStencilTexture(index);
    if (!last) return std::nullopt;

    Colors sum(last->Pixels().size(), engine::colors::kClear);
    for (int part = 0; part <= index; ++part) {
        const auto stencil = GetStencilTexture(part);
        // Width and height are compared, not just the number of texels, so a 4 by 2 stencil is
        // never added to a 2 by 4 one.
        if (!stencil || stencil->Size() != last->Size()) return std::nullopt;
        std::ranges::transform(sum, ColorsOf(*stencil), sum.begin(), std::plus{});
    }
    return sum;
}

}  // namespace Painting
