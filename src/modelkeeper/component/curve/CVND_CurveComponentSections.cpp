// The section instances along a curve component: the installation run and
// the lookups other parts make on the instances.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

#include <tbb/parallel_for.h>

#include "modelkeeper/component/curve/AddUsedSection.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/component/base/IsIdentifierName.h"
#include "modelkeeper/component/curve/SectionRangeSearch.h"
#include "modelkeeper/core/BackgroundRelease.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/model/tables/CVNM_Section.h"
#include "modelkeeper/model/tables/CVNM_SectionTable.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/instance/SectionInstReuse.h"
#include "modelkeeper/section/instance/SectionTemplateCopies.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/section/kinds/CVND_SubSection_VirtualCrossbeam.h"
#include "modelkeeper/section/foldedplate/CVND_SubSection_FoldedPlate.h"
#include "modelkeeper/section/subsection/SubSectionKind.h"
#include "platform/common/CompareTools.h"
#include "platform/common/MapStretches.h"
#include "platform/hostlink/HostLink.h"

namespace {

// Element ends at the same place to within this (millimetres) are one.
constexpr double kCurveComponentSectionsEndTolerance = 0.1;

// A row inside a block, or at a block end that is not the block's own
// place, belongs to the block: its variable is the block's business.
bool IsBlockRow(const VnCompNodeData& row) {
    const bool left = row.m_bInBlockL != 0;
    const bool right = row.m_bInBlockR != 0;
    if (left && right) return true;
    return left != right && !IsEqualEps(row.m_dPos, row.m_dBlockPos);
}

// The distinct (name, id) pairs of the folded plates of the template, in
// order.
std::vector<std::pair<CString, int>> TemplatePlates(const CVND_Section& section) {
    std::vector<std::pair<CString, int>> plates;
    for (const auto& subSection : section.m_vecSubSection) {
        const auto* folded = dynamic_cast<const CVND_SubSection_FoldedPlate*>(subSection.get());
        if (!folded) continue;
        for (const CVND_MasterPlate& plate : folded->m_vecMasterPlate) {
            const std::pair<CString, int> pair(plate.m_strName, plate.id());
            if (std::find(plates.begin(), plates.end(), pair) == plates.end()) plates.push_back(pair);
        }
    }
    return plates;
}

void RenamePlate(CVND_MasterPlate& plate, const std::vector<std::pair<CString, int>>& plates) {
    const std::pair<CString, int>* byName = nullptr;
    const std::pair<CString, int>* byId = nullptr;
    for (const auto& pair : plates) {
        if (pair.first == plate.m_strName) byName = &pair;
        if (pair.second == plate.id()) byId = &pair;
    }
    if (byName) {
        plate.set_id(byName->second);
    } else if (byId) {
        plate.m_strName = byId->first;
    }
}

// A task frees this many of the last installation's instances.
constexpr std::size_t kReleasedInstancesPerTask = 16;

using SectionInstMap = std::map<unsigned, std::unique_ptr<CVND_SectionInst>>;

// Map nodes a task of the taking walks: each node is a cache miss, and a
// few hundred of them outweigh the task's scheduling.
constexpr std::size_t kTakenNodesPerTask = 256;

using TakenInstances = std::vector<std::unique_ptr<CVND_SectionInst>>;

// The instances of the map in id order, taken out of it. A walk along the
// map is a chain of cache misses: the stretches between a few ids are
// walked on several threads at once, each into a list of its own, and the
// lists joined in id order. The tasks read only keys and links and each
// writes only its own stretch's instances.
TakenInstances TakeInstances(SectionInstMap& map) {
    TakenInstances instances;
    instances.reserve(map.size());
    const auto bounds = MapStretches(map, kTakenNodesPerTask);
    if (bounds.empty()) return instances;
    std::vector<TakenInstances> stretches(bounds.size() - 1);
    tbb::parallel_for(std::size_t(0), stretches.size(), [&](std::size_t part) {
        for (auto entry = bounds[part]; entry != bounds[part + 1]; ++entry) {
            if (entry->second) stretches[part].push_back(std::move(entry->second));
        }
    });
    for (TakenInstances& stretch : stretches) {
        std::move(stretch.begin(), stretch.end(), std::back_inserter(instances));
    }
    return instances;
}

// The map, which is left empty, goes to the release: freeing its thousands
// of nodes is work of its own.
void ReleaseMap(SectionInstMap& map, BackgroundRelease& release) {
    std::vector<std::unique_ptr<SectionInstMap>> emptied;
    emptied.push_back(std::make_unique<SectionInstMap>());
    emptied.front()->swap(map);
    release.Release(std::move(emptied), 1);
}

// The components whose sections this thread is installing. A component
// asked for its sections while it installs them (two girders taking blocks
// from each other) answers with what it has so far instead of starting
// over: the asker would ask back without end, and the first installation's
// nodes and elements would be replaced under it.
std::vector<const CVND_CurveComponent*>& InstallingComponents() {
    thread_local std::vector<const CVND_CurveComponent*> installing;
    return installing;
}

bool IsInstalling(const CVND_CurveComponent* component) {
    const auto& installing = InstallingComponents();
    return std::find(installing.begin(), installing.end(), component) != installing.end();
}

class InstallingMark {
public:
    explicit InstallingMark(const CVND_CurveComponent* component) { InstallingComponents().push_back(component); }
    ~InstallingMark() { InstallingComponents().pop_back(); }
    InstallingMark(const InstallingMark&) = delete;
    InstallingMark& operator=(const InstallingMark&) = delete;
};

}  // namespace

