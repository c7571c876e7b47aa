#pragma once
// The command "ET" (导出钢筋数据) of a section viewport: writes the selected
// section bars (every section bar of the document when none is selected)
// to a DXF drawing, with the plane's reference lines, or to a CSV file of
// two rows a bar: line name, offset and the owner bar's start and end
// distances from the ends of the elevation's top edge line, then the
// positions. The format answer is remembered for the rest of the program
// run. DWG files are refused: this system cannot write them.
#include <memory>
#include <vector>

#include "rebardesk/commands/CGeneralSteelCmdBaseHandler.h"

class CArc2;
class CDrawProp;
class CGEBody;
class CGECircArc3d;
class CQVCurve;
class CRefDataObject;

class CExportCmdHandler : public CGeneralSteelCmdBaseHandler {
    DECLARE_DYNCREATE(CExportCmdHandler)
public:
    CExportCmdHandler() = default;
    ~CExportCmdHandler() override = default;

    static const char* const kSelectPrompt;
    // "D" or "C": the answer an empty line stands for.
    static CString s_lastFormat;
    static void ResetDefaults() { s_lastFormat = "D"; }

    void HandleInput(const CString& text, int source) override;
    // The section bars of the selection, else every one of the document.
    void CollectExportObjects();
    const std::vector<CRefDataObject*>& GetExportObjects() const { return m_vecExport; }
    // Asks for the file and writes the drawing (true) or the CSV file.
    void ExportToFile(bool drawing);
    bool ExportCad(const CString& path);
    bool ExportCsv(const CString& path);
    // The two rows of every section bar of the list; the number of objects
    // looked at.
    static int BuildCsvRows(const std::vector<CRefDataObject*>& objects, std::vector<std::vector<CString>>& rows);

private:
    void ShowFormatPrompt();

    std::vector<CRefDataObject*> m_vecExport;
};

// A number as the CSV file carries it: "%g" when that reads back to the
// value, else the shortest text that does.
CString ExportNumberText(double value);
// The straight and circular segments of the curve as lines and arcs of the
// body.
void AddCurveToCadBody(const CQVCurve& curve, const CDrawProp& property, CGEBody& body);
// The arc counter-clockwise in the plan, of the layer's colour.
std::unique_ptr<CGECircArc3d> ArcToCadArc(const CArc2& arc);
