#include "modelkeeper/core/VnJsonTools.h"

#include <gtest/gtest.h>

#include <json/json.h>

#include <memory>

#include "modelkeeper/core/CVNM_Block.h"
#include "platform/afx/CodePage.h"
#include "platform/numerics/CDblPoint.h"
#include "platform/shapes/CVnMatrix.h"
#include "support/bytes/ArchiveBytes.h"

namespace {

Json::Value Numbers(std::initializer_list<double> values) {
    Json::Value array(Json::arrayValue);
    for (double value : values) array.append(value);
    return array;
}

TEST(VnJsonTools, ArraysReadAtMostTheirCount) {
    int values[3] = {-1, -1, -1};
    Json2Array(Numbers({1, 2, 3, 4, 5}), values, 3);
    EXPECT_EQ(std::vector<int>(values, values + 3), (std::vector<int>{1, 2, 3}));
    int shorter[3] = {-1, -1, -1};
    Json2Array(Numbers({7, 8}), shorter, 3);
    EXPECT_EQ(std::vector<int>(shorter, shorter + 3), (std::vector<int>{7, 8, -1}));

    const double doubles[2] = {0.5, -2.25};
    Json::Value array;
    Array2Json(array, doubles, 2);
    Array2Json(array, doubles, 1);  // appends
    double read[3] = {};
    Json2Array(array, read, 3);
    EXPECT_EQ(std::vector<double>(read, read + 3), (std::vector<double>{0.5, -2.25, 0.5}));
}

TEST(VnJsonTools, VectorsRoundTripAndReplace) {
    Json::Value texts;
    Vector2Json(texts, std::vector<CString>{"主梁", "B"});
    std::vector<CString> readTexts{"old"};
    Json2Vector(texts, readTexts);
    EXPECT_EQ(readTexts, (std::vector<CString>{"主梁", "B"}));  // GBK bytes arrive as they were

    Json::Value ids;
    Vector2Json(ids, std::vector<unsigned>{1, 4294967295u});
    std::vector<unsigned> readIds;
    Json2Vector(ids, readIds);
    EXPECT_EQ(readIds, (std::vector<unsigned>{1, 4294967295u}));
    Json::Value negative(Json::arrayValue);
    negative.append(-3);
    EXPECT_THROW(Json2Vector(negative, readIds), Json::LogicError);

    Json::Value numbers;
    Vector2Json(numbers, std::vector<int>{-5, 6});
    std::vector<int> readNumbers;
    Json2Vector(numbers, readNumbers);
    EXPECT_EQ(readNumbers, (std::vector<int>{-5, 6}));

    Json::Value notTexts(Json::arrayValue);
    notTexts.append(3);
    EXPECT_THROW(Json2Vector(notTexts, readTexts), Json::LogicError);
}

TEST(VnJsonTools, PointsAndMatrices) {
    Json::Value point;
    DblPoint2Json(point, CDblPoint3(1.5, -2, 3));
    CDblPoint3 read3;
    Json2DblPoint(point, read3);
    EXPECT_EQ(read3, CDblPoint3(1.5, -2, 3));
    CDblPoint read2;
    Json2DblPoint(point, read2);
    EXPECT_EQ(read2, CDblPoint(1.5, -2));

    CVnMatrix matrix(2, 3);
    for (int i = 0; i < 6; ++i) matrix(i / 3, i % 3) = i + 0.5;
    Json::Value value;
    VnMatrix2Json(value, matrix);
    EXPECT_EQ(value["m_nRow"].asInt(), 2);
    EXPECT_EQ(value["m_nCol"].asInt(), 3);
    CVnMatrix back;
    Json2VnMatrix(value, back);
    std::vector<double> original;
    std::vector<double> returned;
    matrix.ToArray(original);
    back.ToArray(returned);
    EXPECT_EQ(returned, original);

    struct Case {
        Json::Value data;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {Numbers({1, 2, 3, 4}), {1, 2, 3, 4, 0, 0}},
        {Numbers({1, 2, 3, 4, 5, 6, 7, 8}), {1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        value["m_pData"] = c.data;
        Json2VnMatrix(value, back);
        back.ToArray(returned);
        EXPECT_EQ(returned, c.expected);
    }
}

TEST(VnJsonTools, VectorsOfModelObjects) {
    std::unique_ptr<CVNM_Block> a(new CVNM_Block);
    std::unique_ptr<CVNM_Block> b(new CVNM_Block);
    a->SetName("A");
    b->SetName("B");
    Json::Value array;
    Vector2Json_VecVNMObject(array, {a.get(), nullptr, b.get()});
    ASSERT_EQ(array.size(), 2u);
    EXPECT_EQ(array[1]["classname"].asString(), "CVNM_Block");
    array[2]["classname"] = "NoSuchClass";

    std::vector<CVNMObject*> read;
    Json2Vector_VecVNMObject(array, read);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1]->GetName(), "B");
    EXPECT_EQ(read[1]->GetParent(), nullptr);
    for (CVNMObject* object : read) delete object;
}

TEST(VnJsonTools, ArchivedPoints) {
    CDblPoint3 point(1, 2, 3);
    const Bytes bytes = StoreBytes([&](CArchive& ar) { SerializeDblPoint(ar, point); });
    EXPECT_EQ(bytes.size(), 24u);
    CDblPoint3 read;
    LoadBytes(bytes, [&](CArchive& ar) { SerializeDblPoint(ar, read); });
    EXPECT_EQ(read, point);
    CDblPoint plane;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { SerializeDblPoint(ar, plane); }), 8u);
    EXPECT_EQ(plane, CDblPoint(1, 2));
}

