#include "resulthub/results/structure/VnPLine.h"

#include <cstdint>

#include "resulthub/records/containers/ContainerRecords.h"

namespace VnData {

void VnPLine::Write(CVnBlockFile* file) const {
    file->WriteData(static_cast<std::uint64_t>(m_vecPoint.size()));
    for (const Point3D& point : m_vecPoint) point.Write(file);
}

bool VnPLine::Read(CVnBlockFile* file) {
    std::uint64_t count = 0;
    if (!file->ReadData(count) || !vncontainer::CheckCount(file, count, 3 * sizeof(double))) return false;
    m_vecPoint.resize(static_cast<std::size_t>(count));
    for (Point3D& point : m_vecPoint) {
        if (!point.Read(file)) return false;
    }
    return true;
}

}  // namespace VnData
