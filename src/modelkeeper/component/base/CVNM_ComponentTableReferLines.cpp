// The chain-wide answers of the component table: feature stations,
// reference lines in plan, elevation and cross-section, per-node lines,
// belly-bar web lines and master plates, each from the answers of the
// chain's components placed end to end.
#include <algorithm>

#include "modelkeeper/component/general/CVND_BellyBar.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/core/PlaneGeometryTools.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/foldedplate/CVND_SubSection_FoldedPlate.h"
#include "platform/shapes/CVnRect2D.h"

namespace {

using NodeTest = int (CVND_CompNode::*)() const;

// The stations of the chain's nodes that pass the test.
void ChainStations(const std::vector<CVNM_Component*>& chain, NodeTest test, std::vector<double>& out,
                   double& total) {
    out.clear();
    total = 0.0;
    for (const CVNM_Component* entry : chain) {
        const CVND_Component* design = entry->GetComponent();
        for (const auto& node : design->m_vecCompNode) {
            if (node && ((*node).*test)()) out.push_back(total + node->m_xStart);
        }
        total += design->GetRealLength();
    }
}

// With every switch off a component reinstalls only when marked modified.
void InstallAsItStands(CVND_Component& design) { design.Install(VnModelPreprocessingOptions()); }

// The line as a curve through its points; the description of the line as
// far as the caller takes it over.
ReferLine LineOf(const ReferVecPoint& points, bool merge) {
    ReferLine line;
    SetCurvePoints(line, points.m_vecPoint, merge);
    line.m_nType = points.m_nType;
    line.m_dValue = points.m_dValue;
    line.m_strText1 = points.m_strStage1;
    line.m_strText2 = points.m_strStage2;
    return line;
}

}  // namespace

void CVNM_ComponentTable::GetFeaturePos(const std::vector<CString>& names, std::vector<double>& out) const {
    std::vector<CVNM_Component*> chain;
    GetComponentList(chain, names);
    double total = 0.0;
    ChainStations(chain, &CVND_CompNode::IsValidFeatureName, out, total);
}

void CVNM_ComponentTable::GetKZPos(const std::vector<CString>& names, std::vector<double>& out) const {
    std::vector<CVNM_Component*> chain;
    GetComponentList(chain, names);
    double total = 0.0;
    ChainStations(chain, &CVND_CompNode::IsKZ, out, total);
    if (out.empty()) out.push_back(total / 2.0);
}

void CVNM_ComponentTable::GetSGFPos(const std::vector<CString>& names, std::vector<double>& out) const {
    std::vector<CVNM_Component*> chain;
    GetComponentList(chain, names);
    double total = 0.0;
    ChainStations(chain, &CVND_CompNode::IsSGF, out, total);
}

void CVNM_ComponentTable::GetZZPos(const std::vector<CString>& names, std::vector<double>& out) const {
    std::vector<CVNM_Component*> chain;
    GetComponentList(chain, names);
    double total = 0.0;
    ChainStations(chain, &CVND_CompNode::IsZZ, out, total);
}

void CVNM_ComponentTable::GetTendonReferLine(const std::vector<CVNM_Component*>& entries,
                                             std::map<CString, ReferVecPoint>& out, int mode) const {
    out.clear();
    double offset = 0.0;
    for (const CVNM_Component* entry : entries) {
        const CVND_Component* design = entry ? entry->GetComponent() : nullptr;
        if (!design) continue;
        std::map<CString, ReferVecPoint> lines;
        design->GetTendonReferLine(lines, mode);
        for (const auto& [name, line] : lines) {
            ReferVecPoint& chained = out[name];
            for (const CDblPoint& point : line.m_vecPoint) chained.m_vecPoint.emplace_back(offset + point.x, point.y);
            chained.m_nType = line.m_nType;
            chained.m_dValue = line.m_dValue;
        }
        offset += design->GetRealLength();
    }
}

void CVNM_ComponentTable::GetPlanOrElevationLines(const std::vector<CString>& names, std::map<CString, ReferLine>& out,
                                                  int mode, bool elevation) const {
    out.clear();
    std::vector<CVNM_Component*> chain;
    GetComponentList(chain, names);
    std::map<CString, ReferVecPoint> merged;
    double offset = 0.0;
    for (std::size_t k = 0; k < chain.size(); ++k) {
        CVND_Component* design = chain[k]->GetComponent();
        InstallAsItStands(*design);
        std::map<CString, ReferVecPoint> lines;
        if (elevation)
            design->GetTendonReferLine_LM(lines, mode);
        else
            design->GetTendonReferLine_PM(lines, mode);
        for (const auto& [name, line] : lines) {
            if (name == "L" && merged.count("L")) continue;
            if (name == "R") {
                ReferVecPoint shifted = line;
                for (CDblPoint& point : shifted.m_vecPoint) point.x += offset;
                merged["R"] = shifted;
                continue;
            }
            CString key = name;
            if (k > 0) key.Format("%s.%s", chain[k]->GetName().GetString(), name.GetString());
            ReferVecPoint& chained = merged[key];
            for (const CDblPoint& point : line.m_vecPoint) chained.m_vecPoint.emplace_back(offset + point.x, point.y);
            chained.m_nType = line.m_nType;
            chained.m_strStage1 = line.m_strStage1;
            chained.m_strStage2 = line.m_strStage2;
        }
        offset += design->GetRealLength();
    }
    if (mode == 0) {
        std::map<CString, ReferVecPoint> chainLines;
        GetTendonReferLine(chain, chainLines, elevation ? 1 : 0);
        for (const auto& [name, line] : chainLines) merged[name] = line;
    }
    for (const auto& [name, points] : merged) {
        ReferLine line = LineOf(points, elevation);
        if (!line.IsEmpty()) out[name] = std::move(line);
    }
}

