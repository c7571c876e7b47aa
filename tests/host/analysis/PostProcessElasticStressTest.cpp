// "varnel postprocess" computes the elastic stresses of the demonstration's
// girder made a fully prestressed member without tendons, with three stress
// points: each case's stresses, the stage sums, the stress combinations and
// the principal-stress combinations, and the envelope of the sums after the
// construction stage, the same at any parallel count.
//
// The girder: two spans of 30 m, a 1000 x 2000 rectangle, A = 2.0e6 mm2,
// I = 1000 x 2000^3 / 12 = 6.66667e11 mm4, its edges 1000 mm from the
// centroid. Over the pier a uniform load w gives -wL^2/8, the top edge in
// tension: sigma = M x 1000 / I, negative in tension.
//   weight, 52 kN/m (3120 kN over 60 m): M -5850 kN m, top -8.775e6 Pa;
//   "二期恒载", 100 kN/m in the operation stage: M -11250 kN m, top
//   -16.875e6 Pa.
// The construction stage's sum and its standard combination are its weight,
// and so are their envelopes.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <json/json.h>

#include "host/HostRun.h"
#include "host/HostSettings.h"
#include "host/SolveJobModels.h"
#include "platform/afx/CodePage.h"
#include "platform/blockstore/CVnDataFile.h"
#include "resulthub/mainstress/VnStructElasticMainStress.h"
#include "resulthub/records/stresses/SubStageStressSection.h"
#include "resulthub/records/stresses/VnStageEnvelopStress.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/results/file/CVnResultFile.h"
#include "resulthub/stress/CVnStressPointSection.h"
#include "resulthub/stress/VnPointElasticCombStress.h"
#include "resulthub/stress/VnPointElasticSingleStress.h"
#include "resulthub/vnelasticstress/VnStructElasticCombStress.h"
#include "resulthub/vnelasticstress/VnStructElasticSingleStress.h"
#include "support/bytes/FileBytes.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using namespace host_test;

namespace {

constexpr double kElasticTolerance = 1.0;  // Pa
// Element 4 ends at the pier (node 5), element 5 starts there.
constexpr unsigned kElasticPierLeft = 4;

// Every stress block of a result file by its path: type and payload.
std::map<std::string, std::string> ElasticStressRows(const fs::path& file) {
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT path, type, payload FROM blocks", -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const std::string path = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            if (path.find(Utf8(u8"应力")) == std::string::npos) continue;
            const auto* payload = static_cast<const char*>(sqlite3_column_blob(statement, 2));
            rows[path] = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)) + std::string(":") +
                         std::string(payload, static_cast<std::size_t>(sqlite3_column_bytes(statement, 2)));
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

class PostProcessElasticStress : public testing::Test {
protected:
    void SetUp() override { Build(false); }

    // The demonstration's project rebuilt from its own files as "p.vnr",
    // its girder a fully prestressed member with stress points; with the
    // gradient, the operation stage carries the code's positive vertical
    // gradient under cement concrete as "日照正温差".
    void Build(bool gradient) {
        ASSERT_EQ(RunHost(m_folder.path(), {"demo", "d"}).status, kDone);
        const std::string model = Utf8(u8"两跨连续梁");
        const auto file = [&](const char8_t* part) { return "d/" + model + "-" + Utf8(part) + ".json"; };
        Json::Value girder;
        ASSERT_TRUE(Json::Reader().parse(ReadBytes(m_folder / file(u8"主梁")), girder));
        ASSERT_EQ(girder["m_General"]["m_strCheckType"].asString(), Utf8(u8"钢筋混凝土构件"));
        girder["m_General"]["m_strCheckType"] = Utf8(u8"全预应力混凝土构件");
        std::ofstream(m_folder / "girder.json", std::ios::binary)
            << Json::writeString(Json::StreamWriterBuilder(), girder);
        // Three points of the rectangle laid out by the section itself: its
        // bottom, its centroid and its top.
        Json::Value section;
        ASSERT_TRUE(Json::Reader().parse(ReadBytes(m_folder / file(u8"端截面")), section));
        section["m_vecSubSection"][0]["m_nAutoStressPoint"] = 3;
        const std::string mode = Utf8(u8"竖向正温差_水泥混凝土铺装");
        if (gradient) section["m_Basic"]["m_temGradientMode"] = mode;
        std::ofstream(m_folder / "section.json", std::ios::binary)
            << Json::writeString(Json::StreamWriterBuilder(), section);
        std::string operation = file(u8"运营");
        if (gradient) {
            Json::Value stage;
            ASSERT_TRUE(Json::Reader().parse(ReadBytes(m_folder / operation), stage));
            Json::Value& load = stage["m_vecGradientTemperature"].append(Json::Value());
            load["m_strName"] = Utf8(u8"日照正温差");
            load["m_sComponent"]["m_strExpression"] = Utf8(u8"主梁@@|1");
            load["m_bVertical"] = 1;
            load["m_strPattern"] = mode;
            operation = "operation.json";
            std::ofstream(m_folder / operation, std::ios::binary) << Json::writeString(Json::StreamWriterBuilder(), stage);
        }
        for (const std::vector<std::string>& job :
             {std::vector<std::string>{"new", "p.vnr"}, {"add-model", "p.vnr", model}}) {
            const HostRun run = RunHost(m_folder.path(), job);
            ASSERT_EQ(run.status, kDone) << job.front() << run.err;
        }
        // The demonstration's girder carries no loading age.
        ASSERT_TRUE(SolveJobLeaveOutTimeEffects(m_folder / "p.vnr", "两跨连续梁"));
        for (const std::vector<std::string>& job :
             {std::vector<std::string>{"add-section", "p.vnr", model, "section.json"}, {"add-component", "p.vnr", model, "girder.json"},
              {"add-stage", "p.vnr", model, Utf8(u8"架梁"), file(u8"架梁")},
              {"add-stage", "p.vnr", model, "--operation", operation}, {"solve", "p.vnr", model}}) {
            const HostRun run = RunHost(m_folder.path(), job);
            ASSERT_EQ(run.status, kDone) << job.front() << run.err;
        }
    }

