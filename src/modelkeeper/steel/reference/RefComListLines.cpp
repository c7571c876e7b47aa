// Rebuilding the reference lines of the applied components from the model:
// the elevation, plan and section planes, the element section lines with
// their sections' template lines, and the member lines of belly bars.
#include <algorithm>
#include <set>

#include "modelkeeper/component/general/CVND_BellyBar.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/steel/base/CurveLineTools.h"
#include "modelkeeper/steel/reference/RefComList.h"
#include "platform/arcs/CQVCurveServices.h"
#include "platform/common/CompareTools.h"

namespace {

using ReferLines = std::map<CString, ReferLine>;

// The component's across lines of the elevation and its edges, under the
// names the reinforcement stores them by.
void RenameCode(ReferLines& lines, const char* code, const char* name) {
    const auto found = lines.find(code);
    if (found == lines.end()) return;
    ReferLine line = std::move(found->second);
    lines.erase(found);
    lines.emplace(name, std::move(line));
}

void RenameEnds(ReferLines& lines) {
    RenameCode(lines, "L", "左端线");
    RenameCode(lines, "R", "右端线");
}

void RenameEdges(ReferLines& lines) {
    RenameCode(lines, "LHT", "顶缘线");
    RenameCode(lines, "LHB", "底缘线");
}

int KindOf(const CString& code, int supplied) {
    if (code == "顶缘线" || code == "PHT") return kLineTopEdge;
    if (code == "底缘线" || code == "PHB") return kLineBottomEdge;
    return supplied;
}

void ConvertLines(const ReferLines& lines, int direction, ConstructionLineMap& out) {
    for (const auto& [code, refer] : lines) {
        CConstructionLine line;
        line.m_strName = code;
        line.m_Curve = static_cast<const CQVCurve&>(refer);
        line.m_ptBase = refer.m_ptRefer;
        line.m_nKind = KindOf(code, refer.m_nType);
        if (line.m_nKind == kLineWithSide) {
            line.m_mapAttribute["Dir"] = refer.m_nFlag ? "L" : "R";
            line.m_mapAttribute["LEFTSG"] = refer.m_strText1;
            line.m_mapAttribute["RIGHTSG"] = refer.m_strText2;
        }
        if (refer.m_bMark) line.m_mapAttribute["TdnOnly"] = "1";
        line.m_nDirection = direction;
        const bool inclined = line.m_nKind == kLineInclined;
        line.m_dAngle = inclined && IsGreaterEps(refer.m_dValue, -90) && IsLessEps(refer.m_dValue, 90) ? refer.m_dValue : 0;
        out.emplace(code, std::move(line));
    }
}

// All section lines span one rectangle: the union of the extents of the
// side lines and the edges.
// The smallest rectangle holding both (each already ordered).
CDblRect UnionOf(const CDblRect& a, const CDblRect& b) {
    return CDblRect(std::min(a.left, b.left), std::max(a.top, b.top), std::max(a.right, b.right),
                    std::min(a.bottom, b.bottom));
}

void NormaliseSectionLines(ReferLines& across, ReferLines& along) {
    static const char* const acrossCodes[] = {"PHB", "PHT", "PCL"};
    static const char* const alongCodes[] = {"LHB", "LHT"};
    CDblRect box;
    bool any = false;
    const auto widen = [&](const ReferLines& lines, const char* code) {
        const auto found = lines.find(code);
        if (found == lines.end()) return;
        const CDblRect extent = qv::Extent(found->second);
        box = any ? UnionOf(box, extent) : extent;
        any = true;
    };
    for (const char* code : acrossCodes) widen(across, code);
    for (const char* code : alongCodes) widen(along, code);
    if (!any) return;
    for (const char* code : acrossCodes) {
        const auto found = across.find(code);
        if (found == across.end()) continue;
        const double x = found->second.m_ptRefer.x;
        MakeLineCurve(found->second, CDblPoint(x, box.bottom), CDblPoint(x, box.top), code);
    }
    for (const char* code : alongCodes) {
        const auto found = along.find(code);
        if (found == along.end()) continue;
        const double y = found->second.m_ptRefer.y;
        MakeLineCurve(found->second, CDblPoint(box.left, y), CDblPoint(box.right, y), code);
    }
}

CString TipText(const CString& section, std::vector<CString> templates) {
    if (templates.empty()) return FormatText("此单元截面名<%s>", section.GetString());
    std::sort(templates.begin(), templates.end());
    CString tip = FormatText("此单元截面名<%s>\n可用模板名称:\n", section.GetString());
    for (const CString& name : templates) tip += FormatText("%s\n", name.GetString());
    return tip;
}

const std::vector<CQVCurve>& CachedTemplates(std::map<CString, std::vector<CQVCurve>>& cache,
                                             const CVNM_ComponentTable& table, const std::vector<CString>& names,
                                             const CString& section) {
    auto found = cache.find(section);
    if (found == cache.end()) found = cache.emplace(section, table.GetTemplateShapeList(names, section)).first;
    return found->second;
}

}  // namespace

int RefComList::UpdateFrameRefLines(CVNM_SynModel* model) {
    if (!model) return 1;
    return UpdateFrameRefLines(model, model->m_ComponentTable);
}

