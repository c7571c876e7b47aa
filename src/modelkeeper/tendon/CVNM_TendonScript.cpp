// The tendons of a component as a model script gives them: tendon
// materials, vertical prestressing tendons, plan bends and vertical bends
// with their couplers and tendon items, each filed in the editor's tree.
#include <memory>

#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/steel/exchange/ScriptImportTools.h"
#include "modelkeeper/tendon/CVNM_Tendon.h"
#include "platform/macro/ModelScript.h"

namespace {

constexpr const char* kTendonScriptBendTag = "CGeneralSteelRefDataObject";

CString TendonScriptText(const std::string& text) { return CString(text.c_str()); }

// The script's record over the model's record of its name, when there is
// one: what the script gives replaces what was there, and the record keeps
// its id (by which section tendons find it) and the values a script does
// not carry.
CVND_TendonMaterial TendonScriptMaterial(const CVNM_TendonMaterial& table, const ModelScript::tendonMaterial& source) {
    CVND_TendonMaterial material;
    const bool known = table.FindTendonMaterial(TendonScriptText(source.name), material) != 0;
    const NameIDStruc steel = material.m_MatRef;
    material.m_dHoleArea = source.holeArea;
    material.m_nStrandNum = source.strandNum;
    material.m_dFrictionCoff = source.frictionCoff;
    material.m_dLocalCoff = source.localCoff;
    material.m_dExtValue = source.extValue;
    material.m_dRelaxation = source.relaxation;
    material.m_dShrink = source.shrink;
    material.m_bPreTension = source.preTension;
    material.m_bExternal = source.external;
    material.m_dControlStress = source.controlStress;
    material.m_dExternalUltStress = source.externalUltStress;
    material.m_dBedLength = source.bedLength;
    material.m_dOverTension = source.overTension;
    if (!known) material.set_id(TendonScriptText(source.name), NameIDStruc::kNoID);
    const CString steelName = TendonScriptText(source.steelName);
    material.m_MatRef = known && steel.m_strName == steelName ? steel : NameIDStruc(steelName, NameIDStruc::kNoID);
    material.m_strRemark = TendonScriptText(source.remark);
    return material;
}

int TendonScriptVerticalEnd(const CString& text) {
    if (text == "顶端张拉") return 0;
    if (text == "底端张拉") return 1;
    return 2;
}

int TendonScriptBendEnd(const CString& text) {
    if (text == "左端张拉") return 0;
    if (text == "右端张拉") return 1;
    return 2;
}

CString TendonScriptNumbered(const std::string& name, const char* format, int index) {
    if (!name.empty()) return TendonScriptText(name);
    CString numbered;
    numbered.Format(format, index);
    return numbered;
}

std::vector<CVnTendonSegment> TendonScriptSegments(const std::vector<ModelScript::tendonSegmentPoint>& points) {
    std::vector<CVnTendonSegment> segments;
    for (const ModelScript::tendonSegmentPoint& point : points) {
        CVnTendonSegment segment;
        segment.m_strRefLine1 = TendonScriptText(point.refLine1);
        segment.m_dOffset1 = point.offset1;
        segment.m_strRefLine2 = TendonScriptText(point.refLine2);
        segment.m_dOffset2 = point.offset2;
        segment.m_dRadius = point.radius;
        segment.m_strKind = point.arc ? "R" : "LL";
        if (point.arc) {
            segment.m_strRefLine3 = segment.m_strRefLine2;
            segment.m_dOffset3 = segment.m_dOffset2;
        }
        segments.push_back(segment);
    }
    return segments;
}

// A bend without a name takes its numbered object name, which its tendon
// items refer to; a bend left nameless would never be found by them.
CVnTendonWan TendonScriptBend(const CString& objectName, const std::string& symmetryLine,
                              const std::vector<ModelScript::tendonSegmentPoint>& points) {
    CVnTendonWan bend;
    bend.SetName(objectName);
    bend.SetSysLine(CQVCSLine2(TendonScriptText(symmetryLine), CDblPoint(), CDblPoint()));
    bend.SetSegments(TendonScriptSegments(points));
    return bend;
}

std::vector<LJQInfo> TendonScriptCouplers(const std::vector<ModelScript::tendonConnector>& connectors) {
    std::vector<LJQInfo> couplers;
    for (size_t index = 0; index < connectors.size(); ++index) {
        LJQInfo coupler;
        coupler.m_strName.Format("LJQ%d", static_cast<int>(index));
        coupler.m_strRefLine = RefLineNameToCode(TendonScriptText(connectors[index].refLine));
        coupler.m_dOffset = connectors[index].offset;
        coupler.m_nDirection = TendonScriptText(connectors[index].direction) == "向左施工" ? 0 : 1;
        couplers.push_back(coupler);
    }
    return couplers;
}

std::vector<CVnTendonItem> TendonScriptItems(const ModelScript::tendonVerticalBend& bend, const CString& bendName) {
    std::map<CString, int> counters;
    std::vector<CVnTendonItem> items;
    for (const ModelScript::tendonLayoutItem& layout : bend.items) {
        CVnTendonItem item;
        item.SetSWName(bendName);
        item.SetPWName(TendonScriptText(layout.planBend));
        item.SetMatName(TendonScriptText(bend.material));
        item.SetStretchBatchName(TendonScriptText(layout.stretchBatch));
        item.AddLay(RefLineNameToCode(TendonScriptText(layout.refLine)), layout.offset,
                    MakeUniqueName(counters, TendonScriptText(layout.name)), layout.count);
        items.push_back(item);
    }
    return items;
}

}  // namespace

