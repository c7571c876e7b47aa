#include "platform/inputdesk/CQVPreDesktopPlane.h"

#include "platform/inputdesk/CGeneralConstructionObject.h"
#include "platform/inputdesk/CGraphicDataBaseGenerator.h"

CQVPreDesktopPlane::CQVPreDesktopPlane(const CWndInfo& info, std::unique_ptr<CGraphicDataBaseGenerator> generator)
    : m_WndInfo(info), m_pGenerator(std::move(generator)) {}

CQVPreDesktopPlane::~CQVPreDesktopPlane() = default;

void CQVPreDesktopPlane::AddGraphicElement(std::unique_ptr<SV2::CEntityBase> entity, const CString& owner) {
    if (!entity) return;
    entity->SetViewPort(GetViewportID());
    m_vecElement.emplace_back(std::move(entity), owner);
}

SV2::CEntityBase* CQVPreDesktopPlane::FindGraphicElement(unsigned objectID) const {
    for (const auto& [entity, owner] : m_vecElement) {
        if (entity->GetRefDataKey() == objectID) return entity.get();
    }
    return nullptr;
}

int CQVPreDesktopPlane::GetDimTypeShow(const CString& kind) const {
    const auto found = m_mapDimShow.find(kind);
    return found == m_mapDimShow.end() ? 1 : found->second;
}
