#include "rebardesk/objects/CSteelSectionRefObject.h"

#include <algorithm>
#include <cctype>

#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"
#include "editor/inputdesk/CGContructionLineRefObject.h"
#include "editor/inputdesk/CP0Data.h"
#include "editor/inputshell/SVTool.h"
#include "modelkeeper/core/RecordFields.h"
#include "rebardesk/core/CGeneralSteelP0Data.h"
#include "rebardesk/drawing/SteelEntityBuilder.h"
#include "rebardesk/objects/CLMSteelRefDataObject.h"
#include "rebardesk/objects/CSteelSectionItemRefObject.h"

// Schema 1 stored the framework part alone; 2 adds the row's own data.
IMPLEMENT_SERIAL(CSteelSectionRefObject, CDrawableObject, 2 | VERSIONABLE_SCHEMA)

CSteelSectionRefObject::CSteelSectionRefObject() { SetUniqueID(SVTool::CreateGUIDTag()); }

namespace {

using record_fields::Field;
using record_fields::Fields;

constexpr UINT kSectionRowFrameworkOnlySchema = 1;

// The row's data after the framework part, in stored order; the cache of
// bar points is only copied.
const auto& SectionRowFields() {
    using R = CSteelSectionRefObject;
    static const auto table = Fields(
        Field("m_strLayoutLine", &R::m_strLayoutLine), Field("m_dOffset", &R::m_dOffset),
        Field("m_vecPosition", &R::m_vecPosition), Field("m_vecInstance", &R::m_vecInstance),
        Field("m_nOwnerID", &R::m_nOwnerID), Field("m_nSectionPlaneID", &R::m_nSectionPlaneID),
        Field("m_vecBarPointCache", &R::m_vecBarPointCache).Without(record_fields::kEveryForm & ~record_fields::kCopy));
    return table;
}

}  // namespace

void CSteelSectionRefObject::Serialize(CArchive& ar) {
    // Asked first: the framework part may read objects of its own.
    const UINT schema = ar.IsStoring() ? 0 : ar.GetObjectSchema();
    CDrawableObject::Serialize(ar);
    if (ar.IsStoring()) {
        record_fields::ArchiveFieldsInPlace(ar, *this, SectionRowFields());
        return;
    }
    // A row stored before its data was kept comes back with the defaults.
    if (schema == kSectionRowFrameworkOnlySchema) return;
    // Read into scratch first: a damaged archive leaves this row as it was.
    CSteelSectionRefObject read;
    record_fields::ArchiveFieldsInPlace(ar, read, SectionRowFields());
    record_fields::MoveFields(*this, read, SectionRowFields());
    m_vecBarPointCache.clear();
}

