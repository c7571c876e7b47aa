#include "host/rebar/RebarJob.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "host/Job.h"
#include "host/JobOutput.h"
#include "host/PrintLine.h"
#include "host/ProjectModel.h"
#include "host/rebar/RebarScript.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/steel/table/CVNM_Steel.h"
#include "modelkeeper/steel/reference/RefComList.h"
#include "platform/afx/CodePage.h"
#include "platform/win32/AtomicFile.h"
#include "platform/common/StringTools.h"
#include "platform/afx/CFileDialog.h"
#include "platform/drawkit/CGraph.h"
#include "platform/drawport/CGEBody.h"
#include "platform/hostlink/command_line_interface.h"
#include "platform/hostlink/HostLink.h"
#include "editor/inputdesk/CDesktopDrawer.h"
#include "editor/inputdesk/CQVPreEditorInterchangeInfoBase.h"
#include "editor/inputdesk/CReferencePlaneGroup.h"
#include "editor/inputshell/SVTool.h"
#include "editor/spanshaper/CSV2CmdHandler.h"
#include "rebardesk/core/CGeneralSteelP0Data.h"
#include "rebardesk/core/CRebarDeskView.h"
#include "rebardesk/core/CXRebarDesk.h"
#include "rebardesk/core/RefLineTools.h"
#include "rebardesk/core/SteelDataIn.h"
#include "rebardesk/objects/CGuJinRefObj.h"
#include "rebardesk/objects/CJiaJinLeiRefObj.h"
#include "rebardesk/objects/CKangJianRefObj.h"
#include "rebardesk/objects/CLMSteelRefDataObject.h"
#include "rebardesk/objects/CSteelSectionRefObject.h"

