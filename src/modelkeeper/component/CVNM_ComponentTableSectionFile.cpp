// The section drawing of one component: the outlines of its section
// instances at chosen component nodes, each side on a layer of its own,
// written as a DXF file.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include <dxflib/dl_dxf.h>

#include "modelkeeper/component/CVND_Component.h"
#include "modelkeeper/component/CVNM_Component.h"
#include "modelkeeper/component/CVNM_ComponentTable.h"
#include "modelkeeper/resulthubcenter/VnMessage.h"
#include "modelkeeper/section/CVND_SectionInst.h"
#include "platform/afx/CodePage.h"
#include "platform/common/NumberListTools.h"
#include "platform/common/StringTools.h"
#include "platform/hostlink/HostLink.h"

namespace {

constexpr int kRightSide = 0;
constexpr int kLeftSide = 1;
constexpr int kClosedPolyline = 1;
constexpr int kLayerColour = 7;

// One layer of the drawing with the loops drawn on it.
struct SectionLayer {
    std::string m_strName;
    std::vector<Vn::VnLoop> m_vecLoop;
};

void AddLayer(std::vector<SectionLayer>& layers, const CString& name, const CVND_SectionInst& section) {
    SectionLayer layer;
    layer.m_strName = name.str();
    section.GetLoops(layer.m_vecLoop);
    layers.push_back(std::move(layer));
}

void WriteTables(DL_Dxf& dxf, DL_WriterA& writer, const std::vector<SectionLayer>& layers) {
    writer.sectionTables();
    dxf.writeVPort(writer);
    writer.tableLinetypes(1);
    dxf.writeLinetype(writer, DL_LinetypeData("CONTINUOUS", "Continuous", 0, 0, 0.0));
    writer.tableEnd();
    writer.tableLayers(static_cast<int>(layers.size()) + 1);
    dxf.writeLayer(writer, DL_LayerData("0", 0), DL_Attributes("", kLayerColour, -1, "CONTINUOUS", 1.0));
    for (const SectionLayer& layer : layers)
        dxf.writeLayer(writer, DL_LayerData(layer.m_strName, 0), DL_Attributes("", kLayerColour, -1, "CONTINUOUS", 1.0));
    writer.tableEnd();
    writer.tableStyle(1);
    dxf.writeStyle(writer, DL_StyleData("standard", 0, 2.5, 1.0, 0.0, 0, 2.5, "txt", ""));
    writer.tableEnd();
    dxf.writeView(writer);
    dxf.writeUcs(writer);
    writer.tableAppid(1);
    dxf.writeAppid(writer, "ACAD");
    writer.tableEnd();
    dxf.writeDimStyle(writer, 1, 1, 1, 1, 1);
    dxf.writeBlockRecord(writer);
    writer.tableEnd();
    writer.sectionEnd();
}

void WriteBlocks(DL_Dxf& dxf, DL_WriterA& writer) {
    writer.sectionBlocks();
    for (const char* block : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
        dxf.writeBlock(writer, DL_BlockData(block, 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(writer, block);
    }
    writer.sectionEnd();
}

void WriteEntities(DL_Dxf& dxf, DL_WriterA& writer, const std::vector<SectionLayer>& layers) {
    writer.sectionEntities();
    for (const SectionLayer& layer : layers) {
        const DL_Attributes attributes(layer.m_strName, 256, -1, "BYLAYER", 1.0);
        for (const Vn::VnLoop& loop : layer.m_vecLoop) {
            if (loop.m_vecPoint.empty()) continue;
            dxf.writePolyline(writer, DL_PolylineData(static_cast<int>(loop.m_vecPoint.size()), 0, 0, kClosedPolyline),
                              attributes);
            for (const CVnPoint2D& point : loop.m_vecPoint) dxf.writeVertex(writer, DL_VertexData(point.x, point.y));
            dxf.writePolylineEnd(writer);
        }
    }
    writer.sectionEnd();
}

// The whole drawing goes to a file beside the target that then replaces it,
// so a failed write leaves what the path held.
bool WriteSectionDxf(const std::filesystem::path& target, const std::vector<SectionLayer>& layers) {
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    {
        DL_Dxf dxf;
        std::unique_ptr<DL_WriterA> writer(dxf.out(temporary.string().c_str(), DL_Codes::AC1015));
        if (!writer) return false;
        dxf.writeHeader(*writer);
        // Layer names are GBK text.
        writer->dxfString(9, "$DWGCODEPAGE");
        writer->dxfString(3, "ANSI_936");
        writer->sectionEnd();
        WriteTables(dxf, *writer, layers);
        WriteBlocks(dxf, *writer);
        WriteEntities(dxf, *writer, layers);
        dxf.writeObjects(*writer);
        dxf.writeObjectsEnd(*writer);
        writer->dxfEOF();
        writer->close();
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (!error) return true;
    std::filesystem::remove(temporary, error);
    return false;
}

}  // namespace

void CVNM_ComponentTable::ExportSectionFile(const CString& componentName, const CString& featureNames,
                                            const CString& numbersText, int sideFlag, const CString& dxfPath) const {
    if (dxfPath.IsEmpty() || (featureNames.IsEmpty() && numbersText.IsEmpty())) return;
    std::vector<int> numbers = string_tools::CalQVNumber(numbersText);
    const CVNMObject* entry = GetObjectA(componentName);
    if (!entry || !entry->IsKindOf(RUNTIME_CLASS(CVNM_Component))) return;
    const CVND_Component* design = static_cast<const CVNM_Component*>(entry)->GetComponent();
    if (!design) return;
    // Feature names name nodes through the node definition rows of curve
    // components and the bar numbers of belly bars, which no component
    // holds yet; so they add no number.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    const int nodeCount = static_cast<int>(design->m_mapCompNode.size());
    std::vector<SectionLayer> layers;
    for (const int number : numbers) {
        if (number <= 0 || number > nodeCount) {
            VnHostMessage(hostlink::kMessageError, "节点序号输入错误, 请输入1-%d范围的数字", nodeCount);
            return;
        }
        if (number == nodeCount)
            sideFlag = 0;
        else if (number == 1)
            sideFlag = 1;
        const CVND_CompNode* node = design->GetCompNode(static_cast<unsigned>(number));
        if (!node) continue;
        const CString label = string_tools::num_to_string(number, 0);
        if (number == 1 || sideFlag) {
            const CVND_SectionInst* right = node->GetSectionInst(kRightSide);
            if (!right) continue;
            AddLayer(layers, label + "_R", *right);
        }
        if (number == nodeCount || sideFlag != 1) {
            if (const CVND_SectionInst* left = node->GetSectionInst(kLeftSide)) AddLayer(layers, label + "_L", *left);
        }
    }
    if (!WriteSectionDxf(codepage::ToFsPath(dxfPath), layers))
        VnHostMessage(hostlink::kMessageError, "截面文件\"%s\"写入失败", dxfPath.GetString());
}