int RefComList::UpdateFrameRefLines(CVNM_SynModel* model, const CVNM_ComponentTable& table) {
    (void)model;
    m_mapRefLineLM.clear();
    m_mapRefLinePM.clear();
    m_mapRefLineDM.clear();
    m_vecCompRecord.clear();
    m_vecEleSecLine.clear();
    m_mapSecTemplateLine.clear();
    m_mapFuGanRefLine.clear();
    m_mapOldRefLineNameDM.clear();
    m_bFuGanGJ = 0;
    m_bCircleSection = 0;
    for (const CString& name : m_vecCompName) {
        const CVNM_Component* entry = table.GetComponent(name, 0);
        if (entry && dynamic_cast<const CVND_BellyBar*>(entry->GetComponent())) m_bFuGanGJ = 1;
    }
    if (m_bFuGanGJ) {
        RebuildBellyBarLines(table);
        return 1;
    }
    ReferLines across, along;
    table.GetTendonReferLine_SW(m_vecCompName, across, 1);
    table.GetTendonReferLine_SW(m_vecCompName, along, 0);
    RenameEnds(across);
    RenameEdges(along);
    ConvertLines(across, kDirectionAcross, m_mapRefLineLM);
    ConvertLines(along, kDirectionHeight, m_mapRefLineLM);

    table.GetTendonReferLine_PW(m_vecCompName, across, 1);
    table.GetTendonReferLine_PW(m_vecCompName, along, 0);
    ConvertLines(across, kDirectionAcross, m_mapRefLinePM);
    ConvertLines(along, kDirectionHeight, m_mapRefLinePM);

    std::vector<std::pair<ReferLine, CString>> elementLines;
    table.GetTendonReferLine_Ele(m_vecCompName, elementLines);
    for (const auto& [refer, section] : elementLines) {
        CConstructionLine line;
        line.m_strName = CString();
        line.m_Curve = static_cast<const CQVCurve&>(refer);
        line.m_ptBase = refer.m_ptRefer;
        line.m_nKind = refer.m_nType;
        std::vector<CString> templates;
        for (const CQVCurve& curve : CachedTemplates(m_mapSecTemplateLine, table, m_vecCompName, section))
            templates.push_back(curve.GetName());
        line.m_strTipText = TipText(section, templates);
        AddEleSecLine(line, section);
    }
    RebuildSectionPlane(table);
    RebuildRecords(table);
    return 1;
}

void RefComList::RebuildSectionPlane(const CVNM_ComponentTable& table) {
    std::vector<double> positions;
    GetMidSpanPositions(table, positions);
    const bool midSpan = !positions.empty();
    if (!midSpan) table.GetZZPos(m_vecCompName, positions);
    if (positions.empty()) return;
    ReferLines across, along;
    NameMap acrossNames, alongNames;
    table.GetTendonReferLine_DM(m_vecCompName, positions.front(), across, 1, midSpan ? &acrossNames : nullptr);
    table.GetTendonReferLine_DM(m_vecCompName, positions.front(), along, 0, midSpan ? &alongNames : nullptr);
    for (const NameMap* renames : {&acrossNames, &alongNames}) {
        for (const auto& [code, name] : *renames) {
            if (name != code) m_mapOldRefLineNameDM.emplace(code, name);
        }
    }
    NormaliseSectionLines(across, along);
    ConvertLines(across, kDirectionAcross, m_mapRefLineDM);
    ConvertLines(along, kDirectionHeight, m_mapRefLineDM);
}

void RefComList::GetSectionLinesAt(const CVNM_ComponentTable& table, double x, ConstructionLineMap& out) const {
    out.clear();
    ReferLines across, along;
    table.GetTendonReferLine_DM(m_vecCompName, x, across, 1);
    table.GetTendonReferLine_DM(m_vecCompName, x, along, 0);
    NormaliseSectionLines(across, along);
    ConvertLines(across, kDirectionAcross, out);
    ConvertLines(along, kDirectionHeight, out);
}

void RefComList::GetMidSpanPositions(const CVNM_ComponentTable& table, std::vector<double>& positions) const {
    table.GetKZPos(m_vecCompName, positions);
}

void RefComList::RebuildBellyBarLines(const CVNM_ComponentTable& table) {
    for (const CString& name : m_vecCompName) {
        std::map<CString, ReferLines> across, along;
        table.GetBllyBarReferLine_SW(name, across, 1);
        table.GetBllyBarReferLine_SW(name, along, 0);
        for (auto& [member, lines] : across) {
            RenameEnds(lines);
            ConstructionLineMap converted;
            ConvertLines(lines, kDirectionAcross, converted);
            m_mapFuGanRefLine.emplace(member, std::move(converted));
        }
        for (auto& [member, lines] : along) {
            RenameEdges(lines);
            ConstructionLineMap converted;
            ConvertLines(lines, kDirectionHeight, converted);
            auto found = m_mapFuGanRefLine.find(member);
            if (found == m_mapFuGanRefLine.end())
                m_mapFuGanRefLine.emplace(member, std::move(converted));
            else
                found->second.insert(converted.begin(), converted.end());
        }
    }
}

void RefComList::GetEleSecLine(CVNM_SynModel* model, const CString& section, std::vector<CString>& names) {
    names.clear();
    if (!model) return;
    for (const CQVCurve& curve : CachedTemplates(m_mapSecTemplateLine, model->m_ComponentTable, m_vecCompName, section))
        names.push_back(curve.GetName());
}
