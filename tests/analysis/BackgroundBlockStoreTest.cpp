// Blocks handed to the background store reach the file in the order handed
// over, whatever waits on the file's commits, and a block the file refuses
// stops the store: its wait fails, and so does the writer's finish.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/BackgroundBlockStore.h"
#include "analysis/SolverResultWriter.h"
#include "analysis/SolverTestResults.h"
#include "resulthub/results/effects/StgBasicRst.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/results/file/CVnResultFile.h"
#include "resulthub/results/forces/ForcePair.h"
#include "support/TempFolder.h"

namespace {

CVnDataIndex BackgroundStorePath(const std::string& name) {
    CVnDataIndex path;
    solver::SolverResultWriter::LoadCasePath(name, 0, path);
    return path;
}

CVnDataFile::EncodedBlock BackgroundStoreBlock(const std::string& name, double n) {
    CVnDataFile::EncodedBlock encoded;
    const VnData::StgBasicRst block = solver::SolverResultWriter::MakeStageResults(SolverTestAxialResult(name, n));
    EXPECT_TRUE(CVnDataFile::Encode(BackgroundStorePath(name), block, encoded));
    return encoded;
}

// N at the left end of element 3 in the case's block, NaN when absent.
double BackgroundStoreAxial(CVnResultFile& file, const std::string& name) {
    const auto* block = dynamic_cast<const VnData::StgBasicRst*>(file.ReadResult(BackgroundStorePath(name), -1));
    if (!block || block->m_mapElements.count(3) == 0) return std::nan("");
    VnData::ForcePair forces;
    block->m_mapElements.at(3).GetForce(forces);
    return forces.first[0];
}

// A bound below one block: every hand-over waits for the block before it,
// so the thread that stores and the one that hands over take turns on
// every block. Case "c0" is written first and last: the last one wins only
// when the blocks are stored in the order handed over.
TEST(BackgroundBlockStore, BlocksReachTheFileInTheOrderHandedOver) {
    TempFolder folder;
    const CString name((folder / "store.vn").string().c_str());
    {
        CVnResultFile file;
        ASSERT_EQ(file.OpenEx(name, CVnDataFile::modeCalculate, CVnFileVersion::nVersion, CVnDataFile::flagCreate), 1);
        solver::BackgroundBlockStore store(file, 1);
        for (int i = 0; i < 40; ++i) ASSERT_TRUE(store.Store(BackgroundStoreBlock("c" + std::to_string(i), i)));
        ASSERT_TRUE(store.Store(BackgroundStoreBlock("c0", 100.0)));
        ASSERT_TRUE(store.Wait());
    }
    CVnResultFile file;
    ASSERT_EQ(file.OpenEx(name, CVnDataFile::modeQuery, CVnFileVersion::nVersion), 1);
    EXPECT_EQ(BackgroundStoreAxial(file, "c0"), 100.0);
    for (int i = 1; i < 40; ++i) EXPECT_EQ(BackgroundStoreAxial(file, "c" + std::to_string(i)), i) << i;
}

// A file that refuses the first block: the wait says so, and every later
// hand-over is refused at once.
TEST(BackgroundBlockStore, ARefusedBlockStopsTheStore) {
    CVnResultFile closed;
    solver::BackgroundBlockStore store(closed, 1u << 20);
    ASSERT_TRUE(store.Store(BackgroundStoreBlock("c1", 1.0)));
    EXPECT_FALSE(store.Wait());
    EXPECT_FALSE(store.Store(BackgroundStoreBlock("c2", 2.0)));
    EXPECT_FALSE(store.Wait());
}

}  // namespace
