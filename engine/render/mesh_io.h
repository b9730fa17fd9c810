#pragma once
// Meshes from data files.
//
// OBJ: v, vt, vn and f (polygons are fanned; negative indices count from the end);
// each usemtl starts a submesh. OBJ files are right-handed, so x is negated on
// load (which also turns their counter-clockwise faces into our clockwise ones).
//
// JSON: {"name": "...", "positions": [x, y, z, ...], "normals": [...], "uvs": [u, v, ...],
// "colors": [r, g, b, a, ...], "indices": [...]} or "submeshes": [[...], [...]] instead of
// "indices"; left-handed already. Missing normals are computed.
#include <filesystem>
#include <string_view>

#include "engine/render/mesh.h"

namespace engine {

// nullptr and an error log line on malformed input.
MeshPtr parse_obj(std::string_view text, std::string name = {});
MeshPtr parse_mesh_json(std::string_view text, std::string name = {});
// By extension: .obj or .json.
MeshPtr load_mesh(const std::filesystem::path& path);

}  // namespace engine
