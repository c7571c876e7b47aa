#include "modelkeeper/cases/records/CVnSectMesh.h"

#include <cmath>
#include <utility>

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/core/RecordFieldsInt32List.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "platform/shapes/CVnPoint3D.h"

namespace {

constexpr int kMeshArchiveVersion = 3;
constexpr int kTriangleArchiveVersion = 1;

// A triangle's corners and flag; the value and the constrained flag are
// neither archived nor in the block.
const auto& MeshTriangleFields() {
    using record_fields::Field;
    using Triangle = CVnSectMeshTriangle;
    static const auto table = record_fields::Fields(
        Field("m_nN1", &Triangle::m_nN1), Field("m_nN2", &Triangle::m_nN2), Field("m_nN3", &Triangle::m_nN3),
        Field("m_nTriFlag", &Triangle::m_nTriFlag),
        Field("m_dValue", &Triangle::m_dValue).Without(record_fields::kArchive | record_fields::kBlock),
        Field("m_nConstrained", &Triangle::m_nConstrained).Without(record_fields::kArchive | record_fields::kBlock));
    return table;
}

const auto& MeshNodeFields() {
    using record_fields::Field;
    using Node = CVnSectMesh::Node;
    static const auto table = record_fields::Fields(Field("id", &Node::id), Field("y", &Node::y), Field("z", &Node::z));
    return table;
}

// An entry's tag came with the third version: an older one reads as 0.
const auto& MeshEntryFields() {
    using record_fields::Field;
    using Entry = CVnSectMesh::Triangle;
    static const auto table = record_fields::Fields(
        Field("id", &Entry::id), Field("node1", &Entry::node1), Field("node2", &Entry::node2),
        Field("node3", &Entry::node3), Field("weight", &Entry::weight), Field("tag", &Entry::tag).Since(3, 0));
    return table;
}

using MeshNodeList = record_fields::Int32List<CVnSectMesh::Node, &MeshNodeFields>;
using MeshEntryList = record_fields::Int32List<CVnSectMesh::Triangle, &MeshEntryFields>;

// The kind, the nodes, then the triangles, in the archive and in the block.
const auto& MeshFields() {
    using record_fields::Field;
    using Mesh = CVnSectMesh;
    static const auto table = record_fields::Fields(
        Field("m_nMeshKind", &Mesh::m_nMeshKind), Field("m_vecNode", &Mesh::m_vecNode).StoredAs<MeshNodeList>(),
        Field("m_vecTriangle", &Mesh::m_vecTriangle).StoredAs<MeshEntryList>());
    return table;
}

CVnSectMeshTriangle TriangleOf(const CVnSectMesh::Triangle& element) { return CVnSectMesh::EleToTriangle(element); }

// The oldest form: bare triangles, numbered by their place.
void LoadOldTriangles(CArchive& ar, std::vector<CVnSectMesh::Triangle>& triangles) {
    int count = 0;
    ar >> count;
    if (count < 0) AfxThrowArchiveException(CArchiveException::badIndex);
    triangles.clear();
    for (int i = 0; i < count; ++i) {
        CVnSectMeshTriangle triangle;
        triangle.Serialize(ar);
        CVnSectMesh::Triangle entry;
        entry.id = i + 1;
        entry.node1 = triangle.m_nN1;
        entry.node2 = triangle.m_nN2;
        entry.node3 = triangle.m_nN3;
        entry.weight = 1.0;
        entry.tag = 0;
        triangles.push_back(entry);
    }
}

}  // namespace

bool CVnSectMeshTriangle::Corners(const CVnSectMesh* mesh, double (&first)[3], double (&second)[3]) const {
    const int nodes[3] = {m_nN1, m_nN2, m_nN3};
    for (int i = 0; i < 3; ++i) {
        if (!mesh || !mesh->GetNode(nodes[i], first[i], second[i])) return false;
    }
    return true;
}

// Half the cross product of two sides: the same area as from the side
// lengths, but exactly 0 for corners on one line, where the side-length form
// can take the root of a small negative number.
double CVnSectMeshTriangle::Area(const CVnSectMesh* mesh) const {
    double first[3] = {};
    double second[3] = {};
    if (!Corners(mesh, first, second)) return 0;
    const double cross =
        (first[1] - first[0]) * (second[2] - second[0]) - (first[2] - first[0]) * (second[1] - second[0]);
    return std::fabs(cross) * 0.5;
}

