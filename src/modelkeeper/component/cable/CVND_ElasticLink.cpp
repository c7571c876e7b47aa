#include "modelkeeper/component/cable/CVND_ElasticLink.h"

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include <json/value.h>

#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/lattice/LatticeCacheForm.h"
#include "modelkeeper/component/base/NodeChain.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "platform/common/CompareTools.h"
#include "platform/hostlink/HostLink.h"

IMPLEMENT_SERIAL(CVND_ElasticLink, CVND_CurveComponent, 1)

namespace {

constexpr int kElasticLinkArchiveVersion = 1;
constexpr int kElasticLinkElement = 5;
constexpr double kElasticLinkValueTolerance = 1e-6;
// The plane code of a length in space.
constexpr int kSpaceLength = 0;

constexpr const char* kValueKeys[] = {"m_kDx", "m_kDy", "m_kDz", "m_kRx", "m_kRy", "m_kRz", "m_L1", "m_L2"};
constexpr const char* kCurveKey = "m_3dcurve";
constexpr const char* kPointsKey = "m_vecPoint3D";

// The eight values in their stored order.
std::array<double*, 8> Values(CVND_ElasticLink& link) {
    return {&link.m_kDx, &link.m_kDy, &link.m_kDz, &link.m_kRx, &link.m_kRy, &link.m_kRz, &link.m_L1, &link.m_L2};
}

std::array<double, 8> Values(const CVND_ElasticLink& link) {
    return {link.m_kDx, link.m_kDy, link.m_kDz, link.m_kRx, link.m_kRy, link.m_kRz, link.m_L1, link.m_L2};
}

}  // namespace

CVND_ElasticLink::CVND_ElasticLink() = default;

CVND_ElasticLink::~CVND_ElasticLink() = default;

void CVND_ElasticLink::Serialize(CArchive& ar) {
    CVND_CurveComponent::Serialize(ar);
    SerializeVersion(ar, kElasticLinkArchiveVersion);
    for (double* value : Values(*this)) {
        if (ar.IsStoring()) {
            ar << *value;
        } else {
            ar >> *value;
        }
    }
    m_3dcurve.Serialize(ar);
}

void CVND_ElasticLink::SerializeCacheData(CArchive& ar) { SerializeLatticeCacheData(*this, ar); }

void CVND_ElasticLink::Copy(const CVND_Component& other) {
    CVND_CurveComponent::Copy(other);
    const auto* link = dynamic_cast<const CVND_ElasticLink*>(&other);
    if (!link || link == this) return;
    const std::array<double, 8> values = Values(*link);
    const std::array<double*, 8> targets = Values(*this);
    for (std::size_t i = 0; i < values.size(); ++i) *targets[i] = values[i];
    m_3dcurve = link->m_3dcurve;
}

void CVND_ElasticLink::ToJsonValue(Json::Value& value) const {
    CVND_CurveComponent::ToJsonValue(value);
    const std::array<double, 8> values = Values(*this);
    for (std::size_t i = 0; i < values.size(); ++i) value[kValueKeys[i]] = values[i];
    Json::Value& curve = value[kCurveKey];
    m_3dcurve.ToJsonValue(curve);
    Json::Value& points = curve[kPointsKey];
    points = Json::Value(Json::arrayValue);
    for (const CVND_3DPoint& point : m_3dcurve.m_vecPoint3D) {
        Json::Value entry;
        DblPoint2Json(entry, point);
        points.append(entry);
    }
}

// The link's own keys are read before anything is replaced, so that a
// value of the wrong type leaves the link as it was.
void CVND_ElasticLink::FromJsonValue(const Json::Value& value) {
    std::array<double, 8> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = value.get(kValueKeys[i], 0.0).asDouble();
    CVND_3DCurve curve = m_3dcurve;
    const Json::Value& curveValue = value[kCurveKey];
    if (curveValue.isObject()) {
        curve.FromJsonValue(curveValue);
        const Json::Value& points = curveValue[kPointsKey];
        if (points.isArray()) {
            std::vector<CVND_3DPoint> read;
            for (const Json::Value& entry : points) {
                CVND_3DPoint point;
                Json2DblPoint(entry, point);
                read.push_back(point);
            }
            curve.m_vecPoint3D = std::move(read);
        }
    }

    CVND_CurveComponent::FromJsonValue(value);
    const std::array<double*, 8> targets = Values(*this);
    for (std::size_t i = 0; i < values.size(); ++i) *targets[i] = values[i];
    m_3dcurve = std::move(curve);
}

bool CVND_ElasticLink::IsDataSame(const CVND_Component& other) const {
    if (const auto* link = dynamic_cast<const CVND_ElasticLink*>(&other)) {
        const std::array<double, 8> mine = Values(*this);
        const std::array<double, 8> theirs = Values(*link);
        for (std::size_t i = 0; i < mine.size(); ++i) {
            if (std::fabs(mine[i] - theirs[i]) > kElasticLinkValueTolerance) return false;
        }
    }
    return CVND_Component::IsDataSame(other);
}

double CVND_ElasticLink::GetLength(COMP_LENGTH_TYPE lengthKind) const {
    (void)lengthKind;
    const double length = m_3dcurve.GetLength(kSpaceLength);
    if (IsLessEqualEps(length, 0.0)) vn_print_info(hostlink::kMessageError, "构件\"%s\"的长度不能为0", m_strName.GetString());
    return length;
}

void CVND_ElasticLink::GetPoint(CVND_3DPoint& point, double distance) const {
    m_3dcurve.DistancePoint(distance, point);
}

void CVND_ElasticLink::ReCalcCompNodeData() {
    const double length = GetLength(static_cast<COMP_LENGTH_TYPE>(m_LengthType));
    m_vecCompNodeData.assign(2, VnCompNodeData());
    m_vecCompNodeData[0].m_dPos = 0.0;
    m_vecCompNodeData[1].m_dPos = length;
}

void CVND_ElasticLink::Install(const VnModelPreprocessingOptions& options) {
    // Without a table entry only a forced rebuild acts.
    if (!options.m_bReinstallAll && !(GetComponent() && GetMCompMoFlag())) return;
    set_check_type(m_General.m_strCheckType);
    ReCalcCompNodeData();

    std::vector<std::unique_ptr<CVND_CompNode>> nodes;
    std::vector<std::unique_ptr<CVND_CompElement>> elements;
    // Its nodes take no row data, only the rows' positions.
    MakeNodeChain(*this, kElasticLinkElement, false, nodes, elements);
    CompNodeBestMatching(std::move(nodes));
    CompElementBestMatching(std::move(elements));
    BuildNames();
    BuildNodeIndexMap();
    ResetMCompMoFlag();
}
