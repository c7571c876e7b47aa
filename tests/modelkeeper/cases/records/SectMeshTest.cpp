#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "modelkeeper/cases/records/CVnSectMesh.h"
#include "platform/shapes/CVnPoint3D.h"
#include "modelkeeper/RecordTestSupport.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/BlockBytes.h"
#include "support/bytes/GoldenFiles.h"

namespace {

// A 4 x 3 rectangle of two triangles, nodes numbered 1 to 4 in order.
CVnSectMesh Rectangle() {
    CVnSectMesh mesh;
    mesh.m_nMeshKind = 2;
    mesh.m_vecNode = {{1, 0, 0}, {2, 4, 0}, {3, 4, 3}, {4, 0, 3}};
    mesh.m_vecTriangle = {{1, 1, 2, 3, 1.0, 1}, {2, 1, 3, 4, 0.5, 0}};
    return mesh;
}

CVnSectMeshTriangle TriangleOf(int n1, int n2, int n3) {
    CVnSectMeshTriangle triangle;
    triangle.m_nN1 = n1;
    triangle.m_nN2 = n2;
    triangle.m_nN3 = n3;
    return triangle;
}

TEST(CVnSectMesh, NodeLookUp) {
    CVnSectMesh mesh = Rectangle();
    double first = -1, second = -1;
    EXPECT_TRUE(mesh.GetNode(3, first, second));
    EXPECT_DOUBLE_EQ(first, 4);
    EXPECT_DOUBLE_EQ(second, 3);
    mesh.m_vecNode = {{5, 1, 1}, {3, 2, 2}, {9, 3, 3}};
    EXPECT_TRUE(mesh.GetNode(3, first, second));
    EXPECT_DOUBLE_EQ(first, 2);
    first = -1;
    EXPECT_FALSE(mesh.GetNode(0, first, second));
    EXPECT_FALSE(mesh.GetNode(-2, first, second));
    EXPECT_FALSE(mesh.GetNode(4, first, second));
    EXPECT_DOUBLE_EQ(first, -1);
}

TEST(CVnSectMeshTriangle, AreaCentroidAndVertices) {
    const CVnSectMesh mesh = Rectangle();
    const CVnSectMeshTriangle right = TriangleOf(1, 2, 3);
    EXPECT_DOUBLE_EQ(right.Area(&mesh), 6);
    CVnPoint3D point(0, 0, 7);
    right.Centroid(&mesh, point);
    EXPECT_DOUBLE_EQ(point.x, 8.0 / 3);
    EXPECT_DOUBLE_EQ(point.y, 1);
    EXPECT_DOUBLE_EQ(point.z, 7);
    right.Vertex(&mesh, 2, point);
    EXPECT_DOUBLE_EQ(point.x, 4);
    EXPECT_DOUBLE_EQ(point.y, 3);
    right.Vertex(&mesh, 3, point);
    EXPECT_DOUBLE_EQ(point.x, 4);
}

TEST(CVnSectMeshTriangle, DegenerateTrianglesHaveAreaZero) {
    CVnSectMesh mesh;
    // Collinear corners whose side lengths make the root of a negative number.
    mesh.m_vecNode = {{1, 0, 0}, {2, 0.1, 0.3}, {3, 0.3, 0.9}, {4, 1e8, 1e8}, {5, 1e8 + 0.1, 1e8 + 0.1}};
    const CVnSectMeshTriangle rows[] = {TriangleOf(1, 2, 3), TriangleOf(1, 1, 2), TriangleOf(1, 4, 5),
                                        TriangleOf(1, 2, 99), TriangleOf(0, 0, 0)};
    for (const CVnSectMeshTriangle& triangle : rows) {
        const double area = triangle.Area(&mesh);
        EXPECT_FALSE(std::isnan(area));
        EXPECT_NEAR(area, 0, 1e-6);
    }
    EXPECT_DOUBLE_EQ(TriangleOf(1, 2, 3).Area(nullptr), 0);
}

TEST(CVnSectMesh, AreaStaticMomentAndMove) {
    CVnSectMesh mesh = Rectangle();
    EXPECT_DOUBLE_EQ(mesh.Area(), 12);
    EXPECT_NEAR(mesh.StaticMoment(true, 2), 0, 1e-12);
    EXPECT_NEAR(mesh.StaticMoment(false, 1.5), 0, 1e-12);
    EXPECT_NEAR(mesh.StaticMoment(false, 0), 18, 1e-12);
    mesh.Move(10, 0);
    EXPECT_DOUBLE_EQ(mesh.m_vecNode[1].y, 14);
    EXPECT_DOUBLE_EQ(mesh.Area(), 12);
    mesh.Clear();
    EXPECT_TRUE(mesh.m_vecNode.empty() && mesh.m_vecTriangle.empty());

    const CVnSectMeshTriangle triangle = CVnSectMesh::EleToTriangle({4, 7, 8, 9, 0.25, 0});
    CVnSectMeshTriangle expected = TriangleOf(7, 8, 9);
    expected.m_dValue = 0.25;
    expected.m_nConstrained = 0;
    EXPECT_EQ(triangle, expected);
}

TEST(CVnSectMesh, BlockBytesAndRoundTrip) {
    const CVnSectMesh mesh = Rectangle();
    ByteBuilder expected;
    expected.Int32(2).Int32(4);
    expected.Int32(1).F64(0).F64(0).Int32(2).F64(4).F64(0).Int32(3).F64(4).F64(3).Int32(4).F64(0).F64(3);
    expected.Int32(2).Int32(1).Int32(1).Int32(2).Int32(3).F64(1).Int32(1).Int32(2).Int32(1).Int32(3).Int32(4).F64(0.5).Int32(0);
    EXPECT_EQ(BlockOf(mesh), expected.bytes());
    CVnBlockFile file = BlockFileOf(expected.bytes());
    CVnSectMesh read;
    ASSERT_TRUE(read.Read(&file));
    EXPECT_EQ(read.m_nMeshKind, 2);
    EXPECT_DOUBLE_EQ(read.Area(), 12);
    EXPECT_EQ(read.m_vecTriangle[1].tag, 0);
    EXPECT_EQ(read.m_vecTriangle[1].node3, 4);

    CVnBlockFile truncated = Truncated(expected.bytes());
    CVnSectMesh kept = Rectangle();
    kept.m_nMeshKind = 9;
    EXPECT_FALSE(kept.Read(&truncated));
    EXPECT_EQ(kept.m_nMeshKind, 9);

    const ByteBuilder triangle = ByteBuilder().Int32(1).Int32(2).Int32(3).Int32(1);
    EXPECT_EQ(BlockOf(TriangleOf(1, 2, 3)), triangle.bytes());
}

// A negative count, or one larger than the rest of the block can hold,
// fails the read before anything is allocated, and the block with it; the
// mesh keeps what it held.
TEST(CVnSectMesh, ImpossibleBlockCountsAreRefused) {
    const Bytes node = ByteBuilder().Int32(1).F64(0).F64(0);
    const Bytes damaged[] = {ByteBuilder().Int32(2).Int32(-1), ByteBuilder().Int32(2).Int32(2).Append(node),
                             ByteBuilder().Int32(2).Int32(1).Append(node).Int32(1000000)};
    for (const Bytes& bytes : damaged) {
        SCOPED_TRACE(testing::Message() << bytes.size() << " bytes");
        CVnBlockFile file = BlockFileOf(bytes);
        CVnSectMesh kept = Rectangle();
        kept.m_nMeshKind = 9;
        EXPECT_FALSE(kept.Read(&file));
        EXPECT_TRUE(file.IsFailed());
        EXPECT_EQ(kept.m_nMeshKind, 9);
        EXPECT_EQ(kept.m_vecNode.size(), 4u);
    }
}

TEST(CVnSectMesh, ArchiveBytesAndOlderVersions) {
    CVnSectMesh mesh = Rectangle();
    const Bytes stored = StoreBytes([&](CArchive& ar) { mesh.Serialize(ar); });
    ByteBuilder nodes;
    nodes.Int32(4);
    for (const auto& node : mesh.m_vecNode) nodes.Int32(node.id).F64(node.y).F64(node.z);
    const Bytes expected = ByteBuilder().Int32(3).Int32(2).Append(nodes).Int32(2)
                               .Int32(1).Int32(1).Int32(2).Int32(3).F64(1).Int32(1)
                               .Int32(2).Int32(1).Int32(3).Int32(4).F64(0.5).Int32(0);
    EXPECT_EQ(stored, expected);
    CVnSectMesh loaded;
    EXPECT_EQ(LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); }), 0u);
    EXPECT_EQ(BlockOf(loaded), BlockOf(mesh));

    // Version 1: bare triangles first, numbered by their place, no flag.
    const Bytes version1 = ByteBuilder().Int32(1).Int32(5).Int32(2)
                               .Int32(1).Int32(1).Int32(2).Int32(3).Int32(1)
                               .Int32(1).Int32(1).Int32(3).Int32(4).Int32(1)
                               .Append(nodes);
    EXPECT_EQ(LoadBytes(version1, [&](CArchive& ar) { loaded.Serialize(ar); }), 0u);
    EXPECT_EQ(loaded.m_nMeshKind, 5);
    ASSERT_EQ(loaded.m_vecTriangle.size(), 2u);
    EXPECT_EQ(loaded.m_vecTriangle[1].id, 2);
    EXPECT_EQ(loaded.m_vecTriangle[1].node2, 3);
    EXPECT_EQ(loaded.m_vecTriangle[0].tag, 0);
    EXPECT_DOUBLE_EQ(loaded.m_vecTriangle[0].weight, 1);
    EXPECT_DOUBLE_EQ(loaded.Area(), 12);

    // Version 2: entries without the constrained flag.
    const Bytes version2 = ByteBuilder().Int32(2).Int32(1).Append(nodes).Int32(1)
                               .Int32(7).Int32(1).Int32(2).Int32(3).F64(0.75);
    EXPECT_EQ(LoadBytes(version2, [&](CArchive& ar) { loaded.Serialize(ar); }), 0u);
    ASSERT_EQ(loaded.m_vecTriangle.size(), 1u);
    EXPECT_EQ(loaded.m_vecTriangle[0].id, 7);
    EXPECT_EQ(loaded.m_vecTriangle[0].tag, 0);
    EXPECT_DOUBLE_EQ(loaded.m_vecTriangle[0].weight, 0.75);

    CVnSectMeshTriangle triangle = TriangleOf(4, 5, 6);
    const Bytes triangleBytes = StoreBytes([&](CArchive& ar) { triangle.Serialize(ar); });
    EXPECT_EQ(triangleBytes, ByteBuilder().Int32(1).Int32(4).Int32(5).Int32(6).Int32(1).bytes());
}

