#include "resulthub/checking/CVnChecking_Cable.h"

#include <memory>

#include "modelkeeper/resulthubcenter/vndefine.h"
#include "resulthub/checking/CableAssistCalc.h"
#include "resulthub/records/DataBlock.h"
#include "resulthub/results/CVnDataIndex.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

int CVnChecking_Cable::Run(int stageKind, int stageNumber) {
    if (!m_pHub) return false;
    int stage = 0;
    if (stageKind == Vn::STAGE_CONSTRUCTION)
        stage = stageNumber;
    else if (stageKind != Vn::STAGE_OPERATION)
        return false;
    const std::unique_ptr<DataBlock> results = CalcCableAssistResults(m_pHub, stage);
    if (!results) return false;
    CVnDataIndex path;
    path.SetCableAssist(stage);
    m_pHub->WriteObject(path, results.get());
    return true;
}