namespace host {

namespace {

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

CWndInfo RebarViewport(const CString& name, const CString& viewType, const CString& category) {
    CWndInfo info;
    info.SetWindowIdentifer(SVTool::CreateGUIDTag());
    info.SetName(name, viewType, name, category);
    return info;
}

// The points an object is drawn through: a bar's resolved control points,
// a section row's bar points, or a row's positions (stirrups, connectors,
// ribs).
std::vector<CDblPoint> RebarObjectPoints(const CRefDataObject& object, bool& row) {
    std::vector<CDblPoint> points;
    row = false;
    if (const auto* bar = dynamic_cast<const CLMSteelRefDataObject*>(&object)) {
        for (const CRefLinePoint& point : bar->m_vecControlPoint) points.push_back(point.GetPoint());
        return points;
    }
    if (const auto* section = dynamic_cast<const CSteelSectionRefObject*>(&object)) {
        CollectSectionBarPoints(*section, points);
        return points;
    }
    std::vector<std::pair<unsigned, CDblPoint>> positions;
    if (const auto* stirrup = dynamic_cast<const CGuJinRefObj*>(&object))
        stirrup->CollectPositions(positions);
    else if (const auto* connector = dynamic_cast<const CKangJianRefObj*>(&object))
        connector->CollectPositions(positions);
    else if (const auto* rib = dynamic_cast<const CJiaJinLeiRefObj*>(&object))
        rib->CollectPositions(positions);
    else
        return points;
    row = true;
    for (const auto& [index, point] : positions) points.push_back(point);
    return points;
}

// The editor's steel objects lying in the plane, in document order.
std::vector<const CDrawableObject*> RebarPlaneObjects(const CP0Data& document, unsigned planeID) {
    std::vector<const CDrawableObject*> objects;
    for (const CRuntimeClass* kind : {RUNTIME_CLASS(CLMSteelRefDataObject), RUNTIME_CLASS(CGuJinRefObj),
                                      RUNTIME_CLASS(CKangJianRefObj), RUNTIME_CLASS(CJiaJinLeiRefObj),
                                      RUNTIME_CLASS(CSteelSectionRefObject)}) {
        std::vector<CRefDataObject*> found;
        document.FindObject(kind, found);
        for (const CRefDataObject* object : found) {
            const auto* drawable = dynamic_cast<const CDrawableObject*>(object);
            if (drawable && object->GetRefPlaneKey() == planeID) objects.push_back(drawable);
        }
    }
    return objects;
}

// A row's first distance and spacings, and the runs of equal spacing its
// positions make, by position number: "值 0,100,100" and
// "组 {0,1,2} {2,3,4}" (rows read in have not been laid out again yet).
void RebarPrintRowLayout(const CDrawableObject& object) {
    const std::vector<double>* values = nullptr;
    std::vector<std::pair<unsigned, CDblPoint>> positions;
    if (const auto* stirrup = dynamic_cast<const CGuJinRefObj*>(&object)) {
        values = &stirrup->m_layout.m_values;
        stirrup->CollectPositions(positions);
    } else if (const auto* connector = dynamic_cast<const CKangJianRefObj*>(&object)) {
        values = &connector->m_layout.m_values;
        connector->CollectPositions(positions);
    } else if (const auto* rib = dynamic_cast<const CJiaJinLeiRefObj*>(&object)) {
        values = &rib->m_layout.m_values;
        rib->CollectPositions(positions);
    } else {
        return;
    }
    std::vector<std::vector<std::pair<unsigned, CDblPoint>>> runs;
    SVTool::SpliteBySpace(positions, runs);
    PrintLine("    值 " + SVTool::DoubleList2String(*values, 3));
    CString groups = "    组";
    for (const auto& run : runs) {
        std::vector<int> numbers;
        for (const auto& [index, point] : run) numbers.push_back(static_cast<int>(index));
        groups += " {" + SVTool::IntList2String(numbers) + "}";
    }
    PrintLine(groups);
}

// A bar's kind, its control points with their lines and offsets ("沿线"
// for a point whose segment follows its Y line), the spacings of its group
// and the names of its section items:
// "    种类 纵筋  控制点 (左端线 50, 底缘线 60) ...  间距 100,100  项 S1,S2".
void RebarPrintBar(const CP0Data& document, const CLMSteelRefDataObject& bar) {
    const auto number = [](double value) { return string_tools::num_to_string(value, 3); };
    CString text = "    种类 ";
    text += bar.GetXieJin() != 0 ? "斜筋" : bar.IsSideZongJin() ? "侧纵筋" : "纵筋";
    text += "  控制点";
    for (const CRefLinePoint& point : bar.m_vecControlPoint) {
        text += " (" + point.GetXRefLineName() + " " + number(point.GetXOffset()) + ", " + point.GetYRefLineName() +
                " " + number(point.GetYOffset()) + (point.GetFlag() != 0 ? " 沿线)" : ")");
    }
    text += "  间距 " + SVTool::DoubleList2String(bar.m_vecSpacing, 3);
    std::vector<CString> items;
    for (unsigned id : bar.m_vecSectionItemID) {
        if (const CRefDataObject* item = document.Find(id)) items.push_back(item->GetName());
    }
    text += "  项 " + JoinNameList(items);
    PrintLine(text);
}

// A section row's line, offset, positions and owner bar:
// "    构造线 底板  偏移 60  位置 0,100,-50  所属 N1".
void RebarPrintSectionRow(const CSteelSectionRefObject& row) {
    CString text = "    构造线 " + row.m_strLayoutLine + "  偏移 " + string_tools::num_to_string(row.m_dOffset, 3) +
                   "  位置 " + SVTool::DoubleList2String(row.m_vecPosition, 3) + "  所属 " + GetOwnerLMSteelName(row);
    PrintLine(text);
}

void RebarPrintObjects(const CP0Data& document, unsigned planeID) {
    const auto number = [](double value) { return string_tools::num_to_string(value, 3); };
    for (const CDrawableObject* object : RebarPlaneObjects(document, planeID)) {
        bool row = false;
        CString text;
        text.Format("  对象 %s  名称 %s  点", MakeDataInObjectKey(*object).GetString(), object->GetName().GetString());
        for (const CDblPoint& point : RebarObjectPoints(*object, row))
            text += " (" + number(point.x) + ", " + number(point.y) + ")";
        PrintLine(text);
        if (row) RebarPrintRowLayout(*object);
        if (const auto* bar = dynamic_cast<const CLMSteelRefDataObject*>(object)) RebarPrintBar(document, *bar);
        if (const auto* section = dynamic_cast<const CSteelSectionRefObject*>(object)) RebarPrintSectionRow(*section);
    }
}

void RebarPrintViewports(const CRebarDeskView& view) {
    const auto number = [](double value) { return string_tools::num_to_string(value, 3); };
    for (const auto& viewport : view.GetDataBase()->GetViewports()) {
        std::vector<CGeneralConstructionLine> lines;
        view.GetP0Data()->FindRefLines(view.GetViewportPlaneID(viewport->GetViewportID()), lines, 0);
        CString heading;
        heading.Format("视口 %s %s  构造线 %d", viewport->GetWndInfo().GetName().GetString(),
                       viewport->GetWndInfo().GetFullName().GetString(), static_cast<int>(lines.size()));
        PrintLine(heading);
        for (const CGeneralConstructionLine& line : lines) {
            const CDblPoint start = line.GetStartPoint();
            const CDblPoint end = line.GetEndPoint();
            CString text;
            text.Format("  %s  方向 %d  长度 %s  起点 (%s, %s)  终点 (%s, %s)", line.GetName().GetString(),
                        line.GetTrendType(), number(line.GetCurve().Length()).GetString(),
                        number(start.x).GetString(), number(start.y).GetString(), number(end.x).GetString(),
                        number(end.y).GetString());
            PrintLine(text);
        }
        RebarPrintObjects(*view.GetP0Data(), view.GetViewportPlaneID(viewport->GetViewportID()));
    }
}

// The editor opened on a component's steel entry of the project, its
// reinforcement read in (or the component's planes alone).
struct RebarEditorSession {
    std::unique_ptr<CObject> made;
    CRebarDeskView* view = nullptr;
    CGeneralSteelP0Data* document = nullptr;
    std::unique_ptr<CQVPreEditorInterchangeInfoBase> exchange;
    bool readIn = false;
};

bool OpenRebarEditor(const std::vector<CString>& arguments, bool kangJian, RebarEditorSession& session) {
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

    session.made.reset(CRuntimeClass::CreateObject("CRebarDeskView"));
    auto* view = dynamic_cast<CRebarDeskView*>(session.made.get());
    if (!view || !view->InitializeFramework()) {
        vn_print_info(hostlink::kMessageError, "钢筋编辑器加载失败");
        return false;
    }
    if (kangJian) view->SetAsKangJianView();
    auto* document = dynamic_cast<CGeneralSteelP0Data*>(view->GetP0Data());
    if (!document) return false;
    session.view = view;
    session.document = document;
    document->SetSteelPath(entry ? entry->GetPath() : CString());
    const CReferencePlaneGroup group = RebarPlaneGroup(list, component);
    session.exchange.reset(view->CreateInterchangeInfoBase());
    session.exchange->AddWndInfo(
        RebarViewport("立面", CXRebarDesk::m_strShuWanTypeViewName, CXRebarDesk::m_strShuWanTypeViewName));
    session.exchange->AddWndInfo(RebarViewport("断面", CXRebarDesk::m_strSectionLayViewName, CString()));
    session.readIn = view->OnDataIn(session.exchange.get(), group);
    if (!session.readIn) {
        // No entry to read: the component's planes alone.
        vn_print_info(hostlink::kMessageDetail, "构件\"%s\"的钢筋未读入编辑器", component.GetString());
        document->BeginLoadData();
        view->UpdateRefPlaneData(group);
        view->LoadFileForInit(session.exchange.get());
        document->m_nVariableSection = document->CalcIsVariableSection();
        document->m_nCircleSection = list.IsCircleSection();
        document->EndLoadData();
    }

    CString heading;
    heading.Format("%s: 构件 %s  视图 %s  钢筋数据 %s  变截面 %s", view->GetEditorAppName().GetString(),
                   component.GetString(), view->GetViewTypeName().GetString(),
                   entry ? entry->GetPath().GetString() : "无", document->m_nVariableSection ? "是" : "否");
    PrintLine(heading);
    return true;
}

// Runs the command in the section viewport "断面" with the typed answers,
// the file dialog answered with the path, the command window's lines
// printed; false when the viewport is missing or the command does not end.
bool RunRebarSectionCommand(CRebarDeskView& view, const CString& keyword, const std::vector<CString>& answers,
                            const CString& path) {
    bool found = false;
    for (const auto& viewport : view.GetDataBase()->GetViewports()) {
        if (viewport->GetWndInfo().GetName() == "断面") found = view.SetCurrentViewport(viewport->GetViewportID());
    }
    if (!found) {
        vn_print_info(hostlink::kMessageError, "钢筋编辑器没有断面视口");
        return false;
    }
    const CFileDriverScope files([&path](const CFileDialog&, CString& chosen) {
        chosen = path;
        return true;
    });
    const auto printLines = [&view] {
        for (const CString& line : view.GetCommandSession().TakeLines()) PrintLine("  " + line);
    };
    if (!view.StartCommand(keyword)) {
        vn_print_info(hostlink::kMessageError, "命令\"%s\"没有运行", keyword.GetString());
        return false;
    }
    for (const CString& answer : answers) {
        printLines();
        PrintLine("  > " + answer);
        view.SendCommandInput(answer, SV2::SV2_SOURCE_KEYBOARD);
    }
    printLines();
    if (!view.IsCommandRunning()) return true;
    view.SendCommandInput(CString(), SV2::SV2_SOURCE_ESCAPE);
    vn_print_info(hostlink::kMessageError, "命令\"%s\"没有结束", keyword.GetString());
    return false;
}

}  // namespace

bool RunRebarJob(const std::vector<CString>& arguments) {
    bool kangJian = false;
    bool save = false;
    CString dxf;
    CString script;
    for (size_t i = 3; i < arguments.size(); ++i) {
        if (i == 3 && arguments[i].Left(2) != "--") {
            script = arguments[i];
        } else if (arguments[i] == "--kj") {
            kangJian = true;
        } else if (arguments[i] == "--save") {
            save = true;
        } else if (arguments[i] == "--dxf" && i + 1 < arguments.size() && dxf.IsEmpty()) {
            dxf = arguments[++i];
        } else {
            vn_print_info(hostlink::kMessageError, "用法: rebar FILE.vnr MODEL COMPONENT [SCRIPT] [--kj] [--save] [--dxf OUT.dxf]");
            FailUsage();
            return false;
        }
    }
    JobOutput output;
    output.Reads(arguments[0]);
    if (!script.IsEmpty()) output.Reads(script);
    if (!dxf.IsEmpty() && !output.Allows(dxf)) return false;
    RebarEditorSession session;
    if (!OpenRebarEditor(arguments, kangJian, session)) return false;
    CRebarDeskView* view = session.view;
    if (!script.IsEmpty() && !RunRebarScript(*view, script, [&view] { RebarPrintViewports(*view); })) return false;
    RebarPrintViewports(*view);
    if (!dxf.IsEmpty()) {
        CGraph graph;
        CDesktopDrawer::Draw(*view, graph);
        if (!graph.ExportToDXF(dxf)) return false;
    }
    if (!save) return true;
    // Data out writes the editor's whole state over the entry's: from an
    // editor that never read the entry (a deleted component, no bar set) it
    // would erase what the entry holds, so it runs only after a data in.
    if (session.readIn) view->OnDataOut(session.exchange.get());
    return SaveUnlessFailed(arguments[0]);
}

namespace {

// A CSV export that wrote no section bar row is no export: it is named and
// its empty file removed. (A drawing holds the reference lines whatever the
// bars, and a row read back from the project draws no circle until it is
// laid out again, so a drawing cannot tell.)
bool RebarBarsExported(const CString& path, bool csv, const CString& component) {
    if (!csv) return true;
    const std::filesystem::path file = codepage::ToFsPath(path);
    std::string text;
    if (win32::ReadWholeFile(file, text) && text.find_first_not_of(" \t\r\n") != std::string::npos) return true;
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    vn_print_info(hostlink::kMessageError, "构件\"%s\"的断面视口中没有截面钢筋, 未导出任何钢筋", component.GetString());
    return false;
}

}  // namespace

bool RunRebarBarsJob(const std::vector<CString>& arguments) {
    const CString& direction = arguments[3];
    const CString& path = arguments[4];
    const bool exporting = direction == "export";
    if (!exporting && direction != "import") {
        vn_print_info(hostlink::kMessageError, "用法: rebar-bars FILE.vnr MODEL COMPONENT export|import PATH");
        FailUsage();
        return false;
    }
    // Refused before the project is opened: nothing is read or written.
    if (drawport::IsDwgPath(path)) {
        drawport::RefuseDwgPath(path);
        return false;
    }
    const CString ending = path.GetLength() >= 4 ? path.Right(4) : CString();
    const bool csv = ending.CompareNoCase(".csv") == 0;
    if (!csv && ending.CompareNoCase(".dxf") != 0) {
        vn_print_info(hostlink::kMessageError, "钢筋交换文件须以.csv或.dxf结尾: %s", path.GetString());
        return false;
    }
    RebarEditorSession session;
    if (!OpenRebarEditor(arguments, false, session)) return false;
    // Without a steel entry read in there is nothing to hand the bars back
    // to: the save would lose them.
    if (!exporting && !session.readIn) {
        vn_print_info(hostlink::kMessageError, "构件\"%s\"没有钢筋数据, 导入的钢筋无法保存", arguments[2].GetString());
        return false;
    }
    const int errors = GetCommandLineInterface()->get_total_error_count();
    const CString format = csv ? "C" : "D";
    // ET first ends its selection with Enter: nothing selected, every
    // section bar goes out.
    const std::vector<CString> answers = exporting ? std::vector<CString>{CString(), format} : std::vector<CString>{format};
    if (!RunRebarSectionCommand(*session.view, exporting ? "ET" : "IM", answers, path)) return false;
    if (GetCommandLineInterface()->get_total_error_count() != errors) return false;
    RebarPrintViewports(*session.view);
    if (exporting) return RebarBarsExported(path, csv, arguments[2]);
    if (session.readIn) session.view->OnDataOut(session.exchange.get());
    return SaveUnlessFailed(arguments[0]);
}

}  // namespace host
