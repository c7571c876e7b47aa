#include "resulthub/checking/CVnChecking_Section.h"

#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/results/file/CVnResultFile.h"
#include "resulthub/vnchecksection/SubStageCheckSection.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

// One stage: its tendon stresses are read first, since the check sections
// take their prestress from them; the block of the stage's check sections
// goes to the result file and stays the stage's buffer.
int CVnChecking_Section::Run(int stageKind, int stageNumber) {
    (void)stageKind;
    if (!m_pHub || stageNumber < 0) return false;
    CVnDataIndex tendons;
    tendons.SetTendonEleStressPath(static_cast<unsigned>(stageNumber), 0);
    m_pHub->SetBufferTendonStageRst(m_pHub->GetResultFile()->ReadResult(tendons, -1));
    auto* block = new VnData::SubStageCheckSection;
    if (!block->SerialCalc(m_pHub, stageNumber)) {
        delete block;
        return false;
    }
    const bool plates = block->IsHavePlateSection();
    CVnDataIndex path;
    path.SetCheckSectionPath(static_cast<unsigned>(stageNumber));
    if (m_pHub->WritePointer(path, block, -1) == 0) {
        delete block;
        m_pHub->SetBufferSection(nullptr);
    } else {
        m_pHub->SetBufferSection(block);
    }
    m_pHub->AddHavePlateSection(plates);
    return true;
}
