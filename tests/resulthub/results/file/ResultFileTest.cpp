#include <gtest/gtest.h>

#include "modelkeeper/TraceCapture.h"
#include "resulthub/records/containers/ResultFlags.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/results/file/CVnResultFile.h"
#include "resulthub/results/structure/IsMaterialOfKind.h"
#include "resulthub/vnresulthub/CVnResultHub.h"
#include "support/TempFolder.h"

namespace {

// Flags that say they are not worth writing.
class InvalidFlags : public VnData::ResultFlags {
public:
    bool IsDataValid() const override { return false; }
};

CVnDataIndex FlagsPath() {
    CVnDataIndex path;
    path.SetCalcItem();
    return path;
}

class ResultFileTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_file.OpenEx(CString((m_folder / "r.vn").string()), CVnDataFile::modeCalculate,
                                CVnFileVersion::nVersion, CVnDataFile::flagCreate),
                  1);
    }

    TempFolder m_folder;
    CVnResultFile m_file;
};

TEST_F(ResultFileTest, ReadsByTextAndByIndexGiveOneObject) {
    VnData::ResultFlags flags;
    flags.m_flag.m_nOverturn = 1;
    ASSERT_NE(m_file.WriteObject(FlagsPath(), flags), 0);
    DataBlock* byIndex = m_file.ReadResult(FlagsPath(), -1);
    ASSERT_NE(byIndex, nullptr);
    EXPECT_EQ(m_file.ReadResult(FlagsPath().GetPathString(), -1), byIndex);
    std::string text;
    FlagsPath().GetPathString(text);
    EXPECT_EQ(m_file.ReadResult(text, -1), byIndex);
    EXPECT_EQ(dynamic_cast<VnData::ResultFlags*>(byIndex)->m_flag.m_nOverturn, 1);
    CVnDataIndex missing;
    missing.SetTendonInfo();
    EXPECT_EQ(m_file.ReadResult(missing, -1), nullptr);
}

TEST_F(ResultFileTest, InvalidBlocksAreNeverWritten) {
    TraceCapture traces;
    InvalidFlags invalid;
    EXPECT_EQ(m_file.WriteObject(FlagsPath(), invalid), 0);
    EXPECT_EQ(traces.TraceCount(), 0u);
    for (int unused : {-1, 0, 7}) {
        EXPECT_EQ(m_file.WritePointer(FlagsPath(), &invalid, unused), 0);
    }
    EXPECT_TRUE(traces.HasTrace("\\模型\\验算项 无效数据"));
    EXPECT_EQ(traces.TraceCount(), 3u);
    EXPECT_EQ(m_file.GetBlockInfo(FlagsPath()), nullptr);
}

TEST_F(ResultFileTest, HandedOverBlocksReleaseThroughThePostProcessor) {
    CVnResultHub hub;
    CVnResultFile& file = *hub.GetResultFile();
    ASSERT_EQ(file.OpenEx(CString((m_folder / "hub.vn").string()), CVnDataFile::modeCalculate,
                          CVnFileVersion::nVersion, CVnDataFile::flagCreate),
              1);
    auto* handed = new VnData::ResultFlags;
    ASSERT_NE(file.WritePointer(FlagsPath(), handed, -1), 0);
    hub.SetBufferSection(handed);
    hub.SetPresStageStressSection(handed);
    EXPECT_EQ(file.ReadResult(FlagsPath(), -1), handed);
    file.Clear();  // OnPreDelete reaches RemoveBuffer before the block goes
    EXPECT_EQ(hub.GetBufferSection(), nullptr);
    EXPECT_EQ(hub.GetPresStageStressSection(), nullptr);
    VnData::ResultFlags other;
    hub.SetBufferStressSection(&other);
    VnData::ResultFlags unbuffered;
    EXPECT_FALSE(unbuffered.OnPreDelete(&hub, -1));
    EXPECT_EQ(hub.GetBufferStressSection(), &other);  // nothing else changed
    EXPECT_TRUE(other.OnPreDelete(&hub, -1));
    EXPECT_EQ(hub.GetBufferStressSection(), nullptr);
}

TEST(ResultHub, MaterialKindsAndReportFormat) {
    struct Case {
        const char* material;
        int kind;
        bool expected;
    };
    const Case cases[] = {{"钢材", 5, true}, {"钢材", 4, false}, {"混凝土", 1, true}, {"圬工", 4, true},
                          {"混凝土", 2, false}, {"钢材", 2, false}, {"", 1, false}};
    for (const Case& row : cases) {
        EXPECT_EQ(IsMaterialOfKind(row.material, row.kind), row.expected) << row.material << " " << row.kind;
    }
    EXPECT_EQ(CVnResultHub::IsXmlFormat(), 1);  // the shipped settings do not say
}

}  // namespace
