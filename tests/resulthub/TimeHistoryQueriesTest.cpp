// The reader's time-history, spectrum, modal and buckling queries over
// blocks that the stand-in solver's writer stores: histories up to the first
// missing step, each step in a temporary phase of its own nested in the
// caller's, the "_0" form of a case name, and the mode counts.
#include <gtest/gtest.h>

#include <algorithm>

#include "host/solver/SolverResultWriter.h"
#include "resulthub/mechanicsresult/CMechanicsResult.h"
#include "resulthub/records/BuckEffect.h"
#include "resulthub/records/ModalEffect.h"
#include "resulthub/records/StageEffect.h"
#include "resulthub/results/CVnDataIndex.h"
#include "resulthub/results/CVnFileVersion.h"
#include "resulthub/results/DispPair.h"
#include "resulthub/results/Displace.h"
#include "resulthub/results/Force.h"
#include "resulthub/results/ForcePair.h"
#include "support/TempFolder.h"

namespace {

class Reader : public CMechanicsResult {};

constexpr unsigned kElement = 7;
constexpr unsigned kSupport = 1;
constexpr unsigned kQuakeStage = 1;

// Element 7 with the axial force n at both ends and the displacement Dx of
// 0.001 n at the left end, and support 1 with the reaction Fz = n.
solver::LoadCaseResult StepResult(double n) {
    solver::LoadCaseResult result;
    solver::ElementResult element;
    element.element = static_cast<int>(kElement);
    element.left.force[0] = n;
    element.right.force[0] = n;
    element.left.displacement[0] = 0.001 * n;
    result.elements.push_back(element);
    solver::SupportResult support;
    support.node = static_cast<int>(kSupport);
    support.force[2] = n;
    result.supports.push_back(support);
    return result;
}

class TimeHistoryQueries : public ::testing::Test {
protected:
    void SetUp() override {
        const CString name((m_folder / "dynamic.vn").string());
        {
            solver::SolverResultWriter writer(name);
            ASSERT_TRUE(writer.IsOpen());
            for (int tick = 1; tick <= 200; ++tick) {
                ASSERT_TRUE(writer.WriteTimeStep(kQuakeStage, "G", tick, Step(tick)));
                // Case "Gap" lacks step 57.
                if (tick != 57 && tick <= 60) ASSERT_TRUE(writer.WriteTimeStep(kQuakeStage, "Gap", tick, Step(tick)));
            }
            // Case "W" is stored under "W_0" only.
            for (int tick = 1; tick <= 3; ++tick) ASSERT_TRUE(writer.WriteTimeStep(kQuakeStage, "W_0", tick, Step(tick)));
            ASSERT_TRUE(writer.WriteSpectrum(kQuakeStage, 0, 3, Step(30)));
            ASSERT_TRUE(writer.WriteSpectrum(kQuakeStage, 2, 0, Step(20)));
            for (int mode : {1, 2, 3, 4, 5, 7}) {
                ASSERT_TRUE(writer.WriteMode(kQuakeStage, mode,
                                             solver::SolverResultWriter::MakeModalEffect(StepResult(mode), 2.0, {})));
            }
            for (int mode : {1, 2}) {
                ASSERT_TRUE(writer.WriteBucklingMode(
                    0, mode, solver::SolverResultWriter::MakeBuckEffect(StepResult(mode), 4.5 * mode)));
            }
            writer.Close();
        }
        ASSERT_TRUE(m_reader.OpenFileEx(name, CVnDataFile::modeQuery));
    }

    static VnData::StageEffect Step(double n) { return solver::SolverResultWriter::MakeStageEffect(StepResult(n)); }

    const CVnResultFile& File() const { return *m_reader.GetResultFile(); }

    // Whether the file still holds a block read at the path.
    bool IsBuffered(const CVnDataIndex& path) const {
        std::vector<CString> names;
        File().GetBufferList(names);
        return std::find(names.begin(), names.end(), path.GetPathString()) != names.end();
    }

