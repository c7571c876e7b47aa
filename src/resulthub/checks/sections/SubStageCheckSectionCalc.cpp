// The pass that builds the check sections of one stage: lattice members,
// tendon anchors, then every element of every component in parallel groups.
#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "modelkeeper/component/lattice/CVND_CFTComponent.h"
#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/fem/model/InstallSectionQueries.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/stage/table/CVNM_ConstructStageTable.h"
#include "modelkeeper/stage/table/TendonEndPointSection.h"
#include "resulthub/checks/items/_CompFemModel.h"
#include "resulthub/checks/items/_FemModel.h"
#include "resulthub/checks/items/_FemModelFilter.h"
#include "resulthub/records/stresses/SubStageStressSection.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/results/file/OrderedBlockWriter.h"
#include "resulthub/checks/tendons/VnStageSectionTendons.h"
#include "resulthub/stress/StressElementSection.h"
#include "resulthub/checks/items/ElementGroups.h"
#include "resulthub/checks/sections/SubStageCheckSection.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace VnData {

namespace {

// The component type code whose components carry tendon anchors.
constexpr int SubStageCheckSectionAnchorCompType = 4;
// A lattice member's tube part is a truss section.
constexpr int SubStageCheckSectionTrussTube = 2;
// The stage's blocks serialized side by side: stress-point sections,
// vertical-tendon layout and the check sections themselves.
constexpr std::size_t kSubStageCheckSectionBlocks = 3;

// The pass's one lock: the duplicate test and every insertion of a group.
std::mutex& SubStageCheckSectionMutex() {
    static std::mutex mutex;
    return mutex;
}

Vn::STAGE_TYPE SubStageCheckSectionStageType(int stage) {
    return stage != 0 ? Vn::STAGE_CONSTRUCTION : Vn::STAGE_OPERATION;
}

// The construction-stage number a stage's tables are read at: the stage
// itself, or the last construction stage for the operation stage.
int SubStageCheckSectionTableStage(const CVNM_SynModel& model, int stage) {
    return stage != 0 ? stage : const_cast<CVNM_SynModel&>(model).GetConsStageTable().size();
}

// Hands a block to the writer for the result file, which keeps it; in its
// turn the block written, or null when refused (and deleted), is set with
// `buffer`.
template <class Block, class SetBuffer>
void SubStageCheckSectionHandOver(OrderedBlockWriter& writer, const CVnDataIndex& path, Block* block,
                                  SetBuffer buffer) {
    writer.Hand(path, block, [block, buffer](bool kept) {
        if (!kept) delete block;
        buffer(kept ? block : nullptr);
    });
}

}  // namespace

void SubStageCheckSection::RecalcInstallSection(const CVnResultHub* hub, int stage, const CVNF_Model* femModel) {
    m_vecInstallSection.clear();
    const CVNM_SynModel* model = hub ? hub->GetModel() : nullptr;
    if (!model) return;
    _FemModel own;
    if (!femModel) {
        if (!hub->VnGetFemModel(SubStageCheckSectionStageType(stage), static_cast<unsigned>(stage), own, true, true)) {
            return;
        }
        femModel = own.m_pFemModel;
    }
    if (!femModel) return;
    Func_GetInstallSectionInfo(*femModel, static_cast<unsigned>(SubStageCheckSectionTableStage(*model, stage)),
                               m_vecInstallSection);
}

void SubStageCheckSection::RecalcTendonGroup(const CVnResultHub* hub, int stage) {
    m_vecGroutedTendon.clear();
    const CVNM_SynModel* model = hub ? hub->GetModel() : nullptr;
    if (!model) return;
    const int last = stage != 0 ? stage - 1 : SubStageCheckSectionTableStage(*model, 0);
    const_cast<CVNM_SynModel*>(model)->GetConsStageTable().GetGroutedTendons(m_vecGroutedTendon, last);
}

bool SubStageCheckSection::SerialCalc(const CVnResultHub* constHub, int stage) {
    if (!constHub) return false;
    OrderedBlockWriter writer(const_cast<CVnResultHub&>(*constHub), kSubStageCheckSectionBlocks);
    const bool calculated = SerialCalc(constHub, stage, writer);
    writer.Finish();
    return calculated;
}