    // Post-processes with the parallel groups of an application folder of
    // its own.
    void PostProcess(int groups) {
        const fs::path home = m_folder / ("home" + std::to_string(groups));
        ASSERT_TRUE(MakeHomeWithSettings(home, {Utf8(u8"并行数量=") + std::to_string(groups)}));
        Options options;
        options.home = home.string() + "/";
        const HostRun run = RunHost(m_folder.path(), {"postprocess", "p.vnr"}, options);
        ASSERT_EQ(run.status, kDone) << run.err;
    }

    fs::path ResultFile() const {
        return m_folder / "p" / Utf8(u8"两跨连续梁") / Utf8(u8"计算结果") / Utf8(u8"两跨连续梁.vn");
    }

    TempFolder m_folder;
};

// The ids of the top and bottom edge points of an element end: the points
// farthest above and below the centroid.
std::pair<int, int> ElasticEdgePoints(const CVnStressPointSection& section) {
    std::pair<int, int> ids{0, 0};
    double top = 0.0;
    double bottom = 0.0;
    for (const Vn::VnStressPoint& point : section.m_vecPoint) {
        if (point.m_dZ > top) top = point.m_dZ, ids.first = point.m_nID;
        if (point.m_dZ < bottom) bottom = point.m_dZ, ids.second = point.m_nID;
    }
    return ids;
}

class PostProcessGradientStress : public PostProcessElasticStress {
protected:
    void SetUp() override { Build(true); }
    // The operation stage's stress-point sections of the result file, which
    // it opens; null when either is missing.
    const VnData::SubStageStressSection* OperationSections(CVnResultFile& file) const {
        if (file.OpenEx(codepage::FromFsPath(ResultFile()), CVnDataFile::modeQuery, CVnFileVersion::nVersion) != 1)
            return nullptr;
        CVnDataIndex sectionPath;
        sectionPath.SetStressSectionPath(0);
        return dynamic_cast<const VnData::SubStageStressSection*>(file.ReadResult(sectionPath, -1));
    }
};

