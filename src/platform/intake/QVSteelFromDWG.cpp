#include "platform/intake/QVSteelFromDWG.h"

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "platform/afx/CFileDialog.h"
#include "platform/afx/CodePage.h"
#include "platform/drawport/CGEBody.h"
#include "platform/hostlink/FileDialog.h"
#include "platform/hostlink/HostLink.h"

namespace {

const char* const QVSteelFromDWGFilter = "CAD DXF文件 (*.dxf)|*.dxf|CAD DWG文件(*.dwg)|*.dwg||";

// Collects the bar points of the model space by layer.
class QVSteelFromDWGCollector : public DL_CreationAdapter {
public:
    explicit QVSteelFromDWGCollector(std::vector<CQVTendonShape>& shapes) : m_shapes(shapes) {}

    void addBlock(const DL_BlockData&) override { ++m_blockDepth; }
    void endBlock() override {
        if (m_blockDepth > 0) --m_blockDepth;
    }
    void addCircle(const DL_CircleData& data) override { AddPoint(data.cx, data.cy, data.cz); }
    void addPoint(const DL_PointData& data) override { AddPoint(data.x, data.y, data.z); }

private:
    void AddPoint(double x, double y, double z) {
        if (m_blockDepth > 0 || attributes.isInPaperSpace()) return;
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) return;
        const std::string layer = attributes.getLayer();
        auto found = m_index.find(layer);
        if (found == m_index.end()) {
            found = m_index.emplace(layer, m_shapes.size()).first;
            m_shapes.push_back({CString(codepage::DecodeText(layer).c_str()), {}});
        }
        m_shapes[found->second].m_vecPoint.emplace_back(x, y, z);
    }

    std::vector<CQVTendonShape>& m_shapes;
    std::map<std::string, size_t> m_index;
    int m_blockDepth = 0;
};

// The drawing reader keeps a line in a buffer of DL_DXF_MAXLINE characters;
// a longer line leaves its stream failed but not at its end, and it then
// reads the same empty group for ever. The number of the first such line,
// or 0.
int QVSteelFromDWGLongLine(const std::string& text) {
    int line = 1;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end - start >= DL_DXF_MAXLINE - 1) return line;
        start = end + 1;
        ++line;
    }
    return 0;
}

int QVSteelFromDWGPointCount(const std::vector<CQVTendonShape>& shapes) {
    int count = 0;
    for (const CQVTendonShape& shape : shapes) count += static_cast<int>(shape.m_vecPoint.size());
    return count;
}

}  // namespace

namespace intake {

bool ReadSteelShapes(std::istream& stream, std::vector<CQVTendonShape>& shapes) {
    const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (const int line = QVSteelFromDWGLongLine(text)) {
        vn_print_info(hostlink::kMessageError, "DXF图纸第%d行超过%d个字符，不是有效的DXF文件", line,
                      DL_DXF_MAXLINE - 2);
        return false;
    }
    std::istringstream whole(text);
    std::vector<CQVTendonShape> read;
    QVSteelFromDWGCollector collector(read);
    DL_Dxf dxf;
    if (!dxf.in(whole, &collector)) return false;
    shapes.insert(shapes.end(), read.begin(), read.end());
    return true;
}

bool ReadSteelShapesFromFile(const CString& path, std::vector<CQVTendonShape>& shapes) {
    std::ifstream stream(codepage::ToFsPath(path), std::ios::binary);
    if (!stream || !ReadSteelShapes(stream, shapes)) {
        vn_print_info(hostlink::kMessageError, "DXF文件 \"%s\" 读取失败", path.GetString());
        return false;
    }
    return true;
}

}  // namespace intake

int QVSteelFromDWG_EX(std::vector<CQVTendonShape>& shapes, std::vector<CString>& messages) {
    CFileDialog dialog(TRUE, "dxf", "*.dxf", hostlink::OFN_HIDEREADONLY, QVSteelFromDWGFilter);
    if (dialog.DoModal() != IDOK) return 0;
    const CString path = dialog.GetPathName();
    if (drawport::IsDwgPath(path)) {
        drawport::RefuseDwgPath(path);
        return 0;
    }
    std::vector<CQVTendonShape> read;
    if (!intake::ReadSteelShapesFromFile(path, read)) return 0;
    if (read.empty()) {
        vn_print_info(hostlink::kMessageWarning, "DXF文件 \"%s\" 中没有钢筋(圆或点)", path.GetString());
        return 0;
    }
    CString message;
    message.Format("读入图纸 %s: %d组钢筋, %d个点", path.GetString(), static_cast<int>(read.size()),
                   QVSteelFromDWGPointCount(read));
    messages.push_back(message);
    shapes.insert(shapes.end(), read.begin(), read.end());
    return 1;
}
