// The mesh of a section-check case, whose triangles become the fibres of
// the seismic analyses.
#include <json/value.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "curveworks/section/CSectionMesh.h"
#include "host/section/SectionCheckCase.h"
#include "host/section/SectionCheckKeys.h"
#include "platform/hostlink/HostLink.h"
#include "platform/shapes/CVnPolygon2D.h"

namespace host {

namespace {

constexpr int kDefaultTriangles = 400;

double LoopArea(const Vn::VnLoop& loop) {
    double twice = 0;
    const std::vector<CVnPoint2D>& points = loop.m_vecPoint;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const CVnPoint2D& a = points[i];
        const CVnPoint2D& b = points[(i + 1) % points.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2;
}

bool ReadNode(const Json::Value& item, CSectionMesh::node& node) {
    if (!item.isArray() || item.size() != 2 || !item[0].isNumeric() || !item[1].isNumeric()) return false;
    node.y = item[0].asDouble();
    node.z = item[1].asDouble();
    return true;
}

bool ReadTriangle(const Json::Value& item, int nodes, CSectionMesh::ele& triangle) {
    if (!item.isArray() || item.size() != 3) return false;
    int corners[3];
    for (int i = 0; i < 3; ++i) {
        if (!item[i].isInt() || item[i].asInt() < 1 || item[i].asInt() > nodes) return false;
        corners[i] = item[i].asInt();
    }
    if (corners[0] == corners[1] || corners[1] == corners[2] || corners[0] == corners[2]) return false;
    triangle.node1 = corners[0];
    triangle.node2 = corners[1];
    triangle.node3 = corners[2];
    return true;
}

// Nodes as [x, y] and triangles as three node numbers from 1.
bool ReadGivenMesh(const SectionCheckKeys& keys, CVnSectMesh& mesh) {
    const Json::Value* nodes = keys.List("nodes", true);
    const Json::Value* triangles = nodes ? keys.List("triangles", true) : nullptr;
    if (!triangles) return false;
    CVnSectMesh read;
    for (Json::ArrayIndex i = 0; i < nodes->size(); ++i) {
        CSectionMesh::node node;
        node.id = static_cast<int>(i) + 1;
        if (!ReadNode((*nodes)[i], node)) {
            vn_print_info(hostlink::kMessageError, "截面验算文件中\"%s\"应为[x, y]",
                          keys.Place("nodes", static_cast<int>(i)).GetString());
            return false;
        }
        read.m_vecNode.push_back(node);
    }
    for (Json::ArrayIndex i = 0; i < triangles->size(); ++i) {
        CSectionMesh::ele triangle;
        triangle.id = static_cast<int>(i) + 1;
        if (!ReadTriangle((*triangles)[i], static_cast<int>(nodes->size()), triangle)) {
            vn_print_info(hostlink::kMessageError, "截面验算文件中\"%s\"应为三个不同的1到%u的结点号",
                          keys.Place("triangles", static_cast<int>(i)).GetString(), nodes->size());
            return false;
        }
        read.m_vecTriangle.push_back(triangle);
    }
    if (read.m_vecTriangle.empty()) {
        vn_print_info(hostlink::kMessageError, "截面验算文件中\"%s\"没有三角形", keys.Place("triangles").GetString());
        return false;
    }
    mesh = std::move(read);
    return true;
}

// One solid loop with the holes whose first point lies inside it, meshed
// into about the count of triangles, appended to the mesh under numbers
// after its own.
bool MeshSolid(const Vn::VnLoop& solid, const std::vector<Vn::VnLoop>& loops, int count, CVnSectMesh& mesh) {
    std::vector<CSectionMesh::node> nodes;
    std::vector<int> boundary;
    std::vector<std::vector<int>> holes;
    const auto add = [&nodes](const CVnPoint2D& point) {
        CSectionMesh::node node;
        node.id = static_cast<int>(nodes.size()) + 1;
        node.y = point.x;
        node.z = point.y;
        nodes.push_back(node);
        return node.id;
    };
    for (const CVnPoint2D& point : solid.m_vecPoint) boundary.push_back(add(point));
    const CVnPolygon2D outline(solid.m_vecPoint, true);
    for (const Vn::VnLoop& loop : loops) {
        if (loop.m_nKind != 0 || !outline.IsPointInside(loop.m_vecPoint.front())) continue;
        std::vector<int>& hole = holes.emplace_back();
        for (const CVnPoint2D& point : loop.m_vecPoint) hole.push_back(add(point));
    }
    std::vector<CSectionMesh::ele> triangles;
    CSectionMesh mesher;
    if (!mesher.Mesh(nodes, boundary, holes, count, triangles, false)) return false;
    const int nodeOffset = static_cast<int>(mesh.m_vecNode.size());
    const int triangleOffset = static_cast<int>(mesh.m_vecTriangle.size());
    for (CSectionMesh::node& node : nodes) {
        node.id += nodeOffset;
        mesh.m_vecNode.push_back(node);
    }
    for (CSectionMesh::ele& triangle : triangles) {
        triangle.id += triangleOffset;
        triangle.node1 += nodeOffset;
        triangle.node2 += nodeOffset;
        triangle.node3 += nodeOffset;
        mesh.m_vecTriangle.push_back(triangle);
    }
    return true;
}

bool MeshLoops(const SectionCheckKeys& keys, const CVnCheckSection& section, CVnSectMesh& mesh) {
    int count = kDefaultTriangles;
    if (!keys.Integer("count", count)) return false;
    if (count < 1) {
        vn_print_info(hostlink::kMessageError, "截面验算文件中\"%s\"应不小于1", keys.Place("count").GetString());
        return false;
    }
    const std::vector<Vn::VnLoop>& loops = section.m_vecWholeLoops;
    double total = 0;
    for (const Vn::VnLoop& loop : loops) total += loop.m_nKind != 0 ? LoopArea(loop) : 0;
    CVnSectMesh made;
    for (const Vn::VnLoop& loop : loops) {
        if (loop.m_nKind == 0) continue;
        const int share = std::max(1, static_cast<int>(std::lround(count * LoopArea(loop) / total)));
        if (!MeshSolid(loop, loops, share, made)) {
            vn_print_info(hostlink::kMessageError, "截面\"%s\"三角形网格剖分失败", section.m_strName.GetString());
            return false;
        }
    }
    mesh = std::move(made);
    return true;
}

}  // namespace

bool EnsureSectionCheckMesh(SectionCheckCase& sectionCase) {
    if (!sectionCase.section.m_Mesh.m_vecTriangle.empty()) return true;
    static const Json::Value none(Json::objectValue);
    const SectionCheckKeys keys = SectionCheckKeys(sectionCase.source ? *sectionCase.source : none, "").Child("mesh");
    if (!keys.IsObject()) return false;
    if (keys.Has("nodes") || keys.Has("triangles")) return ReadGivenMesh(keys, sectionCase.section.m_Mesh);
    return MeshLoops(keys, sectionCase.section, sectionCase.section.m_Mesh);
}

}  // namespace host