void CVND_CurveComponent::Install_Section(const VnModelPreprocessingOptions& options) {
    const InstallingMark mark(this);
    TempInsSection run;
    run.m_dLength = GetLength(COMP_LENGTH_CONTROL_LINE);
    CString badName;
    int badRow = 0;
    for (std::size_t index = 0; index < m_vecCompNodeData.size(); ++index) {
        const VnCompNodeData& row = m_vecCompNodeData[index];
        if (IsBlockRow(row) || row.m_strSectVarName.IsEmpty()) continue;
        if (IsIdentifierName(row.m_strSectVarName)) {
            run.m_mapNodeVariable[row.m_strSectVarName] = row.m_dPos;
        } else {
            badName = row.m_strSectVarName;
            badRow = static_cast<int>(index + 1);
        }
    }
    ResetElementSection();
    const SectionRangeSearchScope rangeSearch(m_vecSectionRange);
    // The new instances are built into the last installation's: nothing
    // refers to those once the links below are reset, and freeing a
    // girder's thousands of instances with their sub-sections while as many
    // are made would be most of what installing it anew costs. Those left
    // over are freed on the other threads while this one goes on.
    BackgroundRelease oldInstances;
    SectionInstMap oldMap;
    oldMap.swap(m_mapCompSection);
    // The links of the old instances would dangle, and their ids would name
    // the new ones.
    for (const auto& element : m_vecCompElement) {
        if (!element) continue;
        element->m_LeftSection = element->m_RightSection = 0;
        element->set_left_section(nullptr);
        element->set_right_section(nullptr);
    }
    for (const auto& node : m_vecCompNode) {
        if (!node) continue;
        node->m_vecCompSection.clear();
        node->set_left_section(nullptr);
        node->set_right_section(nullptr);
    }
    {
        // The steps that instance in parallel share one set of working
        // copies of the templates.
        SectionTemplateCopies templates;
        // Taken out of the map while step 1 finds its templates, which needs
        // no spares.
        SpareSectionInsts spares([&oldMap] { return TakeInstances(oldMap); });
        run.m_pTemplateCopies = &templates;
        run.m_pSpareInstances = &spares;
        Install_SectionStep1(options, run);
        spares.Gather();
        // After step 1, whose short loops would otherwise wait for threads
        // busy freeing it.
        ReleaseMap(oldMap, oldInstances);
        Install_SectionStep2(options, run);
        run.m_pSpareInstances = nullptr;
        oldInstances.Release(spares.TakeRest(), kReleasedInstancesPerTask);
        // No later step instances on the copies: they are freed on the
        // other threads while this one goes on.
        templates.ReleaseTo(oldInstances);
        run.m_pTemplateCopies = nullptr;
    }
    Install_SectionStep3(options, run);
    for (CVND_Section* section : run.m_vecUsedSection) {
        for (const CVND_SectVariable& variable : section->m_VarList) {
            for (const CVND_SectVarValue& value : variable.m_Values) {
                if (badName.IsEmpty() || value.m_strPos != badName) continue;
                vn_print_info(hostlink::kMessageError,
                              "构件[%s]的第%d个节点的名称[%s]不符合变量命名规则, 其在截面[%s]的参数[%s]中被引用",
                              m_strName.GetString(), badRow, badName.GetString(),
                              section->m_Basic.GetName().GetString(), variable.m_strName.GetString());
            }
        }
        section->ClearMapParser();
    }
    if (m_General.m_nExclude == 0) return;
    // The sub-sections' first basic switch marks parts of an excluded member.
    for (const auto& entry : m_mapCompSection) {
        if (!entry.second) continue;
        for (const auto& subSection : entry.second->m_vecSubSection) {
            if (subSection) subSection->m_SubBasic.m_nFirst = 1;
        }
    }
}

void CVND_CurveComponent::ResetElementSection() {
    m_vecSectionRange.clear();
    if (m_pModel) m_vecSectionRange = BuildSectionRanges(m_vecCompNodeData);
}

