#include "rebardesk/drawing/SteelEntityBuilder.h"

#include <algorithm>
#include <cmath>

#include "platform/inputdesk/CGeneralConstructionLine.h"
#include "platform/inputdesk/CQVPreDesktopPlane.h"
#include "platform/inputshell/CDrawSetting.h"
#include "platform/inputshell/CRefDataObject.h"
#include "platform/inputshell/SVTool.h"
#include "platform/spanshaper/QVDimAlign.h"
#include "rebardesk/core/CGeneralSteelP0Data.h"
#include "rebardesk/drawing/CGuJinDim.h"
#include "rebardesk/drawing/CGuJinObj.h"
#include "rebardesk/drawing/CJiaJinLeiObj.h"
#include "rebardesk/drawing/CKangJianObj.h"
#include "rebardesk/drawing/CSecDimModifyReactor.h"
#include "rebardesk/drawing/CSteelSectionObject.h"
#include "rebardesk/objects/CGuJinRefObj.h"
#include "rebardesk/objects/CJiaJinLeiRefObj.h"
#include "rebardesk/objects/CKangJianRefObj.h"
#include "rebardesk/objects/RibTypeList.h"
#include "rebardesk/objects/CSteelSectionItemRefObject.h"
#include "rebardesk/objects/CSteelSectionRefObject.h"

namespace {

constexpr int SteelEntityBuilderDimSubType = 4;
constexpr int SteelEntityBuilderLinkedCopyFlag = 512;
constexpr int SteelEntityBuilderDistributionReplace = 0x20000;
// The colour of a rib row that holds a diaphragm or rigid rib, and of the
// dimensions of an object that may not be edited.
constexpr COLORREF SteelEntityBuilderRigidRibColour = 0xFF0000;
constexpr COLORREF SteelEntityBuilderReadOnlyDimColour = 12500670;

void SteelEntityBuilderInvert(SV2::SV2Object& entity) {
    BYTE red = 0, green = 0, blue = 0, alpha = 0;
    entity.GetRGBA(red, green, blue, alpha);
    entity.SetRGBA(static_cast<BYTE>(255 - red), static_cast<BYTE>(255 - green), static_cast<BYTE>(255 - blue), 255);
}

// A dimension of the object: a sub-entity of sub-type 4 with its index.
void SteelEntityBuilderDimPiece(SV2::CDimBase& dimension, int subIndex, int textSide, bool externalTextLeft,
                                const char* kind) {
    dimension.SetSubEntity(1);
    dimension.SetSubIndex(subIndex);
    dimension.SetSubType(SteelEntityBuilderDimSubType);
    dimension.SetTextSide(textSide);
    dimension.SetExternalTextLeft(externalTextLeft);
    dimension.SetDimType(kind);
}

std::vector<CDblPoint> SteelEntityBuilderRunPoints(const std::vector<std::pair<unsigned, CDblPoint>>& run) {
    std::vector<CDblPoint> points;
    for (const auto& [index, point] : run) points.push_back(point);
    return points;
}

// The names of the row's rib types in order, a name equal to the one before
// it left out: A, A, B, A gives "A,B,A".
CString SteelEntityBuilderRibNames(const CJiaJinLeiRefObj& row) {
    CString text, last;
    bool first = true;
    for (const JiaJinLeiPlateInfo& plate : row.m_layout.m_plates) {
        if (!first && plate.m_typeName == last) continue;
        if (!first) text += ",";
        text += plate.m_typeName;
        last = plate.m_typeName;
        first = false;
    }
    return text;
}

}  // namespace

// What the builder needs of each distributed kind.
struct SteelEntityBuilderRow {
    const CDrawableObject* object = nullptr;
    int linkState = 0;
    const CRefLinePoint* start = nullptr;
    const CRefLinePoint* end = nullptr;
    const std::vector<std::vector<std::pair<unsigned, CDblPoint>>>* groups = nullptr;
    CString contextText;
    const char* alias = nullptr;
    bool rigidRib = false;
};

bool SteelEntityBuilder::HasRigidRib(const std::vector<JiaJinLeiPlateInfo>& items) {
    return std::any_of(items.begin(), items.end(),
                       [](const JiaJinLeiPlateInfo& item) { return item.m_typeName == kRigidRibTypeName; });
}

