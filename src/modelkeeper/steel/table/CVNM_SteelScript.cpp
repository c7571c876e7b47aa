// The reinforcement of a component as a model script gives it: bar items
// with their points, layouts and section layouts, merged inclined bars,
// stirrups, shear connectors and stiffeners, each filed in the editor's
// tree under the elevation view.
#include <algorithm>
#include <cmath>
#include <memory>

#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/steel/table/CVNM_Steel.h"
#include "modelkeeper/steel/sets/CVnGuJinItem.h"
#include "modelkeeper/steel/sets/CVnJiaJinLeiItem.h"
#include "modelkeeper/steel/sets/CVnKangJianItem.h"
#include "modelkeeper/steel/bars/CVnSteelBar.h"
#include "modelkeeper/steel/bars/CVnSteelBarItem.h"
#include "modelkeeper/steel/bars/SecLayoutObjInfo.h"
#include "modelkeeper/steel/exchange/ScriptImportTools.h"
#include "platform/macro/ModelScript.h"
#include "platform/routines/QVAlgorTempl.h"

namespace {

constexpr const char* kSteelScriptView = "\\立面布置\\立面";
constexpr const char* kSteelScriptBarTag = "CLMSteelRefDataObject";

CString SteelScriptText(const std::string& text) { return CString(text.c_str()); }

// The name and group of a bar item from its text name or name@group; the
// group of a text without "@" is the one before it in the list.
class SteelScriptNamer {
public:
    explicit SteelScriptNamer(const char* format) : m_format(format) {}

