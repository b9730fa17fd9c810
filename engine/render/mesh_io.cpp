/*
 * Turns OBJ or JSON text into a Mesh. load_mesh() reads the file and picks the parser by
 * extension; each parser gathers plain arrays first and fills the mesh only at the end. The fill
 * order matters: positions and indices come before submeshes and computed normals, which depend on
 * them. Bad input is logged and gives a null mesh rather than a partial one.
 */
#include "engine/render/mesh_io.h"

#include <charconv>
#include <map>
#include <tuple>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/files/files.h"

namespace engine {
namespace {

// Cuts the next blank-separated token off the front of `line` and returns it. An empty result
// means the line is used up. Carriage returns count as blanks, so files with Windows line ends
// parse the same.
std::string_view next_token(std::string_view& line) {
    const std::size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string_view::npos) {
        line = {};
        return {};
    }
    line.remove_prefix(start);
    const std::size_t end = line.find_first_of(" \t\r");
    std::string_view tok = line.substr(0, end);
    line.remove_prefix(end == std::string_view::npos ? line.size() : end);
    return tok;
}

bool to_float(std::string_view s, float& out) {
    // from_chars for float is in libstdc++ 11+.
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole token must be consumed, so "1.5x" fails. An empty token fails too, which is how a
    // missing coordinate is caught.
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool to_int(std::string_view s, long& out) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// An OBJ index (1-based, negative from the end) into a list of `count`; -1 when absent or bad.
long resolve(std::string_view s, std::size_t count) {
    long i = 0;
    // -1 covers an empty, non-numeric or zero index; an index out of range gives -2 below. The
    // caller accepts -1 for texture coordinates and normals, but rejects -2.
    if (s.empty() || !to_int(s, i) || i == 0) return -1;
    const long n = static_cast<long>(count);
    // With 8 entries, "1" gives 0 and "-1" gives 7, while "9" and "-9" fall outside and give -2.
    i = i < 0 ? n + i : i - 1;
    return i >= 0 && i < n ? i : -2;
}

}  // namespace

MeshPtr parse_obj(std::string_view text, std::string name) {
    std::vector<Vector3> v, vn;
    std::vector<Vector2> vt;
    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> submeshes;
    // Maps each distinct position, texture coordinate and normal triple to its output vertex. OBJ
    // indexes the three lists separately, but a mesh has one index per vertex.
    std::map<std::tuple<long, long, long>, std::uint32_t> corners;
    bool any_normal = false;
    int line_no = 0;
    auto fail = [&](const std::string& why) -> MeshPtr {
        log::error("[Render] OBJ " + name + " line " + std::to_string(line_no) + ": " + why);
        return nullptr;
    };
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        ++line_no;
        const std::string_view key = next_token(line);
        if (key.empty() || key[0] == '#') continue;
        if (key == "v" || key == "vn" || key == "vt") {
            float c[3] = {0, 0, 0};
            const int need = key == "vt" ? 2 : 3;
            for (int i = 0; i < need; ++i)
                if (!to_float(next_token(line), c[i])) return fail("bad number");
            // X is negated for positions and normals alike, so the two stay in the same mirrored
            // space.
            if (key == "v") v.push_back({-c[0], c[1], c[2]});
            else if (key == "vn") vn.push_back({-c[0], c[1], c[2]});
            else vt.push_back({c[0], c[1]});
        } else if (key == "usemtl") {
            const auto count = static_cast<std::uint32_t>(indices.size());
            // A submesh's count is known only when the next one starts or the text ends, so it is
            // closed here from the indices gathered so far.
            if (!submeshes.empty()) submeshes.back().count = count - submeshes.back().first;
            // Faces before the first usemtl get a submesh of their own. Two triangles followed by
            // usemtl give {0, 6}, then an open {6, 0}.
            if (submeshes.empty() && count > 0) submeshes.push_back({0, count});
            submeshes.push_back({count, 0});
        } else if (key == "f") {
            std::vector<std::uint32_t> face;
            for (std::string_view tok = next_token(line); !tok.empty(); tok = next_token(line)) {
                std::string_view parts[3];
                // Splits "position/texture/normal"; absent parts stay empty. "7//3" gives "7", ""
                // and "3", and a plain "7" leaves the last two empty.
                for (int i = 0; i < 3; ++i) {
                    const std::size_t slash = tok.find('/');
                    parts[i] = tok.substr(0, slash);
                    tok.remove_prefix(slash == std::string_view::npos ? tok.size() : slash + 1);
                }
                // Negative indices count back from the entries read so far, so they must be
                // resolved now, not after the whole text is read.
                const long pi = resolve(parts[0], v.size());
                const long ti = resolve(parts[1], vt.size());
                const long ni = resolve(parts[2], vn.size());
                if (pi < 0 || ti == -2 || ni == -2) return fail("bad face index");
                // A new triple takes the next vertex number, which is the size of positions before
                // the push. A repeated triple reuses its vertex, so faces share corners.
                auto [it, fresh] = corners.try_emplace({pi, ti, ni}, static_cast<std::uint32_t>(positions.size()));
                if (fresh) {
                    positions.push_back(v[static_cast<std::size_t>(pi)]);
                    // Each new vertex pushes to all three arrays, with a default value where a
                    // part is absent, so the streams keep equal lengths.
                    uvs.push_back(ti >= 0 ? vt[static_cast<std::size_t>(ti)] : Vector2{});
                    normals.push_back(ni >= 0 ? vn[static_cast<std::size_t>(ni)] : Vector3{});
                    any_normal = any_normal || ni >= 0;
                }
                face.push_back(it->second);
            }
            if (face.size() < 3) return fail("face with fewer than 3 corners");
            // Splits a polygon into a fan around its first corner: corners 0 1 2 3 become 0 1 2
            // and 0 2 3. The fan suits convex faces.
            for (std::size_t i = 1; i + 1 < face.size(); ++i)
                indices.insert(indices.end(), {face[0], face[i], face[i + 1]});
        }
    }
    if (indices.empty()) return fail("no faces");
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->set_positions(std::move(positions));
    mesh->set_uvs(std::move(uvs));
    const auto count = static_cast<std::uint32_t>(indices.size());
    mesh->set_indices(std::move(indices));
    if (!submeshes.empty()) {
        submeshes.back().count = count - submeshes.back().first;
        // A usemtl without faces leaves an empty range. Dropping it moves later submeshes down, so
        // submesh i is the i-th group that has faces.
        std::erase_if(submeshes, [](const SubMesh& s) { return s.count == 0; });
        mesh->set_submeshes(std::move(submeshes));
    }
    // One normal in the file is enough to use the file's stream; vertices without one then keep
    // the default value.
    if (any_normal) mesh->set_normals(std::move(normals));
    else mesh->recalculate_normals();
    return mesh;
}