void SteelEntityBuilder::MarkReadOnlyDims(EntityList& dimensions, bool marked) {
    if (!marked) return;
    for (std::unique_ptr<SV2::CEntityBase>& entity : dimensions) {
        if (auto* dimension = dynamic_cast<SV2::CDimBase*>(entity.get())) {
            dimension->SetReadOnlyMarkStatus(true);
            dimension->SetColor(SteelEntityBuilderReadOnlyDimColour);
        }
    }
}

void SteelEntityBuilder::ApplyObjectState(SV2::SV2Object& entity, int linkState, int colourIndex) const {
    if (m_pDocument->m_nReadOnly != 0)
        ApplyDrawState(entity, EntityDrawState::DocumentReadOnly);
    else if (linkState == -1)
        ApplyDrawState(entity, EntityDrawState::LinkedCopy);
    else if (m_pObject->IsReadOnly())
        ApplyDrawState(entity, EntityDrawState::ReadOnly);
    else if (colourIndex >= 0)
        entity.SetColor(colourIndex);
    else
        ApplyDrawState(entity, EntityDrawState::Incomplete);
}

int SteelEntityBuilder::EntityColourIndex() const {
    const CDrawSetting* settings = m_pDocument->GetDrawSetting();
    return settings ? settings->GetDefaultLCInfo().m_nColor : SV2::kColourByLayer;
}

bool SteelEntityBuilder::BuildDistributed(std::unique_ptr<SV2::SV2Object> entity, const SteelEntityBuilderRow& row,
                                          EntityList& entities, EntityList& dimensions) {
    ApplyLineStyle(*entity);
    if (row.rigidRib) entity->SetColor(SteelEntityBuilderRigidRibColour);
    ApplyObjectState(*entity, row.linkState, EntityColourIndex());
    if (row.rigidRib && m_pDocument->m_nReadOnly == 0 && row.linkState != -1 && !m_pObject->IsReadOnly())
        entity->SetColor(SteelEntityBuilderRigidRibColour);
    entities.push_back(std::move(entity));

    auto dimension = std::make_unique<CGuJinDim>();
    if (row.alias) dimension->SetAlias(row.alias);
    dimension->SetRefDataKey(m_pObject->GetID());
    dimension->SetP0Data(m_pDocument);
    SteelEntityBuilderDimPiece(*dimension, 0, 0, true, "PropDim");
    dimension->SetReplace(SteelEntityBuilderDistributionReplace);
    const auto& groups = *row.groups;
    if (!groups.empty()) {
        if (groups.front().empty() || groups.back().empty()) return true;
        const CDblPoint first = groups.front().front().second, last = groups.back().back().second;
        CDblPoint left = first, right = last;
        if (SVTool::IsLarger(left.x, right.x)) std::swap(left, right);
        CDblPoint start = row.start->GetPoint(), end = row.end->GetPoint();
        start.y = end.y = left.y;
        if (SVTool::IsLarger(start.x, end.x))
            dimension->SetEdgeSpans(right, start, end, left, 1);
        else
            dimension->SetEdgeSpans(start, left, right, end, 0);
        const CDrawSetting* settings = m_pDocument->GetDrawSetting();
        const int precision = settings ? settings->GetDistancePrecision() : 0;
        for (const auto& run : groups) {
            if (run.size() < 2) continue;
            CString text;
            text.Format("%s", SVTool::CalcSpaceShowText(SteelEntityBuilderRunPoints(run), precision).GetString());
            dimension->AddSpan(DimSpan(run.front().second, run.back().second, text, CString()));
        }
        dimension->SetContextText(row.contextText, 0);
        dimension->SetPoints(first, last);
    }
    dimensions.push_back(std::move(dimension));
    FormatDims(dimensions);
    ApplyDimShowFlags(dimensions);
    MarkReadOnlyDims(dimensions, row.linkState == -1 || m_pObject->IsReadOnly());
    return true;
}

bool SteelEntityBuilder::BuildNothing(EntityList& entities, EntityList& dimensions) const {
    entities.clear();
    dimensions.clear();
    return false;
}

bool SteelEntityBuilder::CanBuild(const char* showFlag) const {
    if (!m_pObject || !m_pDocument || m_pObject->IsDrawSuppressed()) return false;
    if (!showFlag) return true;
    const CDrawSetting* settings = m_pDocument->GetDrawSetting();
    return !settings || settings->GetObjShowFlag(showFlag) != 0;
}

