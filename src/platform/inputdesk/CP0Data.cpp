#include "platform/inputdesk/CP0Data.h"

#include <cmath>
#include <limits>

#include "platform/inputdesk/CGContructionLineRefObject.h"
#include "platform/inputdesk/CReferencePlaneBase.h"
#include "platform/inputdesk/CReferencePlaneGroup.h"

IMPLEMENT_DYNAMIC(CP0Data, CP0DataBase)

bool CP0Data::GetReferencePlaneGroup(CReferencePlaneGroup&) const { return false; }

unsigned CP0Data::AddReferenceInstance(const CWndInfo& info) {
    const CP0DataNoUndoScope noUndo(*this);
    unsigned planeID = 0;
    if (const CReferencePlaneBase* existing = FindReferencePlaneByViewID(info.GetWindowIdentifer())) {
        planeID = existing->GetID();
    } else {
        auto* plane = new CReferencePlaneBase;
        plane->SetWndInfo(info);
        planeID = Add(plane, false);
    }
    CReferencePlaneGroup group;
    GetReferencePlaneGroup(group);
    if (const CReferencePlaneItem* item = group.FindItem(info.GetTemplateName()))
        AddRefLines(planeID, item->GetConstructionLines());
    return planeID;
}

unsigned CP0Data::AddReferenceInstance(const CString& templateName, const CString& windowIdentifier) {
    CWndInfo info;
    if (const CReferencePlaneBase* existing = FindReferencePlaneByViewID(windowIdentifier)) info = existing->GetWndInfo();
    info.SetWindowIdentifer(windowIdentifier);
    info.SetTemplateName(templateName);
    return AddReferenceInstance(info);
}

bool CP0Data::DeleteReferenceInstance(unsigned planeID) {
    auto* plane = dynamic_cast<CReferencePlaneBase*>(Find(planeID));
    if (!plane) return false;
    const CP0DataNoUndoScope noUndo(*this);
    DeleteRefLines(planeID, false);
    return Delete(nullptr, planeID, false);
}

void CP0Data::DeleteRefLines(unsigned planeID, bool notify) {
    const CP0DataNoUndoScope noUndo(*this);
    std::vector<CRefDataObject*> lines;
    FindObject(RUNTIME_CLASS(CGContructionLineRefObject), lines);
    for (CRefDataObject* line : lines) {
        if (line->GetRefPlaneKey() == planeID) Delete(nullptr, line->GetID(), notify);
    }
}

void CP0Data::AddRefLines(unsigned planeID, const std::vector<CGeneralConstructionLine>& lines) {
    const auto* plane = dynamic_cast<const CReferencePlaneBase*>(Find(planeID));
    if (!plane) return;
    const CP0DataNoUndoScope noUndo(*this);
    for (const CGeneralConstructionLine& line : lines) {
        auto* object = new CGContructionLineRefObject;
        object->SetLine(line);
        object->SetRefPlaneKey(planeID);
        object->SetCreateViewportID(plane->GetUniqueID());
        object->SetCreateViewportTemplateName(plane->GetTemplateName());
        Add(object, false);
    }
}

CReferencePlaneBase* CP0Data::FindReferencePlaneByViewID(const CString& viewportID) const {
    std::vector<CRefDataObject*> planes;
    FindObjectKindOf(RUNTIME_CLASS(CReferencePlaneBase), planes);
    for (CRefDataObject* plane : planes) {
        if (plane->GetUniqueID() == viewportID) return static_cast<CReferencePlaneBase*>(plane);
    }
    return nullptr;
}

bool CP0Data::FindReferencePlaneIDByViewID(const CString& viewportID, unsigned& planeID) const {
    const CReferencePlaneBase* plane = FindReferencePlaneByViewID(viewportID);
    if (!plane) return false;
    planeID = plane->GetID();
    return true;
}

bool CP0Data::FindRefLine(unsigned planeID, const CString& name, CGeneralConstructionLine& line) const {
    std::vector<CGeneralConstructionLine> lines;
    FindRefLines(planeID, lines, 0);
    for (const CGeneralConstructionLine& candidate : lines) {
        if (candidate.GetName() == name) {
            line = candidate;
            return true;
        }
    }
    return false;
}

void CP0Data::FindRefLines(unsigned planeID, std::vector<CGeneralConstructionLine>& lines, int direction) const {
    lines.clear();
    std::vector<CRefDataObject*> objects;
    FindObject(RUNTIME_CLASS(CGContructionLineRefObject), objects);
    for (const CRefDataObject* object : objects) {
        if (object->GetRefPlaneKey() != planeID) continue;
        const CGeneralConstructionLine& line = static_cast<const CGContructionLineRefObject*>(object)->GetLine();
        if (direction == 0 || line.GetTrendType() == direction) lines.push_back(line);
    }
}

void CP0Data::FindRefLineNameList(unsigned planeID, std::vector<CString>& names, int, int direction) const {
    names.clear();
    std::vector<CGeneralConstructionLine> lines;
    FindRefLines(planeID, lines, direction);
    for (const CGeneralConstructionLine& line : lines) names.push_back(line.GetName());
}

bool CP0Data::AutoFindRefLineX(unsigned planeID, const CDblPoint& point, CString& name, double& offset) const {
    return AutoFindRefLine(planeID, point, CGeneralConstructionLine::REFLINE_X, name, offset);
}

bool CP0Data::AutoFindRefLineY(unsigned planeID, const CDblPoint& point, CString& name, double& offset) const {
    return AutoFindRefLine(planeID, point, CGeneralConstructionLine::REFLINE_Y, name, offset);
}

bool CP0Data::AutoFindRefLine(unsigned planeID, const CDblPoint& point, int direction, CString& name,
                              double& offset) const {
    std::vector<CGeneralConstructionLine> lines;
    FindRefLines(planeID, lines, direction);
    double best = std::numeric_limits<double>::max();
    bool found = false;
    for (const CGeneralConstructionLine& line : lines) {
        if (line.GetCurve().IsEmpty()) continue;
        CDblPoint nearest;
        const double distance = line.GetCurve().ShortestDistance(point, nearest);
        if (distance >= best) continue;
        best = distance;
        name = line.GetName();
        // Signed along the axis the line fixes.
        offset = direction == CGeneralConstructionLine::REFLINE_X ? point.x - nearest.x : point.y - nearest.y;
        found = true;
    }
    return found;
}

bool CP0Data::BindObjectwithViewport(unsigned id, const CString& viewportID, int show) {
    CRefDataObject* object = Open(id);
    if (!object) return false;
    if (show != 0)
        object->AddViewport(viewportID);
    else
        object->DeleteViewport(viewportID);
    return Close(nullptr, object, true);
}