CVND_Section* CVND_CurveComponent::FindNodePosSection(double& offset, double x, int side, CString& text) const {
    offset = 0;
    CString name;
    if (!FindRangeSection(m_vecSectionRange, x, side, name, text)) {
        const auto row = std::find_if(m_vecCompNodeData.begin(), m_vecCompNodeData.end(),
                                      [](const VnCompNodeData& r) { return r.IsSectPosNode() != 0; });
        if (row != m_vecCompNodeData.end()) {
            const bool left = !row->m_strLeftSection.IsEmpty();
            name = left ? row->m_strLeftSection : row->m_strRightSection;
            text = left ? row->m_strLeftSectPos : row->m_strRightSectPos;
        }
    }
    if (!m_pModel || name.IsEmpty()) return nullptr;
    const CVNM_Section* entry = m_pModel->GetSectionTable().GetSection(name);
    return entry ? entry->GetSectionData() : nullptr;
}

CVND_SectionInst* CVND_CurveComponent::FindSectionInst(CVND_Component* component, double x, int side) const {
    if (component && component != this && !IsInstalling(this)) const_cast<CVND_CurveComponent*>(this)->Install(VnModelPreprocessingOptions());
    for (const auto& element : m_vecCompElement) {
        if (!element) continue;
        const double position = side != 0 ? element->m_dLeftPos : element->m_dRightPos;
        if (!IsEqualEps(position, x, kCurveComponentSectionsEndTolerance)) continue;
        if (CVND_SectionInst* section = GetSectionInst(side != 0 ? element->m_LeftSection : element->m_RightSection))
            return section;
        break;
    }
    for (const auto& element : m_vecCompElement) {
        if (!element) continue;
        CVND_SectionInst* section = nullptr;
        if (IsEqualEps(element->m_dRightPos, x, kCurveComponentSectionsEndTolerance)) {
            section = GetSectionInst(element->m_RightSection);
        } else if (IsEqualEps(element->m_dLeftPos, x, kCurveComponentSectionsEndTolerance)) {
            section = GetSectionInst(element->m_LeftSection);
        }
        if (section) return section;
    }
    return nullptr;
}

CVND_SectionInst* CVND_CurveComponent::GenerateSection(const VnModelPreprocessingOptions& options, double x,
                                                       bool rightEnd) const {
    (void)options;
    CVND_SectionInst* result = nullptr;
    // Distance to x -> (node id, section id); an equal distance replaces.
    std::map<double, std::pair<unsigned, unsigned>> nearest;
    for (const auto& element : m_vecCompElement) {
        if (!element) continue;
        if (IsEqualEps(element->m_dLeftPos, x, kCurveComponentSectionsEndTolerance)) {
            result = GetSectionInst(element->m_LeftSection);
            if (!rightEnd) break;
        }
        nearest[std::abs(element->m_dLeftPos - x)] = {element->m_LeftNode, element->m_LeftSection};
        if (IsEqualEps(element->m_dRightPos, x, kCurveComponentSectionsEndTolerance)) {
            result = GetSectionInst(element->m_RightSection);
            if (rightEnd) break;
        }
        nearest[std::abs(element->m_dRightPos - x)] = {element->m_RightNode, element->m_RightSection};
    }
    if (result || nearest.empty()) return result;
    return GetSectionInst(nearest.begin()->second.second);
}

void CVND_CurveComponent::UpdateSectionPlateNameID() {
    for (const auto& entry : m_mapCompSection) {
        CVND_SectionInst* instance = entry.second.get();
        const CVND_Section* section = instance ? instance->GetSection() : nullptr;
        if (!section) continue;
        const std::vector<std::pair<CString, int>> plates = TemplatePlates(*section);
        for (const auto& subSection : instance->m_vecSubSection) {
            auto* folded = dynamic_cast<CVND_SubSection_FoldedPlate*>(subSection.get());
            if (!folded) continue;
            for (CVND_MasterPlate& plate : folded->m_vecMasterPlate) RenamePlate(plate, plates);
        }
    }
}

int CVND_CurveComponent::IsWholeBuiltinSteelReferPoint() const {
    for (const auto& entry : m_mapCompSection) {
        if (entry.second) return entry.second->IsWholeBuiltinSteelReferPoint() ? 1 : 0;
    }
    return 0;
}

void CVND_CurveComponent::SetVirtualCrossbeamLength(const CVND_CompElement* element, CVND_SectionInst* section) {
    if (!element || !section) return;
    for (const auto& subSection : section->m_vecSubSection) {
        if (auto* crossbeam = SubSectionAs<CVND_SubSection_VirtualCrossbeam>(subSection.get()))
            crossbeam->m_ElementLength.SetValue(element->m_dRightPos - element->m_dLeftPos);
    }
}