void SteelEntityBuilder::BindEntity(SV2::CEntityBase& entity) const {
    entity.SetRefDataKey(m_pObject->GetID());
    entity.SetP0Data(m_pDocument);
}

void SteelEntityBuilder::ApplyDrawState(SV2::SV2Object& entity, EntityDrawState state) {
    switch (state) {
    case EntityDrawState::ReadOnly:
        entity.SetRemovable(false);
        entity.SetOperationFlag(0);
        entity.SetLocked(true);
        entity.SetRGBA(192, 192, 192, 255);
        break;
    case EntityDrawState::LinkedCopy:
        entity.SetRemovable(true);
        entity.SetOperationFlag(0);
        entity.AddOperationFlag(SteelEntityBuilderLinkedCopyFlag);
        entity.SetLocked(false);
        SteelEntityBuilderInvert(entity);
        break;
    case EntityDrawState::DocumentReadOnly:
        entity.SetRemovable(false);
        entity.SetOperationFlag(0);
        entity.SetLocked(true);
        SteelEntityBuilderInvert(entity);
        break;
    case EntityDrawState::Incomplete: entity.SetRGBA(255, 255, 0, 255); break;
    }
}

void SteelEntityBuilder::ApplyLineStyle(SV2::SV2Object& entity) const {
    const CDrawSetting* settings = m_pDocument ? m_pDocument->GetDrawSetting() : nullptr;
    if (!settings) return;
    const LineCharacterInfo& style = settings->GetDefaultLCInfo();
    entity.SetColor(style.m_nColor);
    entity.SetLinePatten(style.m_nPattern == 0 ? "SOLID" : "DASHDOT");
    entity.SetLineWidth(static_cast<double>(style.m_nWidth));
}

void SteelEntityBuilder::FormatDims(EntityList& dimensions) const {
    const CDrawSetting* settings = m_pDocument ? m_pDocument->GetDrawSetting() : nullptr;
    if (!settings) return;
    for (std::unique_ptr<SV2::CEntityBase>& entity : dimensions) {
        if (auto* dimension = dynamic_cast<SV2::CDimBase*>(entity.get())) SVTool::FormatDim(*dimension, *settings);
    }
}

void SteelEntityBuilder::ApplyDimShowFlags(EntityList& dimensions) const {
    const CDrawSetting* settings = m_pDocument ? m_pDocument->GetDrawSetting() : nullptr;
    if (!settings) return;
    for (std::unique_ptr<SV2::CEntityBase>& entity : dimensions) {
        if (auto* dimension = dynamic_cast<SV2::CDimBase*>(entity.get()))
            dimension->SetVisible(settings->GetDimShowFlag(dimension->GetDimType()) != 0);
    }
}

bool SteelEntityBuilder::BuildLMSteel(EntityList& entities, EntityList& dimensions) {
    return BuildNothing(entities, dimensions);
}

bool SteelEntityBuilder::BuildGuJin(EntityList& entities, EntityList& dimensions) {
    entities.clear();
    dimensions.clear();
    const auto* object = dynamic_cast<const CGuJinRefObj*>(m_pObject);
    if (!object || !CanBuild("GJObj")) return false;
    auto entity = std::make_unique<CGuJinObj>();
    BindEntity(*entity);
    entity->GetRow().Copy(object);
    SteelEntityBuilderRow row{object, object->m_linkState, &object->m_layout.m_start, &object->m_layout.m_end,
                              &object->m_groups, CString(), nullptr, false};
    row.contextText.Format("d=%g;n=%d", object->m_layout.m_diameter, object->m_layout.m_legCount);
    return BuildDistributed(std::move(entity), row, entities, dimensions);
}

bool SteelEntityBuilder::BuildKangJian(EntityList& entities, EntityList& dimensions) {
    entities.clear();
    dimensions.clear();
    const auto* object = dynamic_cast<const CKangJianRefObj*>(m_pObject);
    if (!object || !CanBuild("KJObj")) return false;
    auto entity = std::make_unique<CKangJianObj>();
    BindEntity(*entity);
    entity->GetRow().Copy(object);
    SteelEntityBuilderRow row{object, object->m_linkState, &object->m_layout.m_start, &object->m_layout.m_end,
                              &object->m_groups, CString(), "抗剪连接件", false};
    row.contextText.Format("d=%g;n=%d", object->m_layout.m_diameter, object->m_layout.m_count);
    return BuildDistributed(std::move(entity), row, entities, dimensions);
}

