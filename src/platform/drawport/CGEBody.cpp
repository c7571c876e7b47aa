#include "platform/drawport/CGEBody.h"

#include <numbers>
#include <set>
#include <string>

#include "platform/drawkit/CGraph.h"
#include "platform/drawport/CGEEntity.h"
#include "platform/hostlink/HostLink.h"

CGEBody::CGEBody() = default;
CGEBody::~CGEBody() = default;

void CGEBody::SetFile(const CString& path, const CString& format) {
    m_strPath = path;
    m_strFormat = format;
}

void CGEBody::Add(CGEEntity* entity, const CDrawProp& property) {
    AddEntity(std::unique_ptr<CGEEntity>(entity), property);
}

void CGEBody::AddEntity(std::unique_ptr<CGEEntity> entity, const CDrawProp& property) {
    if (entity) m_vecEntity.emplace_back(std::move(entity), property);
}

bool CGEBody::Export(bool) const {
    const bool dxf = m_strFormat.IsEmpty() || m_strFormat.CompareNoCase("dxf") == 0;
    if (!dxf || drawport::IsDwgPath(m_strPath)) {
        drawport::RefuseDwgPath(m_strPath.IsEmpty() ? CString("*.dwg") : m_strPath);
        return false;
    }
    CGraph graph;
    std::set<std::string> declared;
    for (const auto& [entity, property] : m_vecEntity) {
        if (declared.insert(property.GetLayer().GetString()).second)
            graph.AddLayer(property.GetLayer(), property.GetColour(), property.GetLineType(), 0);
        entity->DrawInto(graph, property.GetLayer());
    }
    return graph.ExportToDXF(m_strPath);
}

namespace drawport {

bool IsDwgPath(const CString& path) {
    return path.GetLength() >= 4 && path.Right(4).CompareNoCase(".dwg") == 0;
}

bool RefuseDwgPath(const CString& path) {
    vn_print_info(hostlink::kMessageError, "DWG文件无法在此读写: %s", path.GetString());
    return true;
}

}  // namespace drawport
