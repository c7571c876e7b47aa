#include "platform/drawkit/CGraphBase.h"

#include <sys/statvfs.h>

#include <dxflib/dl_dxf.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/afx/CException.h"
#include "platform/afx/CodePage.h"
#include "platform/drawkit/DxfTables.h"
#include "platform/hostlink/HostLink.h"
#include "platform/win32/AtomicFile.h"

namespace {

// The layers the file declares: those of the drawing, then every layer an
// object sits on that was not declared, in the colour of layer "0".
std::vector<CGraphLayer> LayersToWrite(const CGraphBase& graph) {
    std::vector<CGraphLayer> layers = graph.GetLayers();
    auto declared = [&](const CString& name) {
        return std::any_of(layers.begin(), layers.end(), [&](const CGraphLayer& layer) { return layer.m_strName == name; });
    };
    if (!declared("0")) layers.insert(layers.begin(), CGraphLayer{"0", 7, "Continuous", 0});
    for (const auto& object : graph.GetObjects()) {
        if (!declared(object->GetLayer())) layers.push_back(CGraphLayer{object->GetLayer(), 7, "Continuous", 0});
    }
    return layers;
}

std::set<std::string> TextStyles(const CGraphBase& graph) {
    std::set<std::string> styles{"Standard"};
    for (const auto& object : graph.GetObjects()) {
        if (const auto* text = dynamic_cast<const CDrawText*>(object.get())) styles.insert(text->GetStyleName().GetString());
    }
    return styles;
}

// The file ends with the end-of-file marker when every group reached it.
bool EndsWithEof(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream.seekg(-8, std::ios::end)) return false;
    std::string tail(8, '\0');
    stream.read(tail.data(), static_cast<std::streamsize>(tail.size()));
    return stream && tail.find("EOF") != std::string::npos;
}

// Why the drawing came out short, as dxflib keeps no error of its own: a
// full disk, told by the folder's free blocks, else the error the failed
// write left in errno, else an I/O error.
int ShortFileCause(int writeError, const std::filesystem::path& file) {
    struct statvfs space {};
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    if (::statvfs(folder.c_str(), &space) == 0 && space.f_bavail == 0) return ENOSPC;
    return writeError != 0 ? writeError : EIO;
}

// dxflib writes only to a named file: it writes the temporary file beside
// the target, which then replaces the target whole.
bool WriteDrawing(const CGraphBase& graph, const std::filesystem::path& file) {
    DL_Dxf dxf;
    errno = 0;
    std::unique_ptr<DL_WriterA> writer(dxf.out(file.c_str(), DL_Codes::AC1015));
    if (!writer) return false;
    drawkit::WriteHeader(dxf, *writer);
    drawkit::WriteTables(dxf, *writer, LayersToWrite(graph), TextStyles(graph));
    drawkit::WriteBlocks(dxf, *writer);
    writer->sectionEntities();
    for (const auto& object : graph.GetObjects()) object->ExportToDXF(dxf, *writer);
    writer->sectionEnd();
    dxf.writeObjects(*writer);
    dxf.writeObjectsEnd(*writer);
    writer->dxfEOF();
    writer->close();
    const int written = errno;
    if (EndsWithEof(file)) return true;
    errno = ShortFileCause(written, file);
    return false;
}

}  // namespace

void CGraphBase::AddLayer(const CString& name, int colour, const CString& lineType, int flags) {
    for (CGraphLayer& layer : m_vecLayer) {
        if (layer.m_strName == name) {
            layer = CGraphLayer{name, colour, lineType, flags};
            return;
        }
    }
    m_vecLayer.push_back(CGraphLayer{name, colour, lineType, flags});
}

CDrawObj* CGraphBase::AddObject(std::unique_ptr<CDrawObj> object) {
    m_vecObject.push_back(std::move(object));
    return m_vecObject.back().get();
}

bool CGraphBase::ExportToDXF(const CString& path) const {
    if (path.IsEmpty()) {
        vn_print_info(hostlink::kMessageError, "没有指定DXF文件名, 图形未输出");
        return false;
    }
    const auto write = [this](const std::filesystem::path& temporary) { return WriteDrawing(*this, temporary); };
    if (!win32::WriteFileThrough(codepage::ToFsPath(path), write)) {
        // The cause in the system's words ("磁盘已满。"), the C library's after it.
        const int error = errno;
        const CString cause = CFileException(CFileException::OsErrorToException(error), error).GetErrorMessage();
        vn_print_info(hostlink::kMessageError, "DXF文件 \"%s\" 写入失败: %s (%s)", path.GetString(), cause.GetString(),
                      codepage::Utf8ToGbk(std::strerror(error)).c_str());
        return false;
    }
    return true;
}