bool SteelEntityBuilder::BuildJiaJinLei(EntityList& entities, EntityList& dimensions) {
    entities.clear();
    dimensions.clear();
    const auto* object = dynamic_cast<const CJiaJinLeiRefObj*>(m_pObject);
    if (!object || !CanBuild("JJLObj")) return false;
    auto entity = std::make_unique<CJiaJinLeiObj>();
    BindEntity(*entity);
    entity->GetRow().Copy(object);
    const SteelEntityBuilderRow row{object,
                                    object->m_linkState,
                                    &object->m_layout.m_start,
                                    &object->m_layout.m_end,
                                    &object->m_groups,
                                    SteelEntityBuilderRibNames(*object),
                                    "横竖肋",
                                    HasRigidRib(object->m_layout.m_plates)};
    return BuildDistributed(std::move(entity), row, entities, dimensions);
}

bool SteelEntityBuilder::BuildSteelSection(EntityList& entities, EntityList& dimensions) {
    entities.clear();
    dimensions.clear();
    const auto* row = dynamic_cast<const CSteelSectionRefObject*>(m_pObject);
    if (!row || !CanBuild(nullptr)) return false;
    auto entity = std::make_unique<CSteelSectionObject>();
    BindEntity(*entity);
    entity->GetSectionRow().Copy(row);
    ApplyLineStyle(*entity);
    if (m_pDocument->m_nReadOnly != 0)
        ApplyDrawState(*entity, EntityDrawState::DocumentReadOnly);
    else if (row->IsReadOnly())
        ApplyDrawState(*entity, EntityDrawState::ReadOnly);
    else if (const CDrawSetting* settings = m_pDocument->GetDrawSetting())
        entity->SetColor(settings->GetDefaultLCInfo().m_nColor);
    entities.push_back(std::move(entity));

    // The row's offset along its line, from the line's start (or, for a
    // negative offset, back from its end).
    CGeneralConstructionLine line;
    if (!m_pDocument->FindRefLine(row->GetRefPlaneKey(), row->m_strLayoutLine, line)) return true;
    line.Offset(row->m_dOffset);
    const CQVCurve& curve = line.GetCurve();
    if (row->m_vecInstance.empty()) return true;
    double position = 0;
    if (const auto* item = dynamic_cast<const CSteelSectionItemRefObject*>(m_pDocument->Find(row->m_vecInstance[0].first)))
        position = item->GetPosition();
    CDblPoint from = curve.StartPoint(), to;
    if (SVTool::IsLargerEQ(position, 0)) {
        curve.PointFromLength(position, to, 0);
    } else {
        from = curve.EndPoint();
        curve.PointFromLength(curve.Length() + position, to, 0);
        std::swap(from, to);
    }
    CString text;
    text.Format("S=%g", std::fabs(position));
    std::unique_ptr<SV2::CDimBase> dimension =
        SV2::QVDimAlign::CreateDimension(to.x, to.y, from.x, from.y, text, row->GetID(), m_pDocument);
    if (!dimension) return true;
    SteelEntityBuilderDimPiece(*dimension, 0, 1, true, "PropDim");
    dimension->SetReactor(std::make_unique<CSecDimModifyReactor>(m_pDocument, row->GetID(), row->GetRefPlaneKey()));
    dimensions.push_back(std::move(dimension));
    FormatDims(dimensions);
    ApplyDimShowFlags(dimensions);
    return true;
}

void AddBuiltEntities(CQVPreDesktopPlane* plane, const CRefDataObject& object, SteelEntityBuilder::EntityList& entities,
                      SteelEntityBuilder::EntityList& dimensions) {
    if (!plane) return;
    for (SteelEntityBuilder::EntityList* list : {&entities, &dimensions}) {
        for (std::unique_ptr<SV2::CEntityBase>& entity : *list) {
            entity->SetMasterPlaneID(object.GetRefPlaneKey());
            plane->AddGraphicElement(std::move(entity), object.GetName());
        }
    }
}