    CString Next(const std::string& text) {
        const CString full = SteelScriptText(text);
        const int at = full.Find('@');
        CString name = at < 0 ? full : full.Left(at);
        if (at >= 0) m_group = full.Mid(at + 1);
        if (name.IsEmpty()) name.Format(m_format, m_index);
        ++m_index;
        return name;
    }
    const CString& Group() const { return m_group; }

private:
    const char* m_format;
    int m_index = 0;
    CString m_group;
};

CVnSteelBarItem SteelScriptBarItem(const ModelScript::steelBarItemBase& source, const CString& name) {
    CVnSteelBarItem item;
    item.m_dDiameter = source.diameter;
    item.m_mat.m_strName = SteelScriptText(source.material);
    item.m_bWeldedSkeleton = source.weldedSkeleton;
    item.m_nBundleCount = source.bundleCount;
    item.m_nEditState = 0;
    for (const ModelScript::steelBarPoint& point : source.points)
        item.m_line.AddPoint(point.distX, point.distY, SteelScriptText(point.refLineX), SteelScriptText(point.refLineY),
                             point.alongRefLine);
    item.m_line.SetModifyFlag(item.m_line.GetModifyFlag() | CVnSteelBarLine::kPointsChanged);
    std::map<CString, int> counters;
    for (const ModelScript::steelBarLayoutItem& layout : source.layouts)
        item.AddLay(RefLineNameToCode(SteelScriptText(layout.refLine)), layout.offset,
                    MakeUniqueName(counters, SteelScriptText(layout.name)), item.m_nBundleCount);
    item.SetName(name);
    return item;
}

// Copies of the item with every point moved by the running sum of the
// steps, across (distY) or along (distX).
std::vector<CVnSteelBarItem> SteelScriptSteppedCopies(const CVnSteelBarItem& base, const std::vector<double>& steps,
                                                      bool across) {
    std::vector<CVnSteelBarItem> items{base};
    double shift = 0;
    for (double step : steps) {
        shift += step;
        CVnSteelBarItem copy = base;
        for (CVnSteelBarPoint& point : copy.m_line.Segments()) (across ? point.m_dDistY : point.m_dDistX) += shift;
        copy.m_line.SetModifyFlag(copy.m_line.GetModifyFlag() | CVnSteelBarLine::kPointsChanged);
        items.push_back(copy);
    }
    return items;
}

void SteelScriptFile(CVNM_Steel& entry, const CString& label, const CString& name) {
    const CString guid = GetOrCreatePathGuid(entry.m_mapTreeNodePath, kSteelScriptView, label);
    AddScriptObjectKey(entry.m_mapObjectTreeNode, guid, kSteelScriptBarTag, name);
}

CString SteelScriptLabel(int skeleton, const char* plain, const CString& group) {
    return CString(skeleton ? "骨架" : plain) + group;
}

void SteelScriptLongitudinal(CVNM_Steel& entry, CVnSteelBar& bars, const ModelScript::SteelBar& script) {
    SteelScriptNamer namer("ZJ%d");
    for (const ModelScript::steelBarItem& source : script.longitudinalBars) {
        const CString name = namer.Next(source.name);
        CVnSteelBarItem item = SteelScriptBarItem(source, name);
        std::vector<CString> known;
        bars.GetSecObjNames(known);
        std::vector<SecLayoutObjInfo> objects;
        std::vector<CVnLayoutItem> layouts;
        for (const ModelScript::sectionLayoutItem& record : source.sectionLayouts) {
            SecLayoutObjInfo object;
            object.m_strName = SteelScriptText(record.name);
            if (std::find(known.begin(), known.end(), object.m_strName) != known.end())
                object.m_strName.Format("SEC%d", static_cast<int>(known.size()));
            known.push_back(object.m_strName);
            object.m_strBarName = name;
            object.m_strRefLine = SteelScriptText(record.refLine);
            object.m_dOffset = record.offset;
            object.m_vecPosition = record.positions;
            object.m_dRefLength = record.refLength;
            for (size_t k = 0; k < record.positions.size(); ++k) {
                CVnLayoutItem layout;
                layout.m_strRefLineName = object.m_strRefLine;
                layout.m_dOffset = record.positions[k];
                layout.m_nCatenation = 1;
                layout.m_strName.Format("%s_%d", name.GetString(), static_cast<int>(k));
                layout.m_nOverlap = 1;
                layout.m_strSourceName = object.m_strName;
                layouts.push_back(layout);
            }
            objects.push_back(object);
        }
        if (!layouts.empty()) item.Layout() = layouts;
        item.m_nCircleLayout = source.circleLayout;
        item.m_dCircleSpacing = source.circleSpacing;
        item.m_nCircleCount = source.circleCount;
        SteelScriptFile(entry, SteelScriptLabel(source.weldedSkeleton, "纵筋", namer.Group()), name);
        for (const SecLayoutObjInfo& object : objects) bars.AddSecObj(object);
        bars.AddBarItem(item);
    }
}

void SteelScriptSide(CVNM_Steel& entry, CVnSteelBar& bars, const ModelScript::SteelBar& script) {
    SteelScriptNamer namer("CMZJ%d");
    for (const ModelScript::sideSteelBarItem& source : script.sideBars) {
        const CString name = namer.Next(source.name);
        CVnSteelBarItem item = SteelScriptBarItem(source, name);
        item.m_bSideBar = 1;
        item.m_bInclined = 0;
        SteelScriptFile(entry, SteelScriptLabel(0, "侧面纵筋", namer.Group()), name);
        for (const CVnSteelBarItem& copy : SteelScriptSteppedCopies(item, source.offsets, true)) bars.AddBarItem(copy);
    }
}

// Several inclined items of one side become one at the first of their
// positions, with the steps to the others as spacings.
ModelScript::slopeSteelBarItem SteelScriptMerge(const std::vector<const ModelScript::slopeSteelBarItem*>& side) {
    if (side.size() == 1) return *side.front();
    ModelScript::slopeSteelBarItem merged = *side.back();
    std::vector<double> positions;
    for (const ModelScript::slopeSteelBarItem* item : side) {
        const double first = item->points.front().distX;
        if (item->spacings.empty()) positions.push_back(first);
        for (double spacing : item->spacings) positions.push_back(first + spacing);
    }
    std::sort(positions.begin(), positions.end());
    if (positions.front() < 0) std::reverse(positions.begin(), positions.end());
    const double move = positions.front() - merged.points.front().distX;
    for (ModelScript::steelBarPoint& point : merged.points) point.distX += move;
    for (size_t k = 1; k < positions.size(); ++k) merged.spacings.push_back(positions[k] - positions[k - 1]);
    return merged;
}

std::vector<ModelScript::slopeSteelBarItem> SteelScriptMergedInclined(const ModelScript::SteelBar& script) {
    using Side = std::vector<const ModelScript::slopeSteelBarItem*>;
    std::map<CString, std::map<CString, std::pair<Side, Side>>> groups;
    const double eps = QVAlgorTempl::GetQVAlgor_EPS();
    for (const ModelScript::slopeSteelBarItem& item : script.inclinedBars) {
        if (item.points.size() != 2) continue;
        double x = item.points[0].distX;
        if (std::fabs(x) < eps) x = item.points[1].distX;
        if (std::fabs(x) < eps) continue;
        const CString text = SteelScriptText(item.name);
        const int at = text.Find('@');
        auto& sides = groups[at < 0 ? CString() : text.Mid(at + 1)][SteelScriptText(item.points[0].refLineX)];
        (x > 0 ? sides.second : sides.first).push_back(&item);
    }
    std::vector<ModelScript::slopeSteelBarItem> merged;
    for (const auto& [group, lines] : groups)
        for (const auto& [line, sides] : lines) {
            if (!sides.first.empty()) merged.push_back(SteelScriptMerge(sides.first));
            if (!sides.second.empty()) merged.push_back(SteelScriptMerge(sides.second));
        }
    return merged;
}

void SteelScriptInclined(CVNM_Steel& entry, CVnSteelBar& bars, const ModelScript::SteelBar& script) {
    SteelScriptNamer namer("XJ%d");
    for (const ModelScript::slopeSteelBarItem& source : SteelScriptMergedInclined(script)) {
        const CString name = namer.Next(source.name);
        CVnSteelBarItem item = SteelScriptBarItem(source, name);
        item.m_bInclined = 1;
        item.m_bSideBar = 0;
        SteelScriptFile(entry, SteelScriptLabel(source.weldedSkeleton, "斜筋", namer.Group()), name);
        for (const CVnSteelBarItem& copy : SteelScriptSteppedCopies(item, source.spacings, false))
            bars.AddBarItem(copy);
    }
}

int SteelScriptStirrupKind(const CString& text) {
    if (text == "焊接环箍筋") return 1;
    if (text == "螺旋箍筋") return 2;
    return 0;
}

CString SteelScriptNumber(double value) {
    CString text;
    text.Format("%f", value);
    return text;
}

void SteelScriptStirrups(CVNM_Steel& entry, const ModelScript::SteelBar& script) {
    entry.m_pGuJin.reset();
    auto stirrups = std::make_unique<CVnGuJin>();
    CString guid;
    for (size_t index = 0; index < script.stirrups.size(); ++index) {
        const ModelScript::stirrupItem& source = script.stirrups[index];
        // Each record stands alone: its group text, "@" included, is its own.
        const CString full = SteelScriptText(source.name);
        const int at = full.Find('@');
        CString name = at < 0 ? full : full.Left(at);
        const CString group = at < 0 ? CString() : full.Mid(at);
        if (name.IsEmpty()) name.Format("GJ%d", static_cast<int>(index));
        CVnGuJinItem item;
        item.m_dStartPos = source.start;
        item.m_dSpacing = source.spacing;
        item.m_dDiameter = source.diameter;
        item.m_nLegs = source.legs;
        item.m_nLegs2 = source.legs2;
        item.m_dDiameter2 = source.diameter2;
        item.m_nCount = ScriptCountToInt(source.count);
        item.m_strLabel = SteelScriptText(source.subSection);
        item.m_nStirrupKind = SteelScriptStirrupKind(SteelScriptText(source.kind));
        // Resolved by name against the model's bar materials when the entry is installed.
        item.m_Material.m_strName = SteelScriptText(source.material);
        item.m_nLinkValue = 0;
        if (group.IsEmpty())
            item.m_vecLocation = {name};
        else
            item.m_vecLocation = {name,  group, "0", group, SteelScriptNumber(source.spacing * source.count + source.start),
                                  SteelScriptNumber(source.start)};
        if (index == 0) guid = GetOrCreatePathGuid(entry.m_mapTreeNodePath, kSteelScriptView, "箍筋");
        AddScriptObjectKey(entry.m_mapObjectTreeNode, guid, "CGuJinRefObj", name);
        stirrups->m_vecItem.push_back(item);
    }
    entry.m_pGuJin = std::move(stirrups);
}

void SteelScriptConnectors(CVNM_Steel& entry, const ModelScript::StiffeningRib& script) {
    entry.m_pKangJian.reset();
    auto connectors = std::make_unique<CVnKangJian>();
    CString guid;
    for (size_t index = 0; index < script.connectors.size(); ++index) {
        const ModelScript::shearConnectorItem& source = script.connectors[index];
        CString name;
        name.Format("KJ%d", static_cast<int>(index));
        CVnKangJianItem item;
        item.m_dStartPos = source.start;
        item.m_dSpacing = source.spacing;
        item.m_dDiameter = source.diameter;
        item.m_nLegs = source.legs;
        item.m_dTensileStrength = source.tensileStrength;
        item.m_dModulus = source.modulus;
        item.m_dPlateThickness = source.plateThickness;
        item.m_dHoleDiameter = source.holeDiameter;
        item.m_strPlateMaterial = SteelScriptText(source.plateMaterial);
        item.m_strBarMaterial = SteelScriptText(source.barMaterial);
        item.m_nCount = ScriptCountToInt(source.count);
        item.m_strLabel = SteelScriptText(source.subSection);
        item.m_nConnectorType = SteelScriptText(source.connectorType) == "开孔板" ? 1 : 0;
        item.m_nLinkValue = 0;
        item.m_vecLocation = {name};
        if (index == 0) guid = GetOrCreatePathGuid(entry.m_mapTreeNodePath, kSteelScriptView, "抗剪连接件");
        AddScriptObjectKey(entry.m_mapObjectTreeNode, guid, "CKangJianRefObj", name);
        connectors->m_vecItem.push_back(item);
    }
    entry.m_pKangJian = std::move(connectors);
}

void SteelScriptStiffeners(CVNM_Steel& entry, const ModelScript::StiffeningRib& script) {
    entry.m_pJiaJinLei.reset();
    auto stiffeners = std::make_unique<CVnJiaJinLei>();
    CString guid;
    for (size_t index = 0; index < script.stiffeners.size(); ++index) {
        const ModelScript::stiffenerItem& source = script.stiffeners[index];
        CString name;
        name.Format("JJL%d", static_cast<int>(index));
        CVnJiaJinLeiItem item;
        item.m_dStartPos = source.start;
        item.m_dSpacing = source.spacing;
        item.m_nCount = ScriptCountToInt(source.count);
        item.m_nLinkValue = 0;
        for (const ModelScript::ribItem& rib : source.ribs) {
            JJLData row;
            row.m_masterName = NameIDStruc(SteelScriptText(rib.masterName), NameIDStruc::kNoID);
            row.m_typeName = NameIDStruc(SteelScriptText(rib.ribType), NameIDStruc::kNoID);
            row.m_bDiaphragm = SteelScriptText(rib.ribType) == "横隔板或刚性肋" ? 1 : 0;
            row.m_layoutSide = SteelScriptText(rib.side) == "双侧" ? 1 : 0;
            row.m_nValue = 0;
            item.m_vecJJLData.push_back(row);
        }
        item.m_vecLocation = {name};
        if (index == 0) guid = GetOrCreatePathGuid(entry.m_mapTreeNodePath, kSteelScriptView, "加劲肋");
        AddScriptObjectKey(entry.m_mapObjectTreeNode, guid, "CJiaJinLeiRefObj", name);
        stiffeners->m_vecItem.push_back(item);
    }
    entry.m_pJiaJinLei = std::move(stiffeners);
}

CVnSteelBar& SteelScriptNewBars(CVNM_Steel& entry, CVNM_SynModel* model, const std::string& component) {
    entry.Clear();
    auto bars = std::make_unique<CVnSteelBar>();
    CVnSteelBar& owned = *bars;
    bars->SetModel(model);
    entry.SetName(SteelScriptText(component));
    bars->SetComponent(entry.GetName());
    entry.SetSteel(std::move(bars));
    return owned;
}

}  // namespace

int CVNM_Steel::GenSteelFromModelScript(CVNM_SynModel* model, const ModelScript::SteelBar& script) {
    if (!model) return 0;
    CVnSteelBar& bars = SteelScriptNewBars(*this, model, script.componentName);
    SteelScriptLongitudinal(*this, bars, script);
    SteelScriptSide(*this, bars, script);
    SteelScriptInclined(*this, bars, script);
    SteelScriptStirrups(*this, script);
    return 1;
}

int CVNM_Steel::GenStiffeningRibFromModelScript(CVNM_SynModel* model, const ModelScript::StiffeningRib& script) {
    if (!model) return 0;
    SteelScriptNewBars(*this, model, script.componentName);
    SteelScriptConnectors(*this, script);
    SteelScriptStiffeners(*this, script);
    return 1;
}
