// The archive forms of the host views' records (an element's, a node's and
// a component's, and the object that holds them by component name),
// against the files written by the code before their fields were tables:
// the newest archive, read back and written again and read back whole, and
// the element's three older versions read into a held element.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "modelkeeper/component/base/CP1_ModelUIData.h"
#include "support/bytes/GoldenFiles.h"

namespace model_ui_data_golden {

// The golden records are filled from base 100; the element that older
// versions are read into holds base 500, so that a member an older version
// leaves alone shows as 5xx.
constexpr int kGolden = 100;
constexpr int kHeld = 500;

CString Text(const char* stem, int number) { return CString(std::string(stem) + std::to_string(number)); }

VnFloatTriple Triple(int base) {
    return {static_cast<float>(base) + 0.5f, static_cast<float>(base) + 1.5f, static_cast<float>(base) + 2.5f};
}

ModelUIEleInfo FilledElement(int base) {
    ModelUIEleInfo element;
    element.m_vecText1 = {Text("甲", base), Text("甲", base + 1)};
    element.m_vecText2 = {Text("乙", base)};
    element.m_vecInt1 = {base + 1, base + 2};
    element.m_vecInt2 = {base + 3};
    for (int run = 0; run < 4; ++run) element.m_arrRuns[run] = {{Triple(base + 10 * run)}, {}};
    for (int triple = 0; triple < 8; ++triple) element.m_arrTriple[triple] = Triple(base + 3 * triple);
    element.m_strText1 = Text("丙", base);
    element.m_strText2 = Text("丁", base);
    element.m_nValue1 = (std::int64_t{base} << 36) + 1;
    element.m_nValue2 = -((std::int64_t{base} << 40) + 2);
    element.m_strText3 = Text("戊", base);
    return element;
}

ModelUINodeInfo FilledNode(int base) {
    ModelUINodeInfo node;
    for (int triple = 0; triple < 6; ++triple) node.m_arrTriple[triple] = Triple(base + 3 * triple);
    return node;
}

ModelUIComponentInfo FilledComponent(int base) {
    return {Text("视图", base), base + 4, {FilledElement(base), FilledElement(base + 50)}, {FilledNode(base)}};
}

// The element's layout at a version, written out by hand: versions 2, 3
// and 4 added the two text lists at the front, the last two point-run lists
// and the third text at the end.
Bytes ElementBytes(const ModelUIEleInfo& element, int version) {
    ByteBuilder bytes;
    const auto texts = [&bytes](const std::vector<CString>& list) {
        bytes.Int32(static_cast<int>(list.size()));
        for (const CString& text : list) bytes.Text(text.GetString());
    };
    const auto ints = [&bytes](const std::vector<int>& list) {
        bytes.Int32(static_cast<int>(list.size()));
        for (int value : list) bytes.Int32(value);
    };
    const auto triple = [&bytes](const VnFloatTriple& values) {
        for (float value : values) bytes.U32(std::bit_cast<std::uint32_t>(value));
    };
    bytes.Int32(version);
    if (version >= 2) {
        texts(element.m_vecText1);
        texts(element.m_vecText2);
    }
    ints(element.m_vecInt1);
    ints(element.m_vecInt2);
    for (int run = 0; run < (version >= 3 ? 4 : 2); ++run) {
        bytes.Int32(static_cast<int>(element.m_arrRuns[run].size()));
        for (const VnPointRun& points : element.m_arrRuns[run]) {
            bytes.Int32(static_cast<int>(points.size()));
            for (const VnFloatTriple& point : points) triple(point);
        }
    }
    for (const VnFloatTriple& values : element.m_arrTriple) triple(values);
    bytes.Text(element.m_strText1.GetString()).Text(element.m_strText2.GetString());
    bytes.I64(element.m_nValue1).I64(element.m_nValue2);
    if (version >= 4) bytes.Text(element.m_strText3.GetString());
    return bytes;
}

template <class Record>
Bytes Archive(Record record) {
    return StoreBytes([&](CArchive& ar) { record.Serialize(ar); });
}

template <class Record>
Record ReadKept(const std::string& name) {
    Record back;
    EXPECT_EQ(LoadBytes(golden_files::Golden(name), [&](CArchive& ar) { back.Serialize(ar); }), 0u) << name;
    return back;
}

TEST(ModelUIDataGolden, ArchivesAsWrittenBefore) {
    const ModelUIEleInfo element = FilledElement(kGolden);
    EXPECT_TRUE(Archive(element) == ElementBytes(element, 4));
    ModelUIEleInfo elementKept = element;
    golden_files::ExpectArchiveGolden("modeluidata/element.archive", elementKept);
    ModelUINodeInfo node = FilledNode(kGolden);
    golden_files::ExpectArchiveGolden("modeluidata/node.archive", node);
    ModelUIComponentInfo component = FilledComponent(kGolden);
    golden_files::ExpectArchiveGolden("modeluidata/component.archive", component);
    CP1_ModelUIData data;
    data.m_mapComponent = {{Text("主梁", kGolden), FilledComponent(kGolden)}, {Text("桥墩", kGolden), {}}};
    golden_files::ExpectArchiveGolden("modeluidata/data.archive", data);
    if (golden_files::Writing()) return;

    EXPECT_TRUE(ReadKept<ModelUIEleInfo>("modeluidata/element.archive") == element);
    EXPECT_TRUE(ReadKept<ModelUINodeInfo>("modeluidata/node.archive") == node);
    EXPECT_TRUE(ReadKept<ModelUIComponentInfo>("modeluidata/component.archive") == component);
    EXPECT_EQ(ReadKept<CP1_ModelUIData>("modeluidata/data.archive").m_mapComponent, data.m_mapComponent);
}

// Versions 1 to 3 one after another, each read into a held element; what
// they leave is stored at the newest version.
TEST(ModelUIDataGolden, OlderElementVersionsReadAsBefore) {
    const ModelUIEleInfo element = FilledElement(kGolden);
    Bytes older;
    for (int version = 1; version <= 3; ++version) older += ElementBytes(element, version);
    golden_files::ExpectGoldenBytes("modeluidata/element-older.archive", older);
    std::vector<ModelUIEleInfo> read(3, FilledElement(kHeld));
    const auto each = [&read](CArchive& ar) {
        for (ModelUIEleInfo& record : read) record.Serialize(ar);
    };
    EXPECT_EQ(LoadBytes(golden_files::Golden("modeluidata/element-older.archive"), each), 0u);
    golden_files::ExpectGoldenBytes("modeluidata/element-older-read.archive", StoreBytes(each));
}

}  // namespace model_ui_data_golden
