#include "rebardesk/drawing/SteelEntityBuilder.h"

#include <cmath>

#include "platform/inputdesk/CGeneralConstructionLine.h"
#include "platform/inputdesk/CQVPreDesktopPlane.h"
#include "platform/inputshell/CDrawSetting.h"
#include "platform/inputshell/CRefDataObject.h"
#include "platform/inputshell/SVTool.h"
#include "platform/spanshaper/QVDimAlign.h"
#include "rebardesk/core/CGeneralSteelP0Data.h"
#include "rebardesk/drawing/CSecDimModifyReactor.h"
#include "rebardesk/drawing/CSteelSectionObject.h"
#include "rebardesk/objects/CSteelSectionItemRefObject.h"
#include "rebardesk/objects/CSteelSectionRefObject.h"

namespace {

constexpr int SteelEntityBuilderDimSubType = 4;
constexpr int SteelEntityBuilderLinkedCopyFlag = 512;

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

}  // namespace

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
    return BuildNothing(entities, dimensions);
}

bool SteelEntityBuilder::BuildKangJian(EntityList& entities, EntityList& dimensions) {
    return BuildNothing(entities, dimensions);
}

bool SteelEntityBuilder::BuildJiaJinLei(EntityList& entities, EntityList& dimensions) {
    return BuildNothing(entities, dimensions);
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
