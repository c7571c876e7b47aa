#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/records/VnStressPoint.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"
#include "platform/actions/CSecProfileSelfStrainPvd.h"
#include "platform/actions/CSecSelfStrainPvd.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CFile.h"
#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"
#include "platform/shapes/CVnPoint3D.h"
#include "resulthub/vnresulthub/CVnResultHub.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/CapturingSink.h"
#include "support/TempFolder.h"

namespace {

// A provider that counts how often one is read.
class CountingSelfStrainPvd : public CSecSelfStrainPvd {
    DECLARE_SERIAL(CountingSelfStrainPvd)

public:
    static inline std::atomic<int> s_reads{0};
    void Serialize(CArchive& ar) override {
        if (ar.IsLoading()) ++s_reads;
        CSecSelfStrainPvd::Serialize(ar);
    }
};
IMPLEMENT_SERIAL(CountingSelfStrainPvd, CSecSelfStrainPvd, 1)

// A registered class that is no provider, counting its creations.
class CountingObject : public CObject {
    DECLARE_DYNCREATE(CountingObject)

public:
    static inline std::atomic<int> s_created{0};
    CountingObject() { ++s_created; }
};
IMPLEMENT_DYNCREATE(CountingObject, CObject)

Vn::LoadCase Case(const char* name, Vn::VN_LOAD_PROP prop, unsigned stage) {
    Vn::LoadCase loadCase;
    loadCase.m_strName = name;
    loadCase.m_eLoadProp = prop;
    loadCase.m_eStageType = stage == 0 ? Vn::STAGE_OPERATION : Vn::STAGE_CONSTRUCTION;
    loadCase.m_nStageNo = stage;
    return loadCase;
}

class SelfStrain : public ::testing::Test {
protected:
    SelfStrain() {
        for (int stage = 0; stage < 2; ++stage) m_model.m_ConsStageTable.push_back(new CVNM_ConstructStage);
        m_hub.SetModel(&m_model);
        std::filesystem::create_directories(m_folder / "out");
        m_strFolder = codepage::FromFsPath(m_folder.path());
        m_sink.Clear();  // the model has no design code: only what the queries say counts
    }
    ~SelfStrain() override { m_hub.SetModel(nullptr); }

    // The file of that name in the out folder: the class name, then the
    // provider; the section is 0, as an element unknown to the structure.
    void WriteFile(const char* name, const CString& className, CSecSelfStrainPvd& provider) {
        CFile file(OutFile(name).GetString(), CFile::modeCreate | CFile::modeWrite);
        CArchive archive(&file, CArchive::store);
        archive << className;
        provider.Serialize(archive);
    }
    void WritePlanes(const char* name, std::initializer_list<std::pair<int, double>> stageStrains,
                     const CString& className = "CSecSelfStrainPvd") {
        CountingSelfStrainPvd provider;
        // a + b·y + c·z: the constant, 1e-6 per unit of y, nothing from z.
        for (const auto& [stage, constant] : stageStrains) provider.SetPlane(stage, 0, {constant, 1e-6, 0.0});
        for (const auto& [stage, constant] : stageStrains) provider.SetOtherPointPlane(stage, 0, {-constant, 0, 0});
        WriteFile(name, className, provider);
    }
    CString OutFile(const char* name) const { return m_strFolder + "\\out\\" + name; }
    bool Strain(const Vn::LoadCase& loadCase, double& strain, bool otherPoint = false) {
        const Vn::VnStressPoint point(1, "上缘", 1);
        return m_hub.GetPointSelfStrain(otherPoint, m_strFolder, loadCase, 7, point, CVnPoint3D(0, 2.0, 5.0), strain);
    }