bool SubStageCheckSection::SerialCalc(const CVnResultHub* constHub, int stage, OrderedBlockWriter& writer) {
    const CVNM_SynModel* model = constHub ? constHub->GetModel() : nullptr;
    if (!model) return false;
    // The pass writes its blocks into the hub's result file.
    auto& hub = const_cast<CVnResultHub&>(*constHub);
    auto* editable = const_cast<CVNM_SynModel*>(model);
    _FemModel stageModel;
    std::map<CString, _CompFemModel> components;
    if (hub.VnGetFemModel(SubStageCheckSectionStageType(stage), static_cast<unsigned>(stage), stageModel, false,
                          true)) {
        stageModel.Filter(editable, _FemModelFilter(), components, false);
    }
    RecalcInstallSection(&hub, stage, nullptr);
    RecalcTendonGroup(&hub, stage);
    m_pStressSection = new SubStageStressSection;
    unsigned largest = hub.GetMaxElementID();
    if (stageModel.m_pFemModel) largest = std::max(largest, stageModel.m_pFemModel->GetMaxElementID());
    m_pStressSection->Init(static_cast<int>(largest));
    m_pSectionTendons = new VnStageSectionTendons;

    for (auto& [name, component] : components) {
        if (!CVnResultHub::IsCaculationContinue()) break;
        CalcLattices(hub, stage, name, component);
        CalcTendonAnchors(hub, stage, name, component);
        CalcElements(hub, stage, name, component, stageModel.m_pFemModel);
    }
    // The stress-point sections now belong to the stress block; queries
    // attach them again.
    for (auto& [id, sections] : m_mapElement) {
        for (const auto* side : {sections->m_pLeft.get(), sections->m_pRight.get()}) {
            if (side) side->AttachStressPoint(nullptr);
        }
    }

    CVnDataIndex path;
    if (m_pStressSection->IsValid()) {
        path.SetStressSectionPath(static_cast<unsigned>(stage));
        SubStageCheckSectionHandOver(writer, path, m_pStressSection,
                                     [&hub](SubStageStressSection* kept) { hub.SetBufferStressSection(kept); });
    } else {
        delete m_pStressSection;
    }
    m_pStressSection = nullptr;
    if (!m_pSectionTendons->m_mapElement.empty()) {
        path.SetVerticalTendonLayout(static_cast<unsigned>(stage));
        SubStageCheckSectionHandOver(writer, path, m_pSectionTendons,
                                     [&hub](VnStageSectionTendons* kept) { hub.SetBufferVerticalSection(kept); });
    } else {
        delete m_pSectionTendons;
    }
    m_pSectionTendons = nullptr;
    return true;
}

void SubStageCheckSection::CalcLattices(const CVnResultHub& hub, int stage, const CString& name,
                                        const _CompFemModel& component) {
    const auto* tube = dynamic_cast<const CVND_CFTComponent*>(component.m_pComponent);
    if (!tube) return;
    std::vector<int> ids;
    tube->GetCheckSectionList(ids);
    LatticeCheckSection lattice;
    for (int id : ids) {
        if (!CVnResultHub::IsCaculationContinue()) break;
        CVnCheckSection section;
        // A member whose lattice data cannot be read is left out, so that no
        // check finds it half-built.
        if (!section.From_Lattice(&hub, stage, tube, component.m_pFemModel, id)) continue;
        section.m_SteelTube.m_nTubeType = SubStageCheckSectionTrussTube;
        lattice.m_mapSection[id] = std::move(section);
    }
    m_mapLattice[name] = std::move(lattice);
}

void SubStageCheckSection::CalcTendonAnchors(const CVnResultHub& hub, int stage, const CString& name,
                                             const _CompFemModel& component) {
    // The filter kept the type code of the check type that let it through.
    if (component.m_nGJType != SubStageCheckSectionAnchorCompType || !component.m_pFemModel) return;
    auto* model = const_cast<CVNM_SynModel*>(hub.GetModel());
    std::map<int, TendonEndPointSection> anchors;
    model->GetConsStageTable().GetTendonAnchorSection(*component.m_pFemModel,
                                                      SubStageCheckSectionTableStage(*model, stage), name, anchors);
    for (const auto& [tendon, endPoint] : anchors) {
        auto sections = std::make_unique<ElementCheckSection>();
        if (!sections->CalcFromTendonEndPoint(stage, endPoint, &hub, this)) continue;
        m_mapTendonAnchor.try_emplace(static_cast<unsigned>(tendon), std::move(sections));
    }
}

void SubStageCheckSection::CalcElements(const CVnResultHub& hub, int stage, const CString& name,
                                        const _CompFemModel& component, CVNF_Model* femModel) {
    RunElementGroups(
        const_cast<CVnResultHub&>(hub), component.m_vecElement, hub.GetTestConfigure().GetParallelNum(),
        [&](int group) {
            CString title;
            title.Format("截面准备(%s),第%d分组", name.GetString(), group);
            return title;
        },
        [&](const CVNF_Element* element) {
            if (element) CalcElement(hub, stage, *element, femModel);
        });
}

void SubStageCheckSection::CalcElement(const CVnResultHub& hub, int stage, const CVNF_Element& element,
                                       CVNF_Model* femModel) {
    const unsigned id = element.GetFemID();
    {
        const std::lock_guard<std::mutex> lock(SubStageCheckSectionMutex());
        if (m_mapElement.contains(id)) {
            VnTraceEx("vnelementchecksection", __LINE__, "单元号ID=%d重复", static_cast<int>(id));
            return;
        }
    }
    auto sections = std::make_unique<ElementCheckSection>();
    sections->m_pFemModel = femModel;
    auto points = std::make_unique<StressElementSection>();
    sections->Calc(stage, &element, &hub, *this, points.get());

    const std::lock_guard<std::mutex> lock(SubStageCheckSectionMutex());
    if (m_pStressSection->SetAt(static_cast<int>(id), points.get())) {
        points.release();
    } else {
        VnTraceEx("vnelementchecksection", __LINE__, "单元号ID=%d重复", static_cast<int>(id));
        // The sections must not keep the points about to be deleted.
        for (const auto* side : {sections->m_pLeft.get(), sections->m_pRight.get()}) {
            if (side) side->AttachStressPoint(nullptr);
        }
    }
    VnElementSectTendon layout;
    if (FillElementSectTendon(layout, *sections)) m_pSectionTendons->m_mapElement.try_emplace(id, layout);
    AddSection(id, sections.release());
}

}  // namespace VnData
