#include "resulthub/records/overturning/OverTurnAxisRecords.h"

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/loads/operation/CVND_Overturning.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "platform/numerics/CLine2.h"
#include "resulthub/log/CheckHelpers.h"
#include "resulthub/records/containers/ContainerRecords.h"

namespace VnData {

namespace {

// A support closer than this to the axis line lies on it.
constexpr double kAxisSideTolerance = 0.01;
// The bound of the safety factor; also the factor when nothing overturns.
constexpr double kAxisFactorBound = 100.0;

void PrintAxisSupportEffects(const CString& comb, const std::map<CString, VnOverTurnSupports>& cases) {
    VnPrint("<组合 名称=\"%s\" 工况总数=\"%d\">\n", comb.GetString(), static_cast<int>(cases.size()));
    for (const auto& [name, supports] : cases) {
        VnPrint("<工况 Name=\"%s\">\n", name.GetString());
        supports.Print();
        VnPrint("</工况>\n");
    }
    VnPrint("</组合>\n");
}

void PrintAxisMoments(const char* tag, const CString& comb, double maximum, double minimum) {
    VnPrint("<%s 名称=\"%s\">\n", tag, comb.GetString());
    VnPrint("<最大弯矩>%10.6f</最大弯矩>\n", maximum);
    VnPrint("<最小弯矩>%10.6f</最小弯矩>\n", minimum);
    VnPrint("</%s>\n", tag);
}

const auto& AxisSupportFields() {
    using record_fields::Field;
    using Support = VnOverTurnSupport;
    static const auto table = record_fields::Fields(
        Field("m_dX", &Support::m_dX), Field("m_dY", &Support::m_dY), Field("m_nSupportID", &Support::m_nSupportID),
        Field("m_dL", &Support::m_dL), Field("m_dV", &Support::m_dV), Field("m_dM", &Support::m_dM));
    return table;
}

const auto& AxisSupportsFields() {
    static const auto table =
        record_fields::Fields(record_fields::Field("m_vecSupport", &VnOverTurnSupports::m_vecSupport));
    return table;
}

const auto& SingleMomentsFields() {
    using record_fields::Field;
    static const auto table = record_fields::Fields(Field("m_dMax", &VnOverTurnSingleRst::m_dMax),
                                                    Field("m_dMin", &VnOverTurnSingleRst::m_dMin));
    return table;
}

const auto& LiveLoadItemFields() {
    using record_fields::Field;
    static const auto table = record_fields::Fields(Field("m_strName", &VnOverTurnItem::m_strName),
                                                    Field("m_mapLiveLoad", &VnOverTurnItem::m_mapLiveLoad));
    return table;
}

// In the block's order; the axis index is not stored.
const auto& AxisResultFields() {
    using record_fields::Field;
    using Axis = VnOverAxisRst;
    static const auto table = record_fields::Fields(
        Field("m_mapFavourable", &Axis::m_mapFavourable), Field("m_mapUnfavourable", &Axis::m_mapUnfavourable),
        Field("m_dFavourableMax", &Axis::m_dFavourableMax), Field("m_dUnfavourableMax", &Axis::m_dUnfavourableMax),
        Field("m_dFavourableMin", &Axis::m_dFavourableMin), Field("m_dUnfavourableMin", &Axis::m_dUnfavourableMin),
        Field("m_dSafety", &Axis::m_dSafety), Field("m_strAxisName", &Axis::m_strAxisName),
        Field("m_nN1", &Axis::m_nN1), Field("m_nN2", &Axis::m_nN2),
        Field("m_strFavourableComb", &Axis::m_strFavourableComb),
        Field("m_strUnfavourableComb", &Axis::m_strUnfavourableComb), Field("m_LiveLoad", &Axis::m_LiveLoad),
        Field("m_nSide", &Axis::m_nSide), Field("m_nAxisIndex", &Axis::m_nAxisIndex).Without(record_fields::kBlock));
    return table;
}

const auto& AxesFields() {
    static const auto table = record_fields::Fields(record_fields::Field("m_vecAxis", &VnOverTurnRst::m_vecAxis));
    return table;
}

}  // namespace

void VnOverTurnSupport::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, AxisSupportFields());
}

bool VnOverTurnSupport::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, AxisSupportFields());
}

void VnOverTurnSupport::Print() const {
    VnPrint("<支座 ID=\"%d\">\n", static_cast<int>(m_nSupportID));
    VnPrint("<xc>%.6f</xc>\n", m_dX);
    VnPrint("<yc>%.6f</yc>\n", m_dY);
    VnPrint("<dL>%.6f</dL>\n", m_dL);
    VnPrint("<V>%.6f</V>\n", m_dV);
    VnPrint("<M>%.6f</M>\n", m_dM);
    VnPrint("</支座>\n");
}

void VnOverTurnSupports::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, AxisSupportsFields());
}

bool VnOverTurnSupports::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, AxisSupportsFields());
}

