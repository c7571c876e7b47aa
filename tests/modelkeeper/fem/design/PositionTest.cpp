// Position expressions: their stored form, their parts and their
// resolution on a whole component.
#include <gtest/gtest.h>

#include <json/value.h>

#include "modelkeeper/fem/design/CVND_Position.h"
#include "platform/hostlink/HostLink.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/CapturingSink.h"
#include "support/models/ComponentFrameFixture.h"
#include "support/models/ComponentInstance.h"
#include "support/bytes/StoredForms.h"

namespace {

CVND_Position Position(const char* component, const char* nodes, int kind, const char* x = "", const char* y = "",
                       const char* z = "", const char* segment = "") {
    CVND_Position position;
    position.SetExpression(component, segment, nodes, kind, x, y, z);
    return position;
}

TEST(Position, StoresItsExpressionTextAndParts) {
    CVND_Position position = Position("G", "M", 1);
    EXPECT_EQ(position.m_strExpression, CString("G@@M|1@@@"));
    EXPECT_EQ(position.GetUserExpression(), CString("构件\"G\"段\"\"节点[M(特征名)]"));
    position.set_component_id(7);
    const Bytes bytes = ByteBuilder()
                            .Int32(1).Text("G@@M|1@@@").Text("构件\"G\"段\"\"节点[M(特征名)]").Text("G").U32(7)
                            .Text("").U32(0).Text("M").Int32(1).Text("").Text("").Text("");
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { position.Serialize(ar); }), bytes);
    CVND_Position back;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    stored_forms::ExpectSameStoredForms(position, back);
    back.set_segment_id(1);
    EXPECT_FALSE(back.IsDataSame(position));
    EXPECT_FALSE(Position("G", "M", 0).IsDataSame(Position("G", "M", 1)));
    EXPECT_FALSE(Position("G", "M", 1, "1").IsDataSame(Position("G", "M", 1, "1.0")));
}

TEST(Position, ExpressionAloneGivesItsParts) {
    CVND_Position position;
    position.m_strExpression = "G@S@A,B";
    CString component, segment, nodes, x, y, z;
    int kind = 9;
    position.SplitExpression(component, segment, nodes, kind, x, y, z);
    EXPECT_EQ(component, CString("G"));
    EXPECT_EQ(segment, CString("S"));
    EXPECT_EQ(nodes, CString("A,B"));
    EXPECT_EQ(kind, 0);
    EXPECT_TRUE(x.IsEmpty() && y.IsEmpty() && z.IsEmpty());
    EXPECT_EQ(position.GetComponentName(), CString("G"));
    EXPECT_EQ(position.GetUserExpression(), CString("G@S@A,B"));

    Json::Value value;
    Position("梁", "跨中", 1, "2", "", "").ToJsonValue(value);
    EXPECT_EQ(value.getMemberNames(), std::vector<std::string>{"m_strExpression"});
    CVND_Position read;
    read.FromJsonValue(value);
    read.SplitExpression(component, segment, nodes, kind, x, y, z);
    EXPECT_EQ(nodes, CString("跨中"));
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(x, CString("2"));
}

// A frame of three nodes 5 m apart, the middle one named "跨中".
struct FrameModel : ComponentModel {
    FrameModel() : ComponentModel("梁") { component_frame_fixture::FillFrame(*component); }
    const CVNM_ComponentTable* Table() const { return &model.m_ComponentTable; }
};

struct Resolved {
    CVNM_Component* entry = nullptr;
    CVND_CompNode* node = nullptr;
    double distance = -1, x = -1, y = -1, z = -1;
};

Resolved Resolve(const CVND_Position& position, const CVNM_ComponentTable* table) {
    Resolved out;
    position.Get(table, 1, out.entry, out.node, out.distance, out.x, out.y, out.z, "荷载1");
    return out;
}

TEST(Position, ResolvesNodeDistanceAndOffsetsOnAComponent) {
    FrameModel frame;
    struct Case {
        CVND_Position position;
        unsigned node;
        double distance, x, y, z;
    };
    const Case cases[] = {
        {Position("梁", "跨中", 1), 2, 5000, 0, 0, 0},
        {Position("梁", "跨中", 1, "2.5", "1", "-0.5"), 2, 7500, 2500, 1000, -500},
        {Position("梁", "跨中", 1, "0.0000001"), 2, 5000, 1e-4, 0, 0},
        {Position("梁", "跨中", 1, "50%"), 2, 7500, 0, 0, 0},
        {Position("梁", "3", 0, "50%"), 3, 10000, 0, 0, 0},
        // A text with L is in metres like a plain one; this component has no
        // control-line length, so L = 0 and 0.5 * 0 + 1 = 1 m.
        {Position("梁", "1", 0, "0.5*L+1"), 1, 1000, 0, 0, 0},
        {Position("梁", "", 0, "", "abc"), 1, 0, 0, 0, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.position.m_strExpression.GetString());
        const Resolved out = Resolve(test.position, frame.Table());
        ASSERT_NE(out.node, nullptr);
        EXPECT_EQ(out.entry->GetComponent(), frame.component);
        EXPECT_EQ(out.node->m_nID, test.node);
        EXPECT_NEAR(out.distance, test.distance, 1e-9);
        EXPECT_NEAR(out.x, test.x, 1e-9);
        EXPECT_EQ(out.y, test.y);
        EXPECT_EQ(out.z, test.z);
    }
    // Read from JSON, the expression alone resolves the same way.
    Json::Value value;
    Position("梁", "跨中", 1, "2.5").ToJsonValue(value);
    CVND_Position read;
    read.FromJsonValue(value);
    EXPECT_EQ(Resolve(read, frame.Table()).distance, 7500);
}

TEST(Position, FailuresAreReportedAndLeaveTheNodeEmpty) {
    FrameModel frame;
    struct Case {
        CVND_Position position;
        const char* message;
        bool entryFound;
    };
    CVND_Position onlySegment;
    onlySegment.m_strExpression = "@S@";
    const Case cases[] = {
        {CVND_Position(), "荷载1,位置为空，请检查输入。", false},
        {onlySegment, "荷载1,@S@不正确。", false},
        {Position("", "A", 1), "荷载1：构件名不能为空。", false},
        {Position("柱", "A", 1), "荷载1：构件\"柱\"不存在", false},
        {Position("梁", "支点", 1), "荷载1：节点\"支点\"不存在", true},
        {Position("梁", "A", 1, "", "", "", "S1"), "荷载1：构件\"梁\"段\"S1\"节点[A(特征名)]构件\"梁\"的段\"S1\"不存在",
         true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.message);
        CapturingSink sink;
        const Resolved out = Resolve(test.position, frame.Table());
        EXPECT_TRUE(sink.Contains(hostlink::kMessageError, test.message));
        EXPECT_EQ(out.node, nullptr);
        EXPECT_EQ(out.entry != nullptr, test.entryFound);
        EXPECT_EQ(out.distance, 0);
    }
}

}  // namespace