MeshPtr parse_mesh_json(std::string_view text, std::string name) {
    try {
        const nlohmann::json j = nlohmann::json::parse(text);
        // The name in the JSON is used only when the caller gave none.
        if (name.empty()) name = j.value("name", "");
        // Reads an optional flat array, empty when the key is absent. Its length must divide by
        // `width`: 7 position values throw, and the handler below turns that into a null mesh.
        auto floats = [&](const char* key, std::size_t width) {
            std::vector<float> f;
            if (j.contains(key)) f = j[key].get<std::vector<float>>();
            if (f.size() % width != 0)
                throw std::runtime_error(std::string(key) + " is not a multiple of " + std::to_string(width));
            return f;
        };
        const auto p = floats("positions", 3), n = floats("normals", 3), t = floats("uvs", 2), c = floats("colors", 4);
        std::vector<Vector3> positions, normals;
        std::vector<Vector2> uvs;
        std::vector<Color> colors;
        for (std::size_t i = 0; i < p.size(); i += 3) positions.push_back({p[i], p[i + 1], p[i + 2]});
        for (std::size_t i = 0; i < n.size(); i += 3) normals.push_back({n[i], n[i + 1], n[i + 2]});
        for (std::size_t i = 0; i < t.size(); i += 2) uvs.push_back({t[i], t[i + 1]});
        for (std::size_t i = 0; i < c.size(); i += 4) colors.push_back({c[i], c[i + 1], c[i + 2], c[i + 3]});
        std::vector<std::uint32_t> indices;
        std::vector<SubMesh> submeshes;
        if (j.contains("submeshes")) {
            // Each entry is an index list of its own, joined into one array. Lists of 3 and 6
            // indices become the ranges {0, 3} and {3, 6}.
            for (const auto& s : j["submeshes"]) {
                const auto part = s.get<std::vector<std::uint32_t>>();
                submeshes.push_back(
                    {static_cast<std::uint32_t>(indices.size()), static_cast<std::uint32_t>(part.size())});
                indices.insert(indices.end(), part.begin(), part.end());
            }
        } else {
            // Without submeshes the "indices" key is required; at() throws when it is missing.
            indices = j.at("indices").get<std::vector<std::uint32_t>>();
        }
        if (indices.size() % 3 != 0) throw std::runtime_error("index count is not a multiple of 3");
        auto mesh = std::make_shared<Mesh>(std::move(name));
        mesh->set_positions(std::move(positions));
        mesh->set_uvs(std::move(uvs));
        mesh->set_colors(std::move(colors));
        mesh->set_indices(std::move(indices));
        if (!submeshes.empty()) mesh->set_submeshes(std::move(submeshes));
        // This runs before valid(), so indices may still be out of range; recalculate_normals()
        // skips such triangles.
        if (normals.empty()) mesh->recalculate_normals();
        else mesh->set_normals(std::move(normals));
        // The setters check nothing, so mismatched stream lengths and out-of-range indices are
        // caught here.
        if (!mesh->valid()) throw std::runtime_error("streams or indices out of range");
        return mesh;
    } catch (const std::exception& e) {
        log::error("[Render] Mesh JSON " + name + ": " + e.what());
        return nullptr;
    }
}

MeshPtr load_mesh(const std::filesystem::path& path) {
    const std::optional<std::string> text = files::try_read(path);
    if (!text) {
        log::error("[Render] Cannot read mesh " + path.string());
        return nullptr;
    }
    const std::string name = path.stem().string();
    // The extension is compared exactly, so its case matters: ".OBJ" ends in the unknown format
    // error.
    if (path.extension() == ".obj") return parse_obj(*text, name);
    if (path.extension() == ".json") return parse_mesh_json(*text, name);
    log::error("[Render] Unknown mesh format " + path.string());
    return nullptr;
}

}  // namespace engine
