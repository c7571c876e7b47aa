#include "rebardesk/objects/DistributedRowArchive.h"

#include "rebardesk/core/CRefLinePoint.h"

namespace {

// Lists longer than this are taken for a damaged archive.
constexpr int kDistributedRowMaxCount = 1000000;

void SerializeDistributedValues(CArchive& ar, std::vector<double>& values) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(values.size());
        for (double value : values) ar << value;
        return;
    }
    values.resize(static_cast<std::size_t>(ReadDistributedCount(ar)));
    for (double& value : values) ar >> value;
}

void SerializeDistributedRuns(CArchive& ar, DistributedRuns& runs) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(runs.size());
        for (const DistributedPositions& run : runs) {
            ar << static_cast<int>(run.size());
            for (const auto& [id, point] : run) ar << id << point.x << point.y;
        }
        return;
    }
    runs.resize(static_cast<std::size_t>(ReadDistributedCount(ar)));
    for (DistributedPositions& run : runs) {
        run.resize(static_cast<std::size_t>(ReadDistributedCount(ar)));
        for (auto& [id, point] : run) ar >> id >> point.x >> point.y;
    }
}

}  // namespace

int ReadDistributedCount(CArchive& ar) {
    int count = 0;
    ar >> count;
    if (count < 0 || count > kDistributedRowMaxCount) AfxThrowArchiveException(CArchiveException::badIndex);
    return count;
}

void SerializeDistributedRowPart(CArchive& ar, CRefLinePoint& start, CRefLinePoint& end, std::vector<double>& values,
                                 DistributedRuns& runs, CString& templateName, int& linkState) {
    start.Serialize(ar);
    end.Serialize(ar);
    SerializeDistributedValues(ar, values);
    SerializeDistributedRuns(ar, runs);
    if (ar.IsStoring())
        ar << templateName << linkState;
    else
        ar >> templateName >> linkState;
}