    TempFolder m_folder;
    Reader m_reader;
};

TEST_F(TimeHistoryQueries, AHistoryRunsUpToTheFirstMissingStepAndEndsEveryPhaseItStarts) {
    std::vector<VnData::Force> forces;
    ASSERT_TRUE(m_reader.GetElementTimeForces(kElement, true, kQuakeStage, "G", forces));
    ASSERT_EQ(forces.size(), 200u);
    EXPECT_EQ(forces.front()[0], 1.0);
    EXPECT_EQ(forces.back()[0], 200.0);
    EXPECT_EQ(File().GetTempBufferDepth(), 0);
    // No step is kept once the history is read.
    std::vector<CString> buffered;
    File().GetBufferList(buffered);
    EXPECT_TRUE(buffered.empty());

    std::vector<VnData::Force> gap;
    ASSERT_TRUE(m_reader.GetElementTimeForces(kElement, false, kQuakeStage, "Gap", gap));
    EXPECT_EQ(gap.size(), 56u);
    EXPECT_EQ(gap.back()[0], 56.0);
    std::vector<VnData::Force> reactions;
    ASSERT_TRUE(m_reader.GetSupportTimeForce(kSupport, kQuakeStage, "Gap", reactions));
    EXPECT_EQ(reactions.size(), 56u);
    EXPECT_EQ(File().GetTempBufferDepth(), 0);

    std::vector<VnData::Force> none{VnData::Force()};
    EXPECT_FALSE(m_reader.GetElementTimeForces(kElement, true, kQuakeStage, "Missing", none));
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(File().GetTempBufferDepth(), 0);
}

// Inside a construction stage's phase a history or a mode count ends only
// its own phases: what the stage read stays held for the post-processor's
// buffers.
TEST_F(TimeHistoryQueries, InsideAnOuterPhaseTheOuterBlocksStayHeld) {
    CVnResultFile& file = *m_reader.GetResultFile();
    file.TempBufferStart();
    CVnDataIndex outer;
    outer.SetTimeHistoryPath("G", 1, kQuakeStage);
    const CVnDataBlock* held = file.ReadResult(outer, -1);
    ASSERT_NE(held, nullptr);

    std::vector<VnData::Force> forces;
    ASSERT_TRUE(m_reader.GetElementTimeForces(kElement, true, kQuakeStage, "G", forces));
    std::vector<VnData::Displace> displaces;
    ASSERT_TRUE(m_reader.GetElementTimeDisplaces(kElement, true, kQuakeStage, "Gap", displaces));
    EXPECT_EQ(m_reader.GetModalNum(kQuakeStage, false), 5);
    EXPECT_EQ(file.GetTempBufferDepth(), 1);
    EXPECT_TRUE(IsBuffered(outer));
    EXPECT_EQ(file.ReadResult(outer, -1), held);

    file.TempBufferEnd();
    EXPECT_EQ(file.GetTempBufferDepth(), 0);
    EXPECT_FALSE(IsBuffered(outer));
}

TEST_F(TimeHistoryQueries, ACaseStoredUnderItsNameWithUnderscoreZeroIsFound) {
    VnData::Displace displace;
    ASSERT_TRUE(m_reader.GetElementTimeDisplace(kElement, true, kQuakeStage, "W", 2, displace));
    EXPECT_DOUBLE_EQ(displace[0], 0.002);
    std::vector<VnData::Displace> history;
    ASSERT_TRUE(m_reader.GetElementTimeDisplaces(kElement, true, kQuakeStage, "W", history));
    EXPECT_EQ(history.size(), 3u);
    // Forces know no such second name.
    VnData::Force force;
    EXPECT_FALSE(m_reader.GetElementTimeForce(kElement, true, kQuakeStage, "W", 2, force));
}

TEST_F(TimeHistoryQueries, AStepAnswersForAnElementOrSupportItLacksWithZeros) {
    VnData::Force force;
    force[0] = 9.0;
    EXPECT_TRUE(m_reader.GetElementTimeForce(99, true, kQuakeStage, "G", 5, force));
    EXPECT_EQ(force[0], 0.0);
    VnData::Force reaction;
    ASSERT_TRUE(m_reader.GetSupportTimeForce(kSupport, kQuakeStage, "G", 5, reaction));
    EXPECT_EQ(reaction[2], 5.0);
    EXPECT_FALSE(m_reader.GetSupportTimeForce(kSupport, kQuakeStage, "G", 201, reaction));
}

TEST_F(TimeHistoryQueries, SpectrumDirectionTwoHasNoCaseNumber) {
    VnData::Force force;
    ASSERT_TRUE(m_reader.GetElementSpectrumForce(kElement, true, kQuakeStage, 3, 0, force));
    EXPECT_EQ(force[0], 30.0);
    // Whatever case is asked, direction 2 reads its one block.
    ASSERT_TRUE(m_reader.GetElementSpectrumForce(kElement, false, kQuakeStage, 8, 2, force));
    EXPECT_EQ(force[0], 20.0);
    VnData::Displace displace;
    ASSERT_TRUE(m_reader.GetElementSpectrumDisplace(kElement, true, kQuakeStage, 8, 2, displace));
    EXPECT_DOUBLE_EQ(displace[0], 0.02);
    EXPECT_FALSE(m_reader.GetElementSpectrumForce(99, true, kQuakeStage, 3, 0, force));
    EXPECT_FALSE(m_reader.GetElementSpectrumForce(kElement, true, kQuakeStage, 4, 0, force));
}

TEST_F(TimeHistoryQueries, ModesAreCountedUpToTheFirstMissingOne) {
    EXPECT_EQ(m_reader.GetModalNum(kQuakeStage, false), 5);
    EXPECT_EQ(m_reader.GetModalNum(0, true), 2);
    EXPECT_EQ(m_reader.GetModalNum(0, false), 0);
    EXPECT_EQ(File().GetTempBufferDepth(), 0);

    VnData::DispPair shape;
    ASSERT_TRUE(m_reader.GetElementModalDisplace(kElement, kQuakeStage, 3, shape));
    EXPECT_DOUBLE_EQ(shape.first[0], 0.003);
    EXPECT_FALSE(m_reader.GetElementModalDisplace(kElement, kQuakeStage, 6, shape));
}

TEST_F(TimeHistoryQueries, BucklingModesOfTheOperationStage) {
    CVnDataIndex path;
    path.SetBucklingPath(1, 0);
    EXPECT_EQ(path.GetPathString(), "\\运营\\0\\屈曲分析\\1");
    double factor = 0.0;
    ASSERT_TRUE(m_reader.GetBucklingFactor(0, 2, factor));
    EXPECT_EQ(factor, 9.0);
    EXPECT_FALSE(m_reader.GetBucklingFactor(0, 3, factor));
    EXPECT_EQ(factor, 9.0);
    VnData::ForcePair forces;
    ASSERT_TRUE(m_reader.GetElementBucklingForce(kElement, 0, 1, forces));
    EXPECT_EQ(forces.second[0], 1.0);
    VnData::DispPair shape;
    ASSERT_TRUE(m_reader.GetElementBucklingDisplace(kElement, 0, 2, shape));
    EXPECT_DOUBLE_EQ(shape.first[0], 0.002);
    VnData::Force support;
    EXPECT_FALSE(m_reader.GetSupportBucklingForce(kSupport, 0, 1, support));
}

}  // namespace
