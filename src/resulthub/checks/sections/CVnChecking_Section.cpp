#include "resulthub/checks/sections/CVnChecking_Section.h"

#include "modelkeeper/cases/ResultHubCalcFlag.h"
#include "modelkeeper/cases/vndefine.h"
#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/results/file/CVnResultFile.h"
#include "resulthub/results/file/OrderedBlockWriter.h"
#include "resulthub/checks/sections/SubStageCheckSection.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace {

// Stress-point sections, vertical-tendon layout, check sections.
constexpr std::size_t kCheckSectionStageBlocks = 3;

}  // namespace

// One stage: its tendon stresses are read first, since the check sections
// take their prestress from them; the block of the stage's check sections
// goes to the result file and stays the stage's buffer.
int CVnChecking_Section::Run(int stageKind, int stageNumber) {
    if (!m_pHub) return false;
    // All bits set (-1) admits every stage.
    const int filter = static_cast<int>(m_pHub->m_CalcFlag.m_uStageFilter);
    const bool construction =
        stageKind == Vn::STAGE_CONSTRUCTION && stageNumber > 0 && (filter == -1 || filter == stageNumber);
    const bool operation = stageKind == Vn::STAGE_OPERATION && (filter == -1 || filter == 0);
    if (!construction && !operation) return false;
    const int stage = construction ? stageNumber : 0;
    CVnDataIndex tendons;
    tendons.SetTendonEleStressPath(static_cast<unsigned>(stage), 0);
    m_pHub->SetBufferTendonStageRst(m_pHub->GetResultFile()->ReadResult(tendons, -1));
    // The stage's three blocks are serialized side by side, then stored in
    // the order they were made.
    OrderedBlockWriter writer(*m_pHub, kCheckSectionStageBlocks);
    auto* block = new VnData::SubStageCheckSection;
    if (!block->SerialCalc(m_pHub, stage, writer)) {
        writer.Finish();
        delete block;
        return false;
    }
    const bool plates = block->IsHavePlateSection();
    CVnDataIndex path;
    path.SetCheckSectionPath(static_cast<unsigned>(stage));
    CVnResultHub* hub = m_pHub;
    writer.Hand(path, block, [hub, block](bool kept) {
        if (!kept) delete block;
        hub->SetBufferSection(kept ? block : nullptr);
    });
    writer.Finish();
    m_pHub->AddHavePlateSection(plates);
    if (!m_bCombinationInfoSet) {
        m_pHub->SetCombinationInfo();
        m_bCombinationInfoSet = true;
    }
    m_pHub->SetCompMat(construction ? Vn::STAGE_CONSTRUCTION : Vn::STAGE_OPERATION, stage);
    return true;
}