// Every cut of a stored mesh, of the current and of the oldest form, and a
// negative count: the load raises the archive's error and the mesh it was
// loading into keeps what it held.
TEST(CVnSectMesh, DamagedArchiveLeavesTheMeshAsItWas) {
    CVnSectMesh mesh = Rectangle();
    const Bytes current = StoreBytes([&](CArchive& ar) { mesh.Serialize(ar); });
    const Bytes oldest = ByteBuilder().Int32(1).Int32(5).Int32(1).Int32(1).Int32(1).Int32(2).Int32(3).Int32(1)
                             .Int32(1).Int32(1).F64(0).F64(0);
    const Bytes negativeCount = ByteBuilder().Int32(3).Int32(2).Int32(-1);
    std::vector<Bytes> damaged = {negativeCount};
    for (const Bytes& whole : {current, oldest}) {
        for (size_t keep = 0; keep < whole.size(); ++keep) damaged.push_back(whole.substr(0, keep));
    }
    CVnSectMesh before;
    before.m_nMeshKind = 9;
    before.m_vecNode = {{1, 5, 5}, {2, 6, 5}, {3, 6, 6}};
    before.m_vecTriangle = {{1, 1, 2, 3, 1.0, 1}};
    for (const Bytes& bytes : damaged) {
        SCOPED_TRACE(testing::Message() << bytes.size() << " bytes");
        CVnSectMesh kept = before;
        EXPECT_TRUE(RaisesArchiveError(bytes, [&](CArchive& ar) { kept.Serialize(ar); }));
        EXPECT_EQ(BlockOf(kept), BlockOf(before));
    }

    CVnSectMeshTriangle triangle = TriangleOf(4, 5, 6);
    const Bytes triangleBytes = StoreBytes([&](CArchive& ar) { triangle.Serialize(ar); });
    for (size_t keep = 0; keep < triangleBytes.size(); ++keep) {
        CVnSectMeshTriangle kept = TriangleOf(7, 8, 9);
        EXPECT_TRUE(RaisesArchiveError(triangleBytes.substr(0, keep), [&](CArchive& ar) { kept.Serialize(ar); }));
        EXPECT_EQ(kept, TriangleOf(7, 8, 9));
    }
}