int CVNM_Tendon::GenFromModelScript(CVNM_SynModel* model, const ModelScript::Tendon& script) {
    if (!model) return 0;
    Clear();
    auto tendon = std::make_unique<CVnTendon>();
    tendon->SetModel(model);
    SetName(TendonScriptText(script.componentName));
    tendon->SetComponent(GetName());

    std::vector<CVND_TendonMaterial> materials;
    for (const ModelScript::tendonMaterial& material : script.materials)
        materials.push_back(TendonScriptMaterial(model->m_TendonMaterial, material));
    model->m_TendonMaterial.PutTendonMaterial(materials);

    CVnVerticalTendon verticals;
    verticals.SetModel(model);
    CString guid;
    for (size_t index = 0; index < script.verticalTendons.size(); ++index) {
        const ModelScript::verticalTendonItem& source = script.verticalTendons[index];
        const CString name = TendonScriptNumbered(source.name, "verTendon%d", static_cast<int>(index));
        CVnVerticalTendonItem item;
        item.m_dStartPos = source.start;
        item.m_dSpacing = source.spacing;
        item.m_nLegs = source.legs;
        item.m_Material = NameIDStruc(TendonScriptText(source.material), NameIDStruc::kNoID);
        item.m_strLabel.Format("%d", source.group);
        item.m_nStirrupKind = TendonScriptVerticalEnd(TendonScriptText(source.tensionEnd));
        item.m_dPlateThickness = source.topOffset;
        item.m_dTensileStrength = source.bottomOffset;
        item.m_nCount = ScriptCountToInt(source.count);
        item.m_nLinkValue = 0;
        item.m_vecLocation = {name};
        if (index == 0) guid = GetOrCreatePathGuid(m_mapTreeNodePath, "\\竖弯类型\\立面", "竖向钢束");
        AddScriptObjectKey(m_mapScriptObjectKey, guid, "CVerTendonRefObj", name);
        verticals.m_vecItem.push_back(item);
    }

    for (size_t index = 0; index < script.planBends.size(); ++index) {
        const ModelScript::tendonPlanBend& source = script.planBends[index];
        const CString name = TendonScriptNumbered(source.name, "PW%d", static_cast<int>(index));
        if (index == 0) guid = GetOrCreatePathGuid(m_mapTreeNodePath, "\\平弯类型\\平面", "钢束平弯");
        AddScriptObjectKey(m_mapScriptObjectKey, guid, kTendonScriptBendTag, name);
        tendon->AddWan(TendonScriptBend(name, source.symmetryLine, source.points), 1);
    }

    for (size_t index = 0; index < script.verticalBends.size(); ++index) {
        const ModelScript::tendonVerticalBend& source = script.verticalBends[index];
        const CString name = TendonScriptNumbered(source.name, "SW%d", static_cast<int>(index));
        CVnTendonWan bend = TendonScriptBend(name, source.symmetryLine, source.points);
        bend.SetMaterial(NameIDStruc(TendonScriptText(source.material), NameIDStruc::kNoID));
        bend.SetTensionEnd(TendonScriptBendEnd(TendonScriptText(source.tensionEnd)));
        bend.SetLJQInfo(TendonScriptCouplers(source.connectors));
        if (index == 0) guid = GetOrCreatePathGuid(m_mapTreeNodePath, "\\竖弯类型\\立面", "钢束竖弯");
        AddScriptObjectKey(m_mapScriptObjectKey, guid, kTendonScriptBendTag, name);
        tendon->AddWan(bend, 0);
        tendon->AddTendon(name, TendonScriptItems(source, name));
    }

    SetTendon(std::move(tendon));
    AddVerTendon(verticals);
    return 1;
}