void CVnSectMeshTriangle::Centroid(const CVnSectMesh* mesh, CVnPoint3D& out) const {
    double first[3] = {};
    double second[3] = {};
    if (!Corners(mesh, first, second)) return;
    out.x = (first[0] + first[1] + first[2]) / 3;
    out.y = (second[0] + second[1] + second[2]) / 3;
}

void CVnSectMeshTriangle::Vertex(const CVnSectMesh* mesh, int index, CVnPoint3D& out) const {
    const int nodes[3] = {m_nN1, m_nN2, m_nN3};
    if (index < 0 || index > 2 || !mesh) return;
    double first = 0;
    double second = 0;
    if (!mesh->GetNode(nodes[index], first, second)) return;
    out.x = first;
    out.y = second;
}

void CVnSectMeshTriangle::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, kTriangleArchiveVersion);
    record_fields::ArchiveFields(ar, *this, MeshTriangleFields(), version);
}

bool CVnSectMeshTriangle::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, MeshTriangleFields());
}

void CVnSectMeshTriangle::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, MeshTriangleFields());
}

void CVnSectMesh::Clear() {
    m_vecNode.clear();
    m_vecTriangle.clear();
}

bool CVnSectMesh::GetNode(int number, double& first, double& second) const {
    if (number <= 0) return false;
    const Node* found = nullptr;
    // Meshes of the section engine are numbered 1, 2, 3 ... in order.
    if (static_cast<size_t>(number) <= m_vecNode.size() && m_vecNode[number - 1].id == number) {
        found = &m_vecNode[number - 1];
    } else {
        for (const Node& node : m_vecNode) {
            if (node.id == number) {
                found = &node;
                break;
            }
        }
    }
    if (!found) return false;
    first = found->y;
    second = found->z;
    return true;
}

void CVnSectMesh::Move(double first, double second) {
    for (Node& node : m_vecNode) {
        node.y += first;
        node.z += second;
    }
}

double CVnSectMesh::Area() const {
    double area = 0;
    for (const Triangle& entry : m_vecTriangle) area += TriangleOf(entry).Area(this);
    return area;
}

double CVnSectMesh::StaticMoment(bool first, double c) const {
    double moment = 0;
    for (const Triangle& entry : m_vecTriangle) {
        const CVnSectMeshTriangle triangle = TriangleOf(entry);
        CVnPoint3D centroid;
        triangle.Centroid(this, centroid);
        moment += ((first ? centroid.x : centroid.y) - c) * triangle.Area(this);
    }
    return moment;
}

CVnSectMeshTriangle CVnSectMesh::EleToTriangle(const Triangle& element) {
    CVnSectMeshTriangle triangle;
    triangle.m_nN1 = element.node1;
    triangle.m_nN2 = element.node2;
    triangle.m_nN3 = element.node3;
    triangle.m_nTriFlag = 1;
    triangle.m_dValue = element.weight;
    triangle.m_nConstrained = element.tag;
    return triangle;
}

void CVnSectMesh::Print() const {
    VnPrint("<Triangles>\n");
    for (const Triangle& entry : m_vecTriangle) {
        VnPrint("<Triangle N1=\"%d\" N2=\"%d\" N3=\"%d\" Constrained=\"%d\"/>\n", entry.node1, entry.node2, entry.node3,
                entry.tag != 0 ? 1 : 0);
    }
    VnPrint("</Triangles>\n");
}

void CVnSectMesh::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, kMeshArchiveVersion);
    if (ar.IsStoring()) {
        record_fields::ArchiveFieldsInPlace(ar, *this, MeshFields(), version);
        return;
    }
    // A truncated or damaged archive throws part-way through: the mesh is
    // read into one of its own and replaces this one only once it is whole.
    CVnSectMesh loaded;
    if (version >= 3) {
        record_fields::ArchiveFieldsInPlace(ar, loaded, MeshFields(), version);
    } else {
        ar >> loaded.m_nMeshKind;
        // The first version kept bare triangles ahead of the nodes.
        if (version < 2) LoadOldTriangles(ar, loaded.m_vecTriangle);
        MeshNodeList::Archive(ar, loaded.m_vecNode, version);
        if (version >= 2) MeshEntryList::Archive(ar, loaded.m_vecTriangle, version);
    }
    *this = std::move(loaded);
}

bool CVnSectMesh::Read(CVnBlockFile* file) {
    CVnSectMesh read;
    if (!record_fields::ReadBlockFields(file, read, MeshFields())) return false;
    *this = std::move(read);
    return true;
}

void CVnSectMesh::Write(CVnBlockFile* file) const { record_fields::WriteBlockFields(file, *this, MeshFields()); }
