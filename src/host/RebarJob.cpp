#include "host/RebarJob.h"

#include <cstdio>
#include <memory>

#include "host/ProjectModel.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/steel/CVNM_Steel.h"
#include "modelkeeper/steel/RefComList.h"
#include "platform/afx/CodePage.h"
#include "platform/common/StringTools.h"
#include "platform/drawkit/CGraph.h"
#include "platform/hostlink/HostLink.h"
#include "platform/inputdesk/CDesktopDrawer.h"
#include "platform/inputdesk/CQVPreEditorInterchangeInfoBase.h"
#include "platform/inputdesk/CReferencePlaneGroup.h"
#include "platform/inputshell/SVTool.h"
#include "rebardesk/core/CGeneralSteelP0Data.h"
#include "rebardesk/core/CRebarDeskView.h"
#include "rebardesk/core/CXRebarDesk.h"

namespace host {

namespace {

void RebarPrintLine(const CString& text) { std::printf("%s\n", codepage::GbkToUtf8(text.str()).c_str()); }

CGeneralConstructionLine RebarEditorLine(const CString& name, const CConstructionLine& line) {
    CGeneralConstructionLine editorLine;
    editorLine.SetName(name);
    editorLine.SetType(line.m_nKind);
    editorLine.SetTrendType(line.m_nDirection);
    editorLine.SetCurve(line.m_Curve);
    return editorLine;
}

// The component's lines as the editor's plane templates: the elevation's
// frame lines, and the section's lines in name order.
CReferencePlaneGroup RebarPlaneGroup(const RefComList& list, const CString& component) {
    std::vector<CGeneralConstructionLine> elevation;
    const ConstructionLineMap& elevationLines = list.GetRefLineMap(kPlaneElevation);
    for (const char* name : {"左端线", "右端线", "顶缘线", "底缘线"}) {
        const auto found = elevationLines.find(name);
        if (found == elevationLines.end()) {
            vn_print_info(hostlink::kMessageWarning, "构件\"%s\"的立面没有参考线\"%s\"", component.GetString(), name);
            continue;
        }
        elevation.push_back(RebarEditorLine(found->first, found->second));
    }
    std::vector<CGeneralConstructionLine> section;
    for (const auto& [name, line] : list.GetRefLineMap(kPlaneSection)) section.push_back(RebarEditorLine(name, line));
    CReferencePlaneGroup group;
    group.AddReferencePlane("立面", elevation);
    group.AddProfileReferencePlane("断面", section, {}, CReferencePlaneItem::RP_SECTION);
    return group;
}

// The steel entry the table holds for the component, or null.
CVNM_Steel* RebarSteelEntry(CVNM_SynModel& model, const CString& component) {
    for (int position = 0; position < model.m_SteelTable.size(); ++position) {
        auto* entry = dynamic_cast<CVNM_Steel*>(model.m_SteelTable[position]);
        if (entry && entry->GetName() == component) return entry;
    }
    return nullptr;
}

CWndInfo RebarViewport(const CString& name, const CString& viewType) {
    CWndInfo info;
    info.SetWindowIdentifer(SVTool::CreateGUIDTag());
    info.SetName(name, viewType, name, CString());
    return info;
}

void RebarPrintViewports(const CRebarDeskView& view) {
    const auto number = [](double value) { return string_tools::num_to_string(value, 3); };
    for (const auto& viewport : view.GetDataBase()->GetViewports()) {
        std::vector<CGeneralConstructionLine> lines;
        view.GetP0Data()->FindRefLines(view.GetViewportPlaneID(viewport->GetViewportID()), lines, 0);
        CString heading;
        heading.Format("视口 %s %s  构造线 %d", viewport->GetWndInfo().GetName().GetString(),
                       viewport->GetWndInfo().GetFullName().GetString(), static_cast<int>(lines.size()));
        RebarPrintLine(heading);
        for (const CGeneralConstructionLine& line : lines) {
            const CDblPoint start = line.GetStartPoint();
            const CDblPoint end = line.GetEndPoint();
            CString text;
            text.Format("  %s  方向 %d  长度 %s  起点 (%s, %s)  终点 (%s, %s)", line.GetName().GetString(),
                        line.GetTrendType(), number(line.GetCurve().Length()).GetString(),
                        number(start.x).GetString(), number(start.y).GetString(), number(end.x).GetString(),
                        number(end.y).GetString());
            RebarPrintLine(text);
        }
    }
}

}  // namespace

bool RunRebarJob(const std::vector<CString>& arguments) {
    bool kangJian = false;
    bool save = false;
    CString dxf;
    for (size_t i = 3; i < arguments.size(); ++i) {
        if (arguments[i] == "--kj") {
            kangJian = true;
        } else if (arguments[i] == "--save") {
            save = true;
        } else if (arguments[i] == "--dxf" && i + 1 < arguments.size() && dxf.IsEmpty()) {
            dxf = arguments[++i];
        } else {
            vn_print_info(hostlink::kMessageError, "用法: rebar FILE.vnr MODEL COMPONENT [--kj] [--save] [--dxf OUT.dxf]");
            return false;
        }
    }
    CVNM_SynModel* model = OpenProjectModel(arguments[0], arguments[1]);
    if (!model) return false;
    const CString& component = arguments[2];
    if (!model->GetComponentTable().GetComponent(component, 0)) {
        vn_print_info(hostlink::kMessageError, "模型\"%s\"中没有构件\"%s\"", model->GetName().GetString(),
                      component.GetString());
        return false;
    }
    // The entry's own applied components when it has them; else the lines
    // of the component alone, as a new entry would take them.
    const CVNM_Steel* entry = RebarSteelEntry(*model, component);
    RefComList list;
    if (entry && entry->GetSteel() && !entry->GetSteel()->GetCurComponentInfo().GetComponentNames().empty())
        list = entry->GetSteel()->GetCurComponentInfo();
    else
        list.SetComponentList(model, {component});
    list.UpdateFrameRefLines(model);

    std::unique_ptr<CObject> made(CRuntimeClass::CreateObject("CRebarDeskView"));
    auto* view = dynamic_cast<CRebarDeskView*>(made.get());
    if (!view || !view->InitializeFramework()) {
        vn_print_info(hostlink::kMessageError, "钢筋编辑器加载失败");
        return false;
    }
    if (kangJian) view->SetAsKangJianView();
    auto* document = dynamic_cast<CGeneralSteelP0Data*>(view->GetP0Data());
    if (!document) return false;
    document->SetSteelPath(entry ? entry->GetPath() : CString());
    const CReferencePlaneGroup group = RebarPlaneGroup(list, component);
    const std::unique_ptr<CQVPreEditorInterchangeInfoBase> exchange(view->CreateInterchangeInfoBase());
    exchange->AddWndInfo(RebarViewport("立面", CXRebarDesk::m_strShuWanTypeViewName));
    exchange->AddWndInfo(RebarViewport("断面", CXRebarDesk::m_strSectionLayViewName));
    document->BeginLoadData();
    view->UpdateRefPlaneData(group);
    const bool readIn = view->OnDataIn(exchange.get(), group);
    if (!readIn) vn_print_info(hostlink::kMessageDetail, "构件\"%s\"的钢筋未读入编辑器", component.GetString());
    view->LoadFileForInit(exchange.get());
    document->m_nVariableSection = document->CalcIsVariableSection();
    document->m_nCircleSection = list.IsCircleSection();
    document->EndLoadData();

    CString heading;
    heading.Format("%s: 构件 %s  视图 %s  钢筋数据 %s  变截面 %s", view->GetEditorAppName().GetString(),
                   component.GetString(), view->GetViewTypeName().GetString(),
                   entry ? entry->GetPath().GetString() : "无", document->m_nVariableSection ? "是" : "否");
    RebarPrintLine(heading);
    RebarPrintViewports(*view);
    if (!dxf.IsEmpty()) {
        CGraph graph;
        CDesktopDrawer::Draw(*view, graph);
        if (!graph.ExportToDXF(dxf)) return false;
    }
    if (!save) return true;
    // Data out writes the editor's whole state over the entry's: from an
    // editor that never read the entry it would erase what the entry holds
    // (its section layouts among them), so it runs only after a data in.
    // The exchange object stays with the host for the next data in.
    if (readIn)
        view->OnDataOut(exchange.get());
    else
        vn_print_info(hostlink::kMessageWarning, "构件\"%s\"的钢筋未读入编辑器，不写回钢筋数据",
                      component.GetString());
    return SaveUnlessFailed(arguments[0]);
}

}  // namespace host
