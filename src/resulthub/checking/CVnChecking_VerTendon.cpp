#include "resulthub/checking/CVnChecking_VerTendon.h"

#include <algorithm>

#include "modelkeeper/fem/CVNF_Element.h"
#include "modelkeeper/resulthubcenter/vndefine.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/steelcheck/VnStageSectionTendons.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace {

// Computes the elements of the construction stage whose vertical tendons are
// tensioned in it.
void CalcStageElements(CVnResultHub& hub, int stage, VerticalTendonBlocks& increment, VerticalTendonBlocks& total) {
    std::vector<CVNF_Element*> elements;
    hub._GetFemElementList(Vn::STAGE_CONSTRUCTION, static_cast<unsigned>(stage), elements, false);
    const auto* buffered = dynamic_cast<const VnData::VnStageSectionTendons*>(hub.GetBufferVerticalSection());
    for (CVNF_Element* element : elements) {
        if (!CVnResultHub::IsCaculationContinue()) return;
        if (!element) continue;
        const int installed = static_cast<int>(element->GetFirstInstallStageID());
        const VnData::VnElementSectTendon* layout =
            hub.GetVerticalTendonLayout(element->GetFemID(), installed, installed == stage ? buffered : nullptr);
        if (!layout) continue;
        Vn::SectionTendon left, right;
        FindSideSectionTendon(*layout, true, true, left);
        FindSideSectionTendon(*layout, false, true, right);
        if (installed + std::max(left.m_nValue, right.m_nValue) != stage) continue;
        CalcVerticalTendon(stage, const_cast<CVNM_SynModel*>(hub.GetModel()), element, left, right, increment, total);
    }
}

void WriteStageBlocks(CVnResultHub& hub, int stage, const VerticalTendonBlocks& increment,
                      const VerticalTendonBlocks& total) {
    for (const auto& [code, blocks] : {std::pair{1, &increment}, std::pair{0, &total}}) {
        const auto found = blocks->find(stage);
        if (found == blocks->end()) continue;
        CVnDataIndex path;
        path.SetVerticalTendon(stage, code);
        hub.WriteObject(path, &found->second);
    }
}

}  // namespace

int CVnChecking_VerTendon::Run(int stageKind, int stageNumber) {
    if (!m_pHub || !m_pHub->GetModel()) return false;
    int stage = 0;
    if (stageKind == Vn::STAGE_CONSTRUCTION) {
        stage = stageNumber;
        CalcStageElements(*m_pHub, stage, m_mapIncrement, m_mapTotal);
    } else if (stageKind != Vn::STAGE_OPERATION) {
        return false;
    }
    WriteStageBlocks(*m_pHub, stage, m_mapIncrement, m_mapTotal);
    if (stage == 0) {
        m_mapIncrement.clear();
        m_mapTotal.clear();
    }
    return true;
}

bool CVnChecking_VerTendon::IsItemEnabled() const { return m_pHub && m_pHub->IsHaveVerticalTendon(); }
