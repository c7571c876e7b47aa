#include "modelkeeper/fem/design/CVND_MeshInfo.h"


#include <json/value.h>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/common/CompareTools.h"
#include "platform/numerics/NumericsCount.h"

namespace {

constexpr int kMeshInfoVersion = 1;
constexpr double kMeshInfoTolerance = 1e-6;

const auto& MeshInfoFields() {
    using record_fields::Field;
    using M = CVND_MeshInfo;
    static const auto table = record_fields::Fields(
        Field("m_nNum", &M::m_nNum).AbsentReadsNull(), Field("m_dEqualLen", &M::m_dEqualLen).AbsentReadsNull(),
        Field("m_Lens", &M::m_Lens).AbsentReadsNull().EmptyListAsNull(), Field("m_Mode", &M::m_Mode).AbsentReadsNull());
    return table;
}

}  // namespace

void CVND_MeshInfo::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, kMeshInfoVersion);
    record_fields::ArchiveFields(ar, *this, MeshInfoFields(), version);
}

void CVND_MeshInfo::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, MeshInfoFields());
}

void CVND_MeshInfo::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, MeshInfoFields());
}

bool CVND_MeshInfo::IsDataSame(const CVND_MeshInfo& other) const {
    return record_fields::SameFields(*this, other, MeshInfoFields(), record_fields::RecordsAtMost{kMeshInfoTolerance});
}

void CVND_MeshInfo::SetMeshNum(int count) {
    m_nNum = count;
    m_Mode = kByNumber;
}

void CVND_MeshInfo::SetMeshStep(double length) {
    m_dEqualLen = length;
    m_Mode = kByLength;
}

void CVND_MeshInfo::SetMeshLength(const std::vector<double>& lengths) {
    m_Lens = lengths;
    m_Mode = kByLengthList;
}

std::vector<std::pair<double, double>> CVND_MeshInfo::ListedSegments(double length, double& end) const {
    std::vector<std::pair<double, double>> segments;
    double start = 0;
    for (double step : m_Lens) {
        const double stop = start + step;
        if (IsGreaterEqualEps(start, 0) && IsGreaterEps(stop, start) && IsLessEqualEps(stop, length))
            segments.emplace_back(start, stop);
        start = stop;
    }
    end = start;
    return segments;
}

bool CVND_MeshInfo::Mesh(double length, std::vector<double>& points) const {
    points.clear();
    switch (m_Mode) {
    case kByNumber:
        if (m_nNum < 1) {
            points = {0, length};
            break;
        }
        for (int index = 0; index <= m_nNum; ++index) points.push_back(index * (length / m_nNum));
        break;
    case kByLength: {
        if (!IsGreaterEps(m_dEqualLen, 0) || !IsLessEqualEps(m_dEqualLen, length)) {
            points = {0, length};
            break;
        }
        // Whole steps only, so no element is shorter than the target; a
        // length a hair short of a whole number of steps holds them all.
        const int count = TruncatedCount(length / m_dEqualLen);
        for (int index = 0; count > 0 && index <= count; ++index) points.push_back(index * (length / count));
        break;
    }
    case kByLengthList: {
        if (m_Lens.empty()) {
            points = {0, length};
            break;
        }
        double end = 0;
        const std::vector<std::pair<double, double>> segments = ListedSegments(length, end);
        if (!segments.empty()) points.push_back(segments.front().first);
        for (const auto& segment : segments) points.push_back(segment.second);
        // The remainder becomes the last element.
        if (IsLessEps(end, length)) points.push_back(length);
        break;
    }
    default:
        break;
    }
    return !points.empty();
}

bool CVND_MeshInfo::Mesh(double length, std::vector<std::pair<double, double>>& segments) const {
    segments.clear();
    if (m_Mode == kByNumber) {
        for (int index = 0; index < m_nNum; ++index)
            segments.emplace_back(index * length / m_nNum, (index + 1) * length / m_nNum);
    } else if (m_Mode == kByLengthList) {
        if (m_Lens.empty()) {
            segments.emplace_back(0, length);
        } else {
            double end = 0;
            segments = ListedSegments(length, end);
            if (IsLessEps(end, length)) segments.emplace_back(end, length);
        }
    }
    return !segments.empty();
}