// The positive gradient on the girder (supports at 0, 30 and 60 m, held
// along it at the first): the rectangle's free strain ε0 = 1.295e-5 and
// curvature κ = 3.4875e-5 /m (the solver's gradient test by hand, the
// profile reaching 0 at 400 mm), EI = 3.45e10 × 2/3 = 2.3e10 N·m², so the
// pier takes M = 3/2·EIκ = 1203187.5 N·m of sagging: ±M·1.0/(2/3) =
// ±1804781.25 Pa at the edges, the top pressed. The fibres held to the
// plane keep E·(α·T − ε0 − κ·z): at the top 3.45e10 × (25e-5 − 1.295e-5 −
// 3.4875e-5) = 6975037.5 Pa, at the bottom 3.45e10 × (−1.295e-5 +
// 3.4875e-5) = 756412.5 Pa, at the centroid 3.45e10 × −1.295e-5 =
// −446775 Pa.
TEST_F(PostProcessGradientStress, TheGradientsStressesAreItsPierMomentAndTheSelfStressOfItsProfile) {
    PostProcess(1);
    CVnResultFile file;
    const VnData::SubStageStressSection* sections = OperationSections(file);
    ASSERT_NE(sections, nullptr);
    Vn::LoadCase gradient;
    gradient.m_strName = "日照正温差";
    gradient.m_eStageType = Vn::STAGE_OPERATION;
    gradient.m_eLoadProp = Vn::LOAD_GRADIENT_TEMPERATURE;
    gradient.m_nStageNo = 0;
    CVnDataIndex path;
    path.SetSingleStress(gradient);
    const auto* block = dynamic_cast<const VnData::VnStructElasticSingleStress*>(file.ReadResult(path, -1));
    ASSERT_NE(block, nullptr);
    const double moment = 1804781.25;
    for (const auto& [element, left] : {std::pair{kElasticPierLeft, false}, std::pair{kElasticPierLeft + 1, true}}) {
        SCOPED_TRACE(left ? "start of the element after the pier" : "end of the element before the pier");
        const CVnStressPointSection* pier = sections->Find(element, left);
        ASSERT_NE(pier, nullptr);
        const auto [top, bottom] = ElasticEdgePoints(*pier);
        int centroid = 0;
        for (const Vn::VnStressPoint& point : pier->m_vecPoint) {
            if (point.m_nID != top && point.m_nID != bottom) centroid = point.m_nID;
        }
        const std::pair<int, double> rows[] = {
            {top, moment + 6975037.5}, {bottom, -moment + 756412.5}, {centroid, -446775.0}};
        for (const auto& [point, expected] : rows) {
            double impact = 0.0;
            const VnData::VnPointElasticSingleStress* stress = block->FindPointStress(element, point, left, impact);
            ASSERT_NE(stress, nullptr) << point;
            EXPECT_NEAR(stress->GetSigmaX(), expected, kElasticTolerance) << point;
        }
    }
}

// The operation stage's sum of stresses is its permanent cases alone, as
// the solver's sum of forces is: with the gradient in the stage, the pier's
// top still holds the weight's and the deck's -8.775e6 - 16.875e6 Pa, and
// the stage's increment the deck's alone, not the gradient's 1614082.5 +
// 7159957.5 Pa of pressure on top of them.
TEST_F(PostProcessGradientStress, TheOperationStageSumLeavesTheGradientOut) {
    PostProcess(1);
    CVnResultFile file;
    const VnData::SubStageStressSection* sections = OperationSections(file);
    ASSERT_NE(sections, nullptr);
    const CVnStressPointSection* pier = sections->Find(kElasticPierLeft, false);
    ASSERT_NE(pier, nullptr);
    const auto [top, bottom] = ElasticEdgePoints(*pier);
    Vn::LoadCase sum;
    sum.m_strName = "阶段累计";
    sum.m_eStageType = Vn::STAGE_OPERATION;
    for (const auto& [increment, expected] : {std::pair{0, -8.775e6 - 16.875e6}, std::pair{1, -16.875e6}}) {
        sum.m_nSubIndex = increment;
        CVnDataIndex path;
        path.SetSingleStress(sum);
        const auto* block = dynamic_cast<const VnData::VnStructElasticSingleStress*>(file.ReadResult(path, -1));
        ASSERT_NE(block, nullptr) << increment;
        double impact = 0.0;
        const VnData::VnPointElasticSingleStress* upper = block->FindPointStress(kElasticPierLeft, top, false, impact);
        const VnData::VnPointElasticSingleStress* lower = block->FindPointStress(kElasticPierLeft, bottom, false, impact);
        ASSERT_NE(upper, nullptr) << increment;
        ASSERT_NE(lower, nullptr) << increment;
        EXPECT_NEAR(upper->GetSigmaX(), expected, kElasticTolerance) << increment;
        EXPECT_NEAR(lower->GetSigmaX(), -expected, kElasticTolerance) << increment;
    }
}

