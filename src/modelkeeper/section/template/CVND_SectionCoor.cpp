#include "modelkeeper/section/template/CVND_SectionCoor.h"

#include <algorithm>
#include <cfloat>

#include <json/value.h>

#include "modelkeeper/core/CXmlFileWriter.h"
#include "modelkeeper/core/VnCompare.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kSectionCoorVersion = 1;

}  // namespace

void CVND_SectionCoor::ToJsonValue(Json::Value& value) const {
    value["m_strName"] = m_strName.GetString();
    m_X.ToJsonValue(value["m_X"]);
    m_Y.ToJsonValue(value["m_Y"]);
    value["m_R"] = m_R;
}

void CVND_SectionCoor::FromJsonValue(const Json::Value& value) {
    m_strName = JsonText(value.get("m_strName", ""));
    m_X.FromJsonValue(value["m_X"]);
    m_Y.FromJsonValue(value["m_Y"]);
    m_R = value.get("m_R", 0.0).asDouble();
}

void CVND_SectionCoor::ExportXmlFile(CXmlFileWriter& writer) const {
    writer.WriteItem("名称", m_strName);
    writer.WriteItem("X坐标", m_X.m_strValue);
    writer.WriteItem("Y坐标", m_Y.m_strValue);
    writer.WriteItem("半径", m_R);
}

bool CVND_SectionCoor::operator==(const CVND_SectionCoor& other) const {
    return m_strName == other.m_strName && m_X == other.m_X && m_Y == other.m_Y && IsEqualEps(m_R, other.m_R);
}

void CVND_SectionCoor::Move(double dx, double dy) {
    m_X.m_dValue += dx;
    m_Y.m_dValue += dy;
}

void CVND_SectionCoor::MirrirX(double x0) { m_X.SetValue(2 * x0 - m_X.GetValue()); }

void CVND_SectionCoor::MirrirY(double y0) { m_Y.SetValue(2 * y0 - m_Y.GetValue()); }

bool CVND_SectionCoor::Bounds(const std::vector<CVND_SectionCoor>& points, double& minX, double& maxX,
                              double& minY, double& maxY) {
    minX = minY = DBL_MAX;
    maxX = maxY = -DBL_MAX;
    for (const CVND_SectionCoor& point : points) {
        minX = std::min(minX, point.GetX());
        maxX = std::max(maxX, point.GetX());
        minY = std::min(minY, point.GetY());
        maxY = std::max(maxY, point.GetY());
    }
    return !points.empty();
}

void CVND_SectionCoor::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, kSectionCoorVersion);
    SerializeFields(ar, m_strName, m_X, m_Y, m_R);
}