void CVNM_ComponentTable::GetTendonReferLine_PW(const std::vector<CString>& names, std::map<CString, ReferLine>& out,
                                                int mode) const {
    GetPlanOrElevationLines(names, out, mode, false);
}

void CVNM_ComponentTable::GetTendonReferLine_SW(const std::vector<CString>& names, std::map<CString, ReferLine>& out,
                                                int mode) const {
    GetPlanOrElevationLines(names, out, mode, true);
}

void CVNM_ComponentTable::GetTendonReferLine_DM(const std::vector<CString>& names, double station,
                                                std::map<CString, ReferLine>& out, int mode,
                                                std::map<CString, CString>* extra) const {
    out.clear();
    if (extra) extra->clear();
    const CVNM_Component* found = GetComponent(names, station);
    if (!found) return;
    // The component answers for its own stations: the chain station less
    // the real lengths of the components before it.
    std::vector<CVNM_Component*> chain;
    GetComponentList(chain, names);
    double offset = 0.0;
    for (const CVNM_Component* entry : chain) {
        if (entry == found) break;
        offset += entry->GetComponent()->GetRealLength();
    }
    CVND_Component* design = found->GetComponent();
    InstallAsItStands(*design);
    std::map<CString, ReferVecPoint> lines;
    design->GetTendonReferLine_DM(station - offset, lines, mode, extra);
    for (const auto& [name, points] : lines) {
        ReferLine line = LineOf(points, true);
        if (line.IsEmpty()) continue;
        line.m_ptRefer = points.m_ptRefer;
        line.m_nFlag = points.m_nDirection;
        line.m_bMark = points.m_bSteel;
        out[name] = std::move(line);
    }
}

void CVNM_ComponentTable::GetTendonReferLine_Ele(const std::vector<CString>& names,
                                                 std::vector<std::pair<ReferLine, CString>>& out) const {
    out.clear();
    std::vector<CVNM_Component*> chain;
    GetComponentList(chain, names);
    for (const CVNM_Component* entry : chain) {
        for (const auto& node : entry->GetComponent()->m_vecCompNode) {
            const CVND_SectionInst* section = node ? node->GetSectionInst(0) : nullptr;
            if (!section) continue;
            ReferLine line;
            CVnRect2D box;
            if (section->GetRect2D(box))
                SetCurvePoints(line, {CDblPoint(node->m_xStart, box.GetMinY()), CDblPoint(node->m_xStart, box.GetMaxY())},
                               false);
            out.emplace_back(std::move(line), section->m_Basic.GetName());
        }
    }
}

void CVNM_ComponentTable::GetBllyBarReferLine_SW(const CString& name,
                                                 std::map<CString, std::map<CString, ReferLine>>& out, int mode) const {
    out.clear();
    const CVNM_Component* entry = GetComponent(name, 0);
    auto* bar = entry ? dynamic_cast<CVND_BellyBar*>(entry->GetComponent()) : nullptr;
    if (!bar) return;
    InstallAsItStands(*bar);
    for (const auto& [subName, sub] : bar->GetSubcomponents()) {
        std::map<CString, ReferVecPoint> lines;
        sub->GetTendonReferLine_LM(lines, mode);
        std::map<CString, ReferLine> curves;
        for (const auto& [lineName, points] : lines) {
            ReferLine line = LineOf(points, true);
            if (!line.IsEmpty()) curves[lineName] = std::move(line);
        }
        if (!curves.empty()) out[subName] = std::move(curves);
    }
}

std::vector<CString> CVNM_ComponentTable::GetTemplateList(const std::vector<CString>& names,
                                                          const CString& section) const {
    std::vector<CString> plates;
    std::vector<CVNM_Component*> chain;
    GetComponentList(chain, names);
    for (const CVNM_Component* entry : chain) {
        std::map<CString, std::vector<CString>> bySection;
        entry->GetComponent()->GetSteelSectionPlateNames(bySection);
        const auto found = bySection.find(section);
        if (found == bySection.end()) continue;
        for (const CString& plate : found->second) {
            if (std::find(plates.begin(), plates.end(), plate) == plates.end()) plates.push_back(plate);
        }
    }
    return plates;
}

std::vector<CQVCurve> CVNM_ComponentTable::GetTemplateShapeList(const std::vector<CString>& names,
                                                                const CString& section) const {
    std::vector<CQVCurve> shapes;
    std::vector<CVNM_Component*> chain;
    GetComponentList(chain, names);
    const CVND_SectionInst* chosen = nullptr;
    for (const CVNM_Component* entry : chain) {
        if (std::find(names.begin(), names.end(), entry->GetName()) == names.end()) continue;
        for (const auto& [id, instance] : entry->GetComponent()->m_mapCompSection) {
            if (instance && instance->m_Basic.GetName() == section) {
                chosen = instance.get();
                break;
            }
        }
    }
    if (!chosen) return shapes;
    for (const auto& subSection : chosen->m_vecSubSection) {
        const auto* folded = dynamic_cast<const CVND_SubSection_FoldedPlate*>(subSection.get());
        if (!folded) continue;
        for (const CVND_MasterPlate& plate : folded->m_vecMasterPlate) {
            CQVCurve curve;
            plate.GetPolyLine(curve);
            curve.SetName(plate.m_strName);
            shapes.push_back(std::move(curve));
        }
    }
    return shapes;
}