TEST(VnJsonTools, CodePageOfATree) {
    Json::Value value;
    value["名称"] = "主梁";
    value["list"].append("桥墩");
    value["n"] = 3;
    const Json::Value utf8 = JsonGbkToUtf8(value);
    EXPECT_EQ(utf8[codepage::GbkToUtf8("名称")].asString(), codepage::GbkToUtf8("主梁"));
    EXPECT_EQ(utf8["list"][0].asString(), codepage::GbkToUtf8("桥墩"));
    EXPECT_EQ(utf8["n"].asInt(), 3);
    EXPECT_EQ(JsonUtf8ToGbk(utf8), value);
}

}  // namespace

namespace {

TEST(VnJsonTools, OwnedPointerForm) {
    Json::Value none;
    ObjectPointer2Json<CVNMObject>(none, nullptr);
    EXPECT_TRUE(none["nullptr"].asBool());
    EXPECT_FALSE(none.isMember("classname"));
    EXPECT_EQ(Json2ObjectPointer<CVNMObject>(none), nullptr);

    CVNM_Block block;
    block.SetName("指针");
    Json::Value value;
    ObjectPointer2Json<CVNMObject>(value, &block);
    EXPECT_FALSE(value["nullptr"].asBool());
    EXPECT_EQ(value["classname"].asString(), "CVNM_Block");
    EXPECT_EQ(value["m_Basic"]["m_strName"].asString(), std::string("指针"));
    std::unique_ptr<CVNMObject> read(Json2ObjectPointer<CVNMObject>(value));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetName(), "指针");
}

TEST(VnJsonTools, IdMapForm) {
    CVNM_Block first;
    first.SetName("一");
    std::map<unsigned, CVNMObject*> objects{{3, &first}, {9, nullptr}};
    Json::Value array(Json::arrayValue);
    IdMap2Json(array, objects);
    ASSERT_EQ(array.size(), 1u);
    EXPECT_EQ(array[0]["id"].asUInt(), 3u);
    EXPECT_EQ(array[0]["classname"].asString(), "CVNM_Block");
    EXPECT_EQ(array[0]["object"]["m_Basic"]["m_strName"].asString(), std::string("一"));

    std::map<unsigned, CVNMObject*> read;
    Json2IdMap(array, read);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[3]->GetName(), "一");
    array[0]["object"]["m_Basic"]["m_strName"] = 1;
    EXPECT_THROW(Json2IdMap(array, read), Json::LogicError);
    EXPECT_EQ(read[3]->GetName(), "一");
    for (auto& [id, object] : read) delete object;
}

}  // namespace
