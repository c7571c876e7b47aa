#include "modelkeeper/component/cable/CVND_ElasticLink.h"

#include <memory>
#include <vector>

#include <json/value.h>

#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/NodeChain.h"
#include "modelkeeper/component/lattice/LatticeCacheForm.h"
#include "modelkeeper/core/RecordFields.h"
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

// The polyline: in the archive by its own form; in the JSON document by
// its own form, which holds nothing of its points, with the points beside
// it under "m_vecPoint3D". A polyline that is no object leaves it as it is,
// and so do points that are no array.
struct PolylineForm {
    static constexpr const char* kPointsKey = "m_vecPoint3D";
    static void Archive(CArchive& ar, CVND_3DCurve& curve) { curve.Serialize(ar); }
    static void WriteJson(Json::Value& value, const CVND_3DCurve& curve) {
        curve.ToJsonValue(value);
        Json::Value& points = value[kPointsKey] = Json::Value(Json::arrayValue);
        for (const CVND_3DPoint& point : curve.m_vecPoint3D) DblPoint2Json(points.append(Json::Value()), point);
    }
    static void ReadJson(const Json::Value& value, CVND_3DCurve& curve) {
        if (!value.isObject()) return;
        curve.FromJsonValue(value);
        const Json::Value& points = value[kPointsKey];
        if (!points.isArray()) return;
        std::vector<CVND_3DPoint> read;
        for (const Json::Value& entry : points) Json2DblPoint(entry, read.emplace_back());
        curve.m_vecPoint3D = std::move(read);
    }
};

// The link's own fields in the archive's order; a document without a value
// reads it as 0. The polyline takes no part in the comparison.
const auto& ElasticLinkFields() {
    using record_fields::Field;
    using Link = CVND_ElasticLink;
    static const auto table = record_fields::Fields(
        Field("m_kDx", &Link::m_kDx).AbsentReadsNull(), Field("m_kDy", &Link::m_kDy).AbsentReadsNull(),
        Field("m_kDz", &Link::m_kDz).AbsentReadsNull(), Field("m_kRx", &Link::m_kRx).AbsentReadsNull(),
        Field("m_kRy", &Link::m_kRy).AbsentReadsNull(), Field("m_kRz", &Link::m_kRz).AbsentReadsNull(),
        Field("m_L1", &Link::m_L1).AbsentReadsNull(), Field("m_L2", &Link::m_L2).AbsentReadsNull(),
        Field("m_3dcurve", &Link::m_3dcurve).StoredAs<PolylineForm>().Without(record_fields::kCompare));
    return table;
}

}  // namespace

CVND_ElasticLink::CVND_ElasticLink() = default;

CVND_ElasticLink::~CVND_ElasticLink() = default;

void CVND_ElasticLink::Serialize(CArchive& ar) {
    CVND_CurveComponent::Serialize(ar);
    SerializeVersion(ar, kElasticLinkArchiveVersion);
    record_fields::ArchiveFieldsInPlace(ar, *this, ElasticLinkFields());
}

void CVND_ElasticLink::SerializeCacheData(CArchive& ar) { SerializeLatticeCacheData(*this, ar); }

void CVND_ElasticLink::Copy(const CVND_Component& other) {
    CVND_CurveComponent::Copy(other);
    const auto* link = dynamic_cast<const CVND_ElasticLink*>(&other);
    if (link && link != this) record_fields::CopyFields(*this, *link, ElasticLinkFields());
}

void CVND_ElasticLink::ToJsonValue(Json::Value& value) const {
    CVND_CurveComponent::ToJsonValue(value);
    record_fields::WriteJsonFields(value, *this, ElasticLinkFields());
}

// The link's own keys are read before anything is replaced, so that a
// value of the wrong type leaves the link as it was.
void CVND_ElasticLink::FromJsonValue(const Json::Value& value) {
    CVND_ElasticLink read;
    record_fields::CopyFields(read, *this, ElasticLinkFields());
    record_fields::ReadJsonFields(value, read, ElasticLinkFields());
    CVND_CurveComponent::FromJsonValue(value);
    record_fields::MoveFields(*this, read, ElasticLinkFields());
}

bool CVND_ElasticLink::IsDataSame(const CVND_Component& other) const {
    const auto* link = dynamic_cast<const CVND_ElasticLink*>(&other);
    if (link && !record_fields::SameFields(*this, *link, ElasticLinkFields(),
                                           record_fields::RecordsAtMost{kElasticLinkValueTolerance}))
        return false;
    return CVND_Component::IsDataSame(other);
}

double CVND_ElasticLink::GetLength(COMP_LENGTH_TYPE lengthKind) const {
    (void)lengthKind;
    const double length = m_3dcurve.GetLength(kSpaceLength);
    if (IsLessEqualEps(length, 0.0))
        vn_print_info(hostlink::kMessageError, "构件\"%s\"的长度不能为0", m_strName.GetString());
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