namespace {

bool SectionRefEndsWithNoCase(const CString& text, const CString& suffix) {
    const std::string a = text.GetString(), b = suffix.GetString();
    if (b.empty() || a.size() < b.size()) return false;
    return std::equal(b.rbegin(), b.rend(), a.rbegin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

bool SectionRefFindLine(const CP0Data& document, const CSteelSectionRefObject& layout, CGeneralConstructionLine& line) {
    if (document.FindRefLine(layout.GetRefPlaneKey(), layout.m_strLayoutLine, line)) return true;
    const std::string name = layout.m_strLayoutLine.GetString();
    size_t at = name.find(CString("_主截面").GetString());
    if (at == std::string::npos) at = name.find(CString("_子截面").GetString());
    if (at == std::string::npos) return false;
    const CString suffix(name.substr(at).c_str());
    std::vector<CRefDataObject*> objects;
    document.FindObject(RUNTIME_CLASS(CGContructionLineRefObject), objects);
    for (const CRefDataObject* object : objects) {
        const auto* construction = static_cast<const CGContructionLineRefObject*>(object);
        if (SectionRefEndsWithNoCase(construction->GetName(), suffix) ||
            SectionRefEndsWithNoCase(construction->GetLine().GetName(), suffix)) {
            line = construction->GetLine();
            return true;
        }
    }
    return false;
}

void CSteelSectionRefObject::Copy(const CRefDataObject* source) {
    CDrawableObject::Copy(source);
    const auto* other = dynamic_cast<const CSteelSectionRefObject*>(source);
    if (!other || other == this) return;
    record_fields::CopyFields(*this, *other, SectionRowFields());
}

std::vector<unsigned> CSteelSectionRefObject::GetItemIDs() const {
    std::vector<unsigned> ids;
    for (const auto& [id, instance] : m_vecInstance) ids.push_back(id);
    return ids;
}

void CSteelSectionRefObject::DisposePostCopy(CP0DataBase* document) {
    auto* steel = dynamic_cast<CGeneralSteelP0Data*>(document ? document : GetP0Data());
    if (!steel) return;
    const SectionItemsBusy busy;
    std::vector<std::pair<unsigned, SteelBarInstance>> copies;
    for (const auto& [id, instance] : m_vecInstance) {
        const auto* item = dynamic_cast<const CSteelSectionItemRefObject*>(steel->Find(id));
        if (!item) continue;
        auto* copy = new CSteelSectionItemRefObject;
        copy->Copy(item);
        if (const unsigned added = steel->Add(copy, true)) copies.emplace_back(added, copy->m_Instance);
    }
    m_vecInstance = std::move(copies);
}

void CSteelSectionRefObject::UpdateDraw(CQVPreDesktopPlane* plane, CP0DataBase* document) {
    RebuildBarPointCache(*this);
    SteelEntityBuilder builder(this, dynamic_cast<CGeneralSteelP0Data*>(document));
    SteelEntityBuilder::EntityList entities, dimensions;
    if (builder.BuildSteelSection(entities, dimensions)) AddBuiltEntities(plane, *this, entities, dimensions);
}

int& SectionRowsKeepOwners::Depth() {
    static int depth = 0;
    return depth;
}

CLMSteelRefDataObject* GetOwnerLMSteel(const CSteelSectionRefObject& layout) {
    const CP0DataBase* document = layout.GetP0Data();
    return document ? dynamic_cast<CLMSteelRefDataObject*>(document->Find(layout.m_nOwnerID)) : nullptr;
}

CString GetOwnerLMSteelName(const CSteelSectionRefObject& layout) {
    const CLMSteelRefDataObject* owner = GetOwnerLMSteel(layout);
    return owner ? owner->GetName() : CString();
}

void PositionsToSpacings(std::vector<double>& values) {
    for (size_t i = values.size(); i-- > 1;) values[i] -= values[i - 1];
}

int GetSectionSpacings(const CSteelSectionRefObject& layout, std::vector<double>& spacings) {
    spacings = layout.m_vecPosition;
    PositionsToSpacings(spacings);
    return static_cast<int>(layout.m_vecPosition.size());
}

void CreateSectionItemObjects(CSteelSectionRefObject& layout, const CString& lineName,
                              const std::vector<double>& positions, const CString& auxText) {
    layout.m_vecInstance.clear();
    layout.m_vecPosition = positions;
    auto* document = dynamic_cast<CGeneralSteelP0Data*>(layout.GetP0Data());
    if (!document) return;
    std::vector<double> spacings = positions;
    PositionsToSpacings(spacings);
    const CString key = MakeSteelInstanceKey(SVTool::CalcSpaceShowText(spacings, 1), CString());
    for (double position : positions) {
        auto* item = new CSteelSectionItemRefObject;
        item->SetName(document->GetNamer().NewSectionItemName());
        item->SetRefPlaneKey(layout.GetRefPlaneKey());
        SteelBarInstance instance;
        instance.SetInstanceKey(key);
        instance.SetOwnerName(layout.GetName());
        instance.SetRefLineCode(lineName);
        instance.SetOffset(position);
        instance.SetItemName(item->GetName());
        instance.SetLayoutFlag(1);
        item->SetFromInstance(auxText, instance);
        if (const unsigned id = document->Add(item, true)) {
            const auto* added = dynamic_cast<const CSteelSectionItemRefObject*>(document->Find(id));
            layout.m_vecInstance.emplace_back(id, added ? added->GetInstance() : instance);
        }
    }
}

void ComputeSectionBarPoints(const CSteelSectionRefObject& layout, std::vector<CRefLinePoint>& points) {
    auto* document = dynamic_cast<CP0Data*>(layout.GetP0Data());
    if (!document) return;
    CGeneralConstructionLine line;
    if (!SectionRefFindLine(*document, layout, line)) return;
    line.Offset(layout.m_dOffset);
    const CQVCurve& curve = line.GetCurve();
    const double length = curve.Length();
    for (const auto& [id, instance] : layout.m_vecInstance) {
        const auto* item = dynamic_cast<const CSteelSectionItemRefObject*>(document->Find(id));
        if (!item) continue;
        const double x = item->GetPosition();
        CDblPoint at;
        curve.PointFromLength(SVTool::IsLargerEQ(x, 0) ? x : length + x, at, 1);
        CRefLinePoint point;
        point.SetOwner(document, layout.GetRefPlaneKey());
        point.SetPoint(at, "PHT", "LHB");
        points.push_back(point);
    }
}

void RebuildBarPointCache(CSteelSectionRefObject& layout) {
    layout.m_vecBarPointCache.clear();
    std::vector<CRefLinePoint> points;
    ComputeSectionBarPoints(layout, points);
    std::vector<std::pair<int, CDblPoint>> group;
    for (size_t i = 0; i < points.size(); ++i) group.emplace_back(static_cast<int>(i), points[i].GetPoint());
    layout.m_vecBarPointCache.push_back(std::move(group));
}

void CollectSectionBarPoints(const CSteelSectionRefObject& layout, std::vector<CDblPoint>& points) {
    for (size_t g = 0; g < layout.m_vecBarPointCache.size(); ++g) {
        const auto& group = layout.m_vecBarPointCache[g];
        for (size_t i = g == 0 ? 0 : 1; i < group.size(); ++i) points.push_back(group[i].second);
    }
}

void SetSectionOffset(CSteelSectionRefObject& layout, double offset) {
    CP0DataBase* document = layout.GetP0Data();
    if (!document) return;
    const double change = offset - layout.m_dOffset;
    const unsigned layoutID = layout.GetID();
    document->BeginTransaction();
    if (auto* owner = dynamic_cast<CLMSteelRefDataObject*>(document->Open(layout.m_nOwnerID))) {
        owner->Translate(0, -change);
        document->Close(nullptr, owner, true);
    }
    if (auto* row = dynamic_cast<CSteelSectionRefObject*>(document->Open(layoutID))) {
        row->m_dOffset = offset;
        document->Close(nullptr, row, true);
    }
    document->Commit();
}
