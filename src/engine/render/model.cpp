/*
 * Passes the mesh on with its node's world matrix, read afresh on each call.
 */
#include "engine/render/model.h"

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace engine {

Bounds Model::WorldBounds() const { return TransformedBounds(mesh.LocalBounds(), node.WorldMatrix()); }

void Model::Submit(DrawList& list) const { list.AddMesh(mesh, material, node.WorldMatrix(), Tint()); }

}  // namespace engine