    CapturingSink m_sink;
    TempFolder m_folder;
    CString m_strFolder;
    CVNM_SynModel m_model;
    CVnResultHub m_hub;
};

TEST(SelfStrainProvider, AnswersItsPlanesAndReadsBackWhatItStored) {
    CSecSelfStrainPvd provider;
    provider.SetPlane(2, 5, {1e-4, 2e-5, -3e-5});
    provider.SetOtherPointPlane(2, 5, {7e-5, 0, 0});
    const CVnPoint3D point(9.0, 2.0, 1.0);  // x along the element plays no part
    EXPECT_DOUBLE_EQ(provider.GetStrain(2, 5, point), 1e-4 + 2e-5 * 2.0 - 3e-5 * 1.0);
    EXPECT_DOUBLE_EQ(provider.GetOtherPointStrain(2, 5, point), 7e-5);
    EXPECT_EQ(provider.GetStrain(3, 5, point), 0.0);

    const auto serialize = [](CSecSelfStrainPvd& record, CArchive& ar) { record.Serialize(ar); };
    CSecSelfStrainPvd copy = ArchiveRoundTrip<CSecSelfStrainPvd>(provider, serialize);
    EXPECT_DOUBLE_EQ(copy.GetStrain(2, 5, point), provider.GetStrain(2, 5, point));
    EXPECT_DOUBLE_EQ(copy.GetOtherPointStrain(2, 5, point), 7e-5);

    const Bytes stored = StoreBytes([&](CArchive& ar) { provider.Serialize(ar); });
    const Bytes truncated = stored.substr(0, stored.size() - 4);
    CSecSelfStrainPvd broken;
    broken.SetPlane(1, 1, {5.0, 0, 0});
    EXPECT_TRUE(RaisesArchiveError(truncated, [&](CArchive& ar) { broken.Serialize(ar); }));
    EXPECT_EQ(broken.GetStrain(1, 1, point), 5.0);  // untouched by the broken read
}

TEST(SelfStrainProvider, AProfileAnswersByHeightAndEndAndReadsBackWhatItStored) {
    CSecProfileSelfStrainPvd provider;
    // Start of section 5 in stage 2: -2e-4 at the top (z = 1 m), 3e-5 at
    // 0.7 m, -2e-5 at the bottom (-1 m); its end a constant 1e-5.
    ASSERT_TRUE(provider.SetProfile(2, 5, true, {{1.0, -2e-4}, {0.7, 3e-5}, {-1.0, -2e-5}}));
    ASSERT_TRUE(provider.SetProfile(2, 5, false, {{0.0, 1e-5}}));
    EXPECT_TRUE(provider.SetProfile(2, 5, true, {{1.0, -2e-4}, {0.7, 3e-5}, {-1.0, -2e-5}})) << "the same again";
    EXPECT_FALSE(provider.SetProfile(2, 5, true, {{0.0, 1.0}})) << "another one for the same key";
    struct Row {
        double x, z, strain;
    } const rows[] = {
        {0.0, 1.0, -2e-4},
        {0.0, 0.85, (-2e-4 + 3e-5) / 2},               // halfway between the top two points
        {0.0, -0.15, 3e-5 + (-2e-5 - 3e-5) / 2},       // halfway between 0.7 and -1.0
        {0.0, 2.0, -2e-4},                             // held beyond the top
        {0.0, -3.0, -2e-5},                            // and the bottom
        {1.0, 0.5, 1e-5},
    };
    for (const Row& row : rows) {
        const CVnPoint3D point(row.x, 0.3, row.z);
        EXPECT_NEAR(provider.GetStrain(2, 5, point), row.strain, 1e-15) << row.x << " " << row.z;
        EXPECT_NEAR(provider.GetOtherPointStrain(2, 5, point), row.strain, 1e-15) << row.x << " " << row.z;
    }
    EXPECT_EQ(provider.GetStrain(3, 5, CVnPoint3D(0.0, 0.0, 1.0)), 0.0);
    EXPECT_EQ(provider.GetStrain(2, 6, CVnPoint3D(0.0, 0.0, 1.0)), 0.0);

    const auto serialize = [](CSecProfileSelfStrainPvd& record, CArchive& ar) { record.Serialize(ar); };
    CSecProfileSelfStrainPvd copy = ArchiveRoundTrip<CSecProfileSelfStrainPvd>(provider, serialize);
    for (const Row& row : rows) {
        const CVnPoint3D point(row.x, 0.0, row.z);
        EXPECT_DOUBLE_EQ(copy.GetStrain(2, 5, point), provider.GetStrain(2, 5, point));
    }
    const Bytes stored = StoreBytes([&](CArchive& ar) { provider.Serialize(ar); });
    CSecProfileSelfStrainPvd broken;
    ASSERT_TRUE(broken.SetProfile(1, 1, true, {{0.0, 5.0}}));
    EXPECT_TRUE(RaisesArchiveError(stored.substr(0, stored.size() - 4), [&](CArchive& ar) { broken.Serialize(ar); }));
    EXPECT_EQ(broken.GetStrain(1, 1, CVnPoint3D(0.0, 0.0, 0.0)), 5.0);  // untouched by the broken read
}

TEST_F(SelfStrain, MissingFilesAnswerZeroFalseForShrinkageAndCreepTrueForTemperature) {
    const struct {
        Vn::LoadCase loadCase;
        bool answer;
    } rows[] = {{Case("收缩", Vn::LOAD_SHRINKAGE, 1), false},
                {Case("徐变", Vn::LOAD_CREEP, 1), false},
                {Case("梯度温度", Vn::LOAD_GRADIENT_TEMPERATURE, 1), true},
                {Case("整体升温", Vn::LOAD_STAGE_TEMPERATURE, 0), true},
                {Case("结构重力", Vn::LOAD_STRUCTURE_WEIGHT, 1), true}};
    for (const auto& row : rows) {
        double strain = 99.0;
        EXPECT_EQ(Strain(row.loadCase, strain), row.answer) << row.loadCase.m_strName.str();
        EXPECT_EQ(strain, 0.0) << row.loadCase.m_strName.str();
    }
    for (const auto& message : m_sink.Messages()) ADD_FAILURE() << message.text.str();
}

TEST_F(SelfStrain, AMissingFileStaysMissingUntilItsStageIsFreed) {
    // Every point of a case asks: a file found missing is not looked for
    // again until the stage's self-strain data are freed.
    const Vn::LoadCase temperature = Case("梯度温度", Vn::LOAD_GRADIENT_TEMPERATURE, 1);
    double strain = 99.0;
    ASSERT_TRUE(Strain(temperature, strain));
    EXPECT_EQ(strain, 0.0);
    WritePlanes("梯度温度.slfs", {{1, 1e-4}});
    strain = 99.0;
    ASSERT_TRUE(Strain(temperature, strain));
    EXPECT_EQ(strain, 0.0);
    m_hub.ClearSelfStrainBuffer(1);
    ASSERT_TRUE(Strain(temperature, strain));
    EXPECT_DOUBLE_EQ(strain, 1e-4 + 1e-6 * 2.0);

    // Shrinkage keeps answering false while its file is missing.
    const Vn::LoadCase shrinkage = Case("收缩", Vn::LOAD_SHRINKAGE, 0);
    EXPECT_FALSE(Strain(shrinkage, strain));
    EXPECT_FALSE(Strain(shrinkage, strain));
    EXPECT_EQ(strain, 0.0);
    m_hub.ClearSelfStrainBuffer(-1);
    WritePlanes("selfstrain_shk.slfs", {{3, 2e-4}});
    ASSERT_TRUE(Strain(shrinkage, strain));
    EXPECT_DOUBLE_EQ(strain, 2e-4 + 1e-6 * 2.0);
}

TEST_F(SelfStrain, CreepReadsItsFileOnceAndOtherPointsTakeTheirOwnPlanes) {
    // Shrinkage and creep are read for the stage after the last construction
    // stage, here 3.
    WritePlanes("selfstrain_crp.slfs", {{3, 2e-4}}, "CountingSelfStrainPvd");
    CountingSelfStrainPvd::s_reads = 0;
    double strain = 0.0;
    ASSERT_TRUE(Strain(Case("徐变", Vn::LOAD_CREEP, 0), strain));
    EXPECT_DOUBLE_EQ(strain, 2e-4 + 1e-6 * 2.0);
    ASSERT_TRUE(Strain(Case("徐变", Vn::LOAD_CREEP, 0), strain, true));
    EXPECT_DOUBLE_EQ(strain, -2e-4);
    WritePlanes("selfstrain_crp.slfs", {{3, 9.0}});
    ASSERT_TRUE(Strain(Case("徐变", Vn::LOAD_CREEP, 0), strain));
    EXPECT_DOUBLE_EQ(strain, 2e-4 + 1e-6 * 2.0);  // the data read first
    EXPECT_EQ(CountingSelfStrainPvd::s_reads, 1);
}

TEST_F(SelfStrain, TwoStagesOfOneTemperatureCaseShareItsFileUnderTwoKeys) {
    WritePlanes("梯度温度.slfs", {{1, 1e-4}, {2, 3e-4}});
    double first = 0.0;
    double second = 0.0;
    ASSERT_TRUE(Strain(Case("梯度温度", Vn::LOAD_GRADIENT_TEMPERATURE, 1), first));
    ASSERT_TRUE(Strain(Case("梯度温度", Vn::LOAD_GRADIENT_TEMPERATURE, 2), second));
    EXPECT_DOUBLE_EQ(first, 1e-4 + 2e-6);
    EXPECT_DOUBLE_EQ(second, 3e-4 + 2e-6);

    // Freeing stage 1 keeps the key of stage 2; without the file stage 1
    // now reads as a missing file.
    std::filesystem::remove(codepage::ToFsPath(OutFile("梯度温度.slfs")));
    m_hub.ClearSelfStrainBuffer(1);
    ASSERT_TRUE(Strain(Case("梯度温度", Vn::LOAD_GRADIENT_TEMPERATURE, 1), first));
    EXPECT_EQ(first, 0.0);
    ASSERT_TRUE(Strain(Case("梯度温度", Vn::LOAD_GRADIENT_TEMPERATURE, 2), second));
    EXPECT_DOUBLE_EQ(second, 3e-4 + 2e-6);
}

TEST_F(SelfStrain, AFileNamingAnotherClassCreatesNothingAndLeavesTheStrain) {
    for (const char* className : {"CountingObject", "CVnNoSuchClass"}) {
        CSecSelfStrainPvd provider;
        provider.SetPlane(3, 0, {1.0, 0, 0});
        WriteFile("selfstrain_shk.slfs", className, provider);
        m_hub.ClearSelfStrainBuffer(-1);
        m_sink.Clear();
        CountingObject::s_created = 0;
        double strain = 42.0;
        EXPECT_TRUE(Strain(Case("收缩", Vn::LOAD_SHRINKAGE, 0), strain)) << className;
        EXPECT_TRUE(Strain(Case("收缩", Vn::LOAD_SHRINKAGE, 0), strain)) << className;
        EXPECT_EQ(strain, 42.0) << className;
        EXPECT_EQ(CountingObject::s_created, 0) << className;
        CString message;
        message.Format("读取自应变数据时,数据类型[%s]未知", className);
        EXPECT_EQ(m_sink.Texts(hostlink::kMessageError), std::vector<CString>{message}) << className;
    }
}

TEST_F(SelfStrain, ACorruptedFileIsReportedOnceAndGivesNoStrain) {
    CSecSelfStrainPvd provider;
    provider.SetPlane(3, 0, {1.0, 0, 0});
    WriteFile("selfstrain_shk.slfs", "CSecSelfStrainPvd", provider);
    const std::filesystem::path file = codepage::ToFsPath(OutFile("selfstrain_shk.slfs"));
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 8);
    double strain = 42.0;
    EXPECT_TRUE(Strain(Case("收缩", Vn::LOAD_SHRINKAGE, 0), strain));
    EXPECT_TRUE(Strain(Case("收缩", Vn::LOAD_SHRINKAGE, 0), strain));
    EXPECT_EQ(strain, 42.0);
    EXPECT_EQ(m_sink.Texts(hostlink::kMessageError).size(), 1u);
}

TEST_F(SelfStrain, ThreadsMissingTheDataAtOnceReadTheFileOnce) {
    WritePlanes("整体升温.slfs", {{2, 5e-5}}, "CountingSelfStrainPvd");
    CountingSelfStrainPvd::s_reads = 0;
    std::vector<double> strains(8, 0.0);
    std::vector<std::thread> threads;
    for (double& strain : strains) {
        threads.emplace_back([&] { Strain(Case("整体升温", Vn::LOAD_STAGE_TEMPERATURE, 2), strain); });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(CountingSelfStrainPvd::s_reads, 1);
    for (double strain : strains) EXPECT_DOUBLE_EQ(strain, 5e-5 + 2e-6);
}

}  // namespace