TEST(CVnSectMesh, ReportText) {
    const CVnSectMesh mesh = Rectangle();
    EXPECT_EQ(ReportOf([&] { mesh.Print(); }),
              CString("<Triangles>\n<Triangle N1=\"1\" N2=\"2\" N3=\"3\" Constrained=\"1\"/>\n"
                      "<Triangle N1=\"1\" N2=\"3\" N3=\"4\" Constrained=\"0\"/>\n</Triangles>\n"));
}

// ---- Golden files ----------------------------------------------------------
//
// A mesh's and a triangle's archive and block, and what each older archive
// of a mesh reads, against the files written by the code before their
// fields were tables.

// Numbers out of order and every field away from its default, so that the
// bytes show each value in its place.
CVnSectMesh GoldenMesh() {
    CVnSectMesh mesh;
    mesh.m_nMeshKind = 4;
    mesh.m_vecNode = {{3, 0.5, -1.25}, {7, 4.75, 0.125}, {5, 4.5, 3.375}, {11, -0.25, 3.5}};
    mesh.m_vecTriangle = {{9, 3, 7, 5, 0.625, 2}, {4, 3, 5, 11, 1.5, 0}, {6, 11, 7, 3, 2.25, -3}};
    return mesh;
}

// The older archives' triangles: version 1 bare triangles (each its own
// version word, corners and flag) ahead of the nodes, version 2 the
// entries without their tags.
Bytes GoldenNodes() {
    ByteBuilder nodes;
    nodes.Int32(4);
    for (const auto& node : GoldenMesh().m_vecNode) nodes.Int32(node.id).F64(node.y).F64(node.z);
    return nodes;
}

