#include "resulthub/results/file/CVnGraphicDxf.h"

#include "platform/drawkit/CGraph.h"

namespace {

CDblPoint ToDblPoint(const CVnPoint2D& point) { return CDblPoint(point.x, point.y); }

}  // namespace

CVnGraphicDxf::CVnGraphicDxf() : m_pGraph(new CGraph) {}

CVnGraphicDxf::~CVnGraphicDxf() {
    delete m_pGraph;
    m_pGraph = nullptr;
}

void CVnGraphicDxf::CreateFileA(const std::string& path) { m_strPath = path; }

void CVnGraphicDxf::AddLayer(const std::string& name, int colour) {
    m_pGraph->AddLayer(CString(name), colour, "Continuous", 0);
}

void CVnGraphicDxf::AddLine(const CVnLine2D& line, const std::string& layer) const {
    m_pGraph->GetObjFactory()->AddLine(ToDblPoint(line.GetStartPoint()), ToDblPoint(line.GetEndPoint()), CString(layer));
}

void CVnGraphicDxf::AddText(const CVnPoint2D& position, const std::string& text, const std::string& layer,
                            double height) const {
    m_pGraph->GetObjFactory()->AddText(CString(text), ToDblPoint(position), height, 0.0, CString(layer), CString());
}

void CVnGraphicDxf::AddCircle(const CVnPoint2D& centre, double radius, const std::string& layer) {
    m_pGraph->GetObjFactory()->AddDonut(ToDblPoint(centre), 0.0, radius, CString(layer));
}

void CVnGraphicDxf::AddPLine(const std::vector<CVnPoint2D>& points, const std::string& layer, int flag) {
    CDblPointArray array;
    for (const CVnPoint2D& point : points) array.Add(ToDblPoint(point));
    m_pGraph->GetObjFactory()->AddLWPLine(array, flag, 0.0, CString(layer));
}

bool CVnGraphicDxf::CloseFile() { return m_pGraph->ExportToDXF(CString(m_strPath)); }