void VnOverTurnSupports::Print() const {
    for (const VnOverTurnSupport& support : m_vecSupport) support.Print();
}

void VnOverTurnSingleRst::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, SingleMomentsFields());
}

bool VnOverTurnSingleRst::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, SingleMomentsFields());
}

void VnOverTurnSingleRst::Print() const {
    VnPrint("<最大弯矩>%.6f</最大弯矩>\n", m_dMax);
    VnPrint("<最小弯矩>%.6f</最小弯矩>\n", m_dMin);
}

void VnOverTurnItem::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, LiveLoadItemFields());
}

bool VnOverTurnItem::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, LiveLoadItemFields());
}

void VnOverTurnItem::Print() const {
    for (const auto& [name, moments] : m_mapLiveLoad) {
        VnPrint("<活载 Name=\"%s\">\n", name.GetString());
        moments.Print();
        VnPrint("</活载>\n");
    }
}

const VnOverTurnSingleRst* VnOverTurnItem::Find(const CString& liveLoad) const {
    const auto found = m_mapLiveLoad.find(liveLoad);
    return found == m_mapLiveLoad.end() ? nullptr : &found->second;
}

CString VnOverAxisRst::GetSideText() const { return m_nSide == kFirstSide ? "左侧支座" : "右侧支座"; }

void VnOverAxisRst::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, AxisResultFields());
}

// An axis read back starts at the first axis index.
bool VnOverAxisRst::Read(CVnBlockFile* file) {
    m_nAxisIndex = 0;
    return record_fields::ReadBlockFields(file, *this, AxisResultFields());
}

void VnOverAxisRst::Print() const {
    VnPrint("<支座分项效应 >\n");
    PrintAxisSupportEffects(m_strFavourableComb, m_mapFavourable);
    PrintAxisSupportEffects(m_strUnfavourableComb, m_mapUnfavourable);
    VnPrint("</支座分项效应>\n");
    VnPrint("<活载分项效应>\n");
    m_LiveLoad.Print();
    VnPrint("</活载分项效应>\n");
    VnPrint("<计算结果>\n");
    PrintAxisMoments("有利组合", m_strFavourableComb, m_dFavourableMax, m_dFavourableMin);
    PrintAxisMoments("不利组合", m_strUnfavourableComb, m_dUnfavourableMax, m_dUnfavourableMin);
    VnPrint("<安全系数>%10.6f</安全系数>\n", m_dSafety);
    VnPrint("</计算结果>\n");
}

void VnOverAxisRst::UpdateFactor() {
    m_dSafety = m_nSide == 1 ? LimitRatio(m_dFavourableMax, m_dUnfavourableMin, kAxisFactorBound)
                             : LimitRatio(m_dFavourableMin, m_dUnfavourableMax, kAxisFactorBound);
}

int VnOverAxisRst::LayoutOf(const CLine2& axis, const std::vector<CDblPoint>& points) {
    int left = 0;
    int right = 0;
    for (const CDblPoint& point : points) {
        const int side = axis.WhichSide(point, kAxisSideTolerance);
        left += side == 1;
        right += side == -1;
    }
    if (left > 0 && right == 0) return kFirstSide;
    if (left == 0 && right > 0) return 1;
    return 0;
}

void VnOverAxisRst::CalcSupportLayout(const CVNF_Model* model, const CVND_OverturningItem& body) {
    std::vector<CVND_OverturningItem::supportInfo> supports;
    body.GetSupportList(model, supports);
    CVND_OverturningItem::supportInfo first;
    CVND_OverturningItem::supportInfo second;
    body.GetOverTurnAxis(m_nAxisIndex, model, first, second);
    std::vector<CDblPoint> points;
    for (const CVND_OverturningItem::supportInfo& support : supports) points.push_back(support.m_Point);
    m_nSide = LayoutOf(CLine2(first.m_Point, second.m_Point), points);
}

void VnOverTurnRst::Write(CVnBlockFile* file) const { record_fields::WriteBlockFields(file, *this, AxesFields()); }

bool VnOverTurnRst::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, AxesFields());
}

void VnOverTurnRst::Print() const {
    for (const VnOverAxisRst& axis : m_vecAxis) {
        VnPrint("<倾覆轴 Name=\"%s\" N1=\"%d\" N2=\"%d\" Type=\"%s\">\n", axis.m_strAxisName.GetString(),
                static_cast<int>(axis.m_nN1), static_cast<int>(axis.m_nN2), axis.GetSideText().GetString());
        axis.Print();
        VnPrint("</倾覆轴>\n");
    }
}

bool VnOverTurnRst::GetOverAxisRst(const CString& axis, VnOverAxisRst& out) const {
    for (const VnOverAxisRst& record : m_vecAxis) {
        if (record.m_strAxisName != axis) continue;
        out = record;
        return true;
    }
    return false;
}

}  // namespace VnData