Bytes GoldenVersion1() {
    ByteBuilder bytes;
    bytes.Int32(1).Int32(6).Int32(3);
    for (const auto& entry : GoldenMesh().m_vecTriangle)
        bytes.Int32(1).Int32(entry.node1).Int32(entry.node2).Int32(entry.node3).Int32(entry.tag + 10);
    return bytes.Append(GoldenNodes());
}

Bytes GoldenVersion2() {
    ByteBuilder bytes;
    bytes.Int32(2).Int32(8).Append(GoldenNodes()).Int32(3);
    for (const auto& entry : GoldenMesh().m_vecTriangle)
        bytes.Int32(entry.id).Int32(entry.node1).Int32(entry.node2).Int32(entry.node3).F64(entry.weight);
    return bytes;
}

CVnSectMeshTriangle GoldenTriangle() {
    CVnSectMeshTriangle triangle = TriangleOf(12, 13, 14);
    triangle.m_nTriFlag = 15;
    triangle.m_dValue = 16.5;
    triangle.m_nConstrained = 17;
    return triangle;
}

TEST(SectMeshGolden, ArchiveAndBlockAsWrittenBefore) {
    CVnSectMesh mesh = GoldenMesh();
    golden_files::ExpectArchiveGolden("sectmesh/mesh.archive", mesh);
    golden_files::ExpectBlockGolden("sectmesh/mesh.block", GoldenMesh());
    CVnSectMeshTriangle triangle = GoldenTriangle();
    golden_files::ExpectArchiveGolden("sectmesh/triangle.archive", triangle);
    golden_files::ExpectBlockGolden("sectmesh/triangle.block", GoldenTriangle());
}

// The mesh read from the archive kept writes the block kept: the archive
// holds every field the block has.
TEST(SectMeshGolden, ArchiveReadsBackIntoEveryField) {
    if (golden_files::Writing()) GTEST_SKIP();
    CVnSectMesh back;
    EXPECT_EQ(LoadBytes(golden_files::Golden("sectmesh/mesh.archive"), [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_EQ(BlockOf(back), golden_files::Golden("sectmesh/mesh.block"));
}

// Each older archive kept, and what reading it into a mesh that holds
// another one stores at today's version.
TEST(SectMeshGolden, OlderArchivesReadAsBefore) {
    const std::pair<const char*, Bytes> older[] = {{"sectmesh/mesh-v1", GoldenVersion1()},
                                                   {"sectmesh/mesh-v2", GoldenVersion2()}};
    for (const auto& [name, bytes] : older) {
        SCOPED_TRACE(name);
        golden_files::ExpectGoldenBytes(std::string(name) + ".archive", bytes);
        const Bytes kept = golden_files::Writing() ? bytes : golden_files::Golden(std::string(name) + ".archive");
        CVnSectMesh read = Rectangle();
        EXPECT_EQ(LoadBytes(kept, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
        golden_files::ExpectGoldenBytes(std::string(name) + "-read.archive",
                                        StoreBytes([&](CArchive& ar) { read.Serialize(ar); }));
    }
}

}  // namespace