TEST_F(PostProcessElasticStress, CasesStageSumsAndCombinationsOverThePierAtAnyParallelCount) {
    std::map<std::string, std::string> first;
    for (int groups : {1, 4}) {
        SCOPED_TRACE(std::to_string(groups) + " groups");
        PostProcess(groups);
        {
            CVnResultFile file;
            ASSERT_EQ(file.OpenEx(codepage::FromFsPath(ResultFile()), CVnDataFile::modeQuery,
                                  CVnFileVersion::nVersion),
                      1);
            CVnDataIndex sectionPath;
            sectionPath.SetStressSectionPath(0);
            const auto* sections = dynamic_cast<const VnData::SubStageStressSection*>(file.ReadResult(sectionPath, -1));
            ASSERT_NE(sections, nullptr);
            const CVnStressPointSection* pier = sections->Find(kElasticPierLeft, false);
            ASSERT_NE(pier, nullptr);
            const auto [top, bottom] = ElasticEdgePoints(*pier);
            ASSERT_NE(top, 0);
            ASSERT_NE(bottom, 0);

            struct Row {
                const char* what;
                Vn::STAGE_TYPE kind;
                unsigned stage;
                const char* name;
                int increment;
                double top;
            };
            const Row rows[] = {
                {"stage 1 weight", Vn::STAGE_CONSTRUCTION, 1, "结构重力", 0, -8.775e6},
                {"stage 1 weight's increment", Vn::STAGE_CONSTRUCTION, 1, "结构重力", 1, -8.775e6},
                {"stage 1 sum", Vn::STAGE_CONSTRUCTION, 1, "阶段累计", 0, -8.775e6},
                {"operation's own load", Vn::STAGE_OPERATION, 0, "二期恒载", 0, -16.875e6},
                {"operation's own load's increment", Vn::STAGE_OPERATION, 0, "二期恒载", 1, -16.875e6},
                // The weight goes on unchanged into the operation stage, whose
                // sum adds its own load to it once.
                {"operation's carried weight", Vn::STAGE_OPERATION, 0, "结构重力", 0, -8.775e6},
                {"operation sum", Vn::STAGE_OPERATION, 0, "阶段累计", 0, -8.775e6 - 16.875e6},
            };
            for (const Row& row : rows) {
                Vn::LoadCase loadCase;
                loadCase.m_strName = row.name;
                loadCase.m_eStageType = row.kind;
                loadCase.m_nStageNo = row.stage;
                loadCase.m_nSubIndex = row.increment;
                CVnDataIndex path;
                path.SetSingleStress(loadCase);
                const auto* block = dynamic_cast<const VnData::VnStructElasticSingleStress*>(file.ReadResult(path, -1));
                ASSERT_NE(block, nullptr) << row.what;
                double impact = 0.0;
                const VnData::VnPointElasticSingleStress* upper = block->FindPointStress(kElasticPierLeft, top, false, impact);
                const VnData::VnPointElasticSingleStress* lower =
                    block->FindPointStress(kElasticPierLeft, bottom, false, impact);
                ASSERT_NE(upper, nullptr) << row.what;
                ASSERT_NE(lower, nullptr) << row.what;
                EXPECT_NEAR(upper->GetSigmaX(), row.top, kElasticTolerance) << row.what;
                EXPECT_NEAR(lower->GetSigmaX(), -row.top, kElasticTolerance) << row.what;
            }

            // The construction stage's standard combination: its weight at 1.0.
            CVnDataIndex combPath;
            combPath.SetCombStress("标准组合", 1);
            const auto* comb = dynamic_cast<const VnData::VnStructElasticCombStress*>(file.ReadResult(combPath, -1));
            ASSERT_NE(comb, nullptr);
            double unused = 0.0;
            const VnData::VnPointElasticCombStress* combined = comb->FindPointStress(kElasticPierLeft, top, false, unused);
            ASSERT_NE(combined, nullptr);
            double max = 0.0;
            double min = 0.0;
            ASSERT_TRUE(combined->GetMaxAndMinSigmaX(max, min));
            EXPECT_NEAR(max, -8.775e6, kElasticTolerance);
            EXPECT_NEAR(min, -8.775e6, kElasticTolerance);

            // The operation stage's principal-stress combinations of the
            // road code's prestressed members hold every element.
            for (const char* name : {"标准组合", "频遇组合"}) {
                CVnDataIndex mainPath;
                mainPath.SetElementCombMainStressPath(name, 0);
                const auto* principal =
                    dynamic_cast<const VnData::VnStructElasticMainStress*>(file.ReadResult(mainPath, -1));
                ASSERT_NE(principal, nullptr) << name;
                std::vector<unsigned> ids;
                principal->GetElementIDList(ids);
                EXPECT_EQ(ids.size(), 8u) << name;
                // The centroid over the pier is in pure shear: its principal
                // stresses are +|τ| and -|τ|.
                const auto pier = principal->m_mapElement.find(kElasticPierLeft);
                ASSERT_NE(pier, principal->m_mapElement.end()) << name;
                const auto part = pier->second.m_mapRight.find(1);
                ASSERT_NE(part, pier->second.m_mapRight.end()) << name;
                VnData::CMainStress centroid;
                ASSERT_TRUE(part->second.Find("应力点2", centroid)) << name;
                EXPECT_LT(centroid.m_dTensile, -1.0e6) << name;
                EXPECT_NEAR(centroid.m_dTensile, -centroid.m_dCompressive, kElasticTolerance) << name;
            }

            // The envelopes, written after the construction stage, hold its
            // sum and its standard combination: the lowest point of the pier
            // section is its top.
            for (const auto& [combined, comb] : {std::pair<int, const char*>{0, ""}, {1, "标准组合"}}) {
                CVnDataIndex envelopePath;
                envelopePath.SetStageEnvelopStressPath(CVnDataIndex::kElasticStressEffect, combined);
                const auto* envelope =
                    dynamic_cast<const VnData::VnStageEnvelopStress*>(file.ReadResult(envelopePath, -1));
                ASSERT_NE(envelope, nullptr) << comb;
                CString point;
                VnData::VnPointEnvelopStress lowest;
                ASSERT_TRUE(envelope->Find(pier, kElasticPierLeft, comb, false, false, 1, point, lowest)) << comb;
                EXPECT_NEAR(lowest.m_dValue, -8.775e6, kElasticTolerance) << comb;
                EXPECT_EQ(lowest.m_nStage, 1) << comb;
                EXPECT_EQ(point, CString("应力点3")) << comb;
            }
        }
        const std::map<std::string, std::string> rows = ElasticStressRows(ResultFile());
        EXPECT_FALSE(rows.empty());
        if (first.empty()) {
            first = rows;
        } else {
            EXPECT_TRUE(rows == first);
        }
    }
}

// The path text of a block as the results job lists it.
std::string ElasticPathText(const CVnDataIndex& path) { return codepage::GbkToUtf8(path.GetPathString().str()); }

TEST_F(PostProcessElasticStress, TheResultsJobListsAndPrintsTheStressBlocks) {
    PostProcess(2);
    const std::string file = fs::relative(ResultFile(), m_folder.path()).string();
    Vn::LoadCase sum;
    sum.m_strName = "阶段累计";
    sum.m_eStageType = Vn::STAGE_CONSTRUCTION;
    sum.m_nStageNo = 1;
    CVnDataIndex sumPath;
    sumPath.SetSingleStress(sum);
    CVnDataIndex combPath;
    combPath.SetCombStress("标准组合", 1);
    CVnDataIndex mainPath;
    mainPath.SetElementCombMainStressPath("标准组合", 0);
    CVnDataIndex sums;
    sums.SetStageEnvelopStressPath(CVnDataIndex::kElasticStressEffect, 0);
    CVnDataIndex combs;
    combs.SetStageEnvelopStressPath(CVnDataIndex::kElasticStressEffect, 1);
    struct Row {
        const char* what;
        CVnDataIndex path;
        const char* type;
        const char* printed;  // GBK, as narrow literals are; empty: not printed
    };
    // Element 1 ends 7.5 m from the abutment: M = 585 x 7.5 - 52 x 7.5^2 / 2
    // = 2925 kN m, the bottom at -4.3875e6 Pa; over the pier the top is at
    // -8.775e6 Pa.
    const Row rows[] = {
        {"stage sum", sumPath, "VnStructElasticSingleStress", "<σx>-4.387500E+06</σx>"},
        {"combination", combPath, "VnStructElasticCombStress", "MAX=\"-8.77500E+06\" MIN=\"-8.77500E+06\""},
        {"principal stresses", mainPath, "VnStructElasticMainStress", "<主拉应力>"},
        {"envelope of the sums", sums, "VnStageEnvelopStress", "阶段号=\"1\" 应力值=\"-4.38750E+06\""},
        {"envelope of the combinations", combs, "VnStageEnvelopStress", "<Comb Name=\"标准组合\">"},
    };
    const HostRun listed = RunHost(m_folder.path(), {"results", file});
    ASSERT_EQ(listed.status, kDone) << listed.err;
    for (const Row& row : rows) {
        const std::string path = ElasticPathText(row.path);
        EXPECT_NE(listed.out.find(path + "\t" + row.type + "\t"), std::string::npos) << row.what << "\n" << listed.out;
        if (*row.printed == 0) continue;
        const HostRun printed = RunHost(m_folder.path(), {"results", file, path});
        ASSERT_EQ(printed.status, kDone) << row.what << printed.err;
        EXPECT_NE(printed.out.find(codepage::GbkToUtf8(row.printed)), std::string::npos)
            << row.what << "\n" << printed.out.substr(0, 2000);
    }
}

}  // namespace
