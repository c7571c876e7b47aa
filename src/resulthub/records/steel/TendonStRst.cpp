#include "resulthub/records/steel/TendonStRst.h"

#include <algorithm>
#include <array>

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/core/RecordFields.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "platform/shapes/VnMath.h"
#include "resulthub/records/containers/ContainerRecords.h"

namespace VnData {

namespace {

void PairWithDistances(const std::vector<double>& distances, const std::vector<double>& values,
                       TendonStRst::Curve& out) {
    out.clear();
    out.reserve(distances.size());
    for (std::size_t i = 0; i < distances.size(); ++i)
        out.emplace_back(distances[i], i < values.size() ? values[i] : 0.0);
}

// a + b: an empty side gives the other; lengths that differ give nothing.
std::vector<double> SumOfLists(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    if (a.size() != b.size()) return {};
    std::vector<double> sum(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) sum[i] = a[i] + b[i];
    return sum;
}

// a − b: lengths that differ give nothing, an empty b included.
std::vector<double> DifferenceOfLists(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size()) return {};
    std::vector<double> difference(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) difference[i] = a[i] - b[i];
    return difference;
}

const auto& LossFields() {
    using record_fields::Field;
    using Loss = TendonStressLost;
    static const auto table = record_fields::Fields(
        Field("m_vecLoss1", &Loss::m_vecLoss1), Field("m_vecLoss2", &Loss::m_vecLoss2),
        Field("m_vecLoss3", &Loss::m_vecLoss3), Field("m_vecLoss4", &Loss::m_vecLoss4),
        Field("m_vecLoss5", &Loss::m_vecLoss5), Field("m_vecLoss6", &Loss::m_vecLoss6),
        Field("m_dExtensionLeft", &Loss::m_dExtensionLeft), Field("m_dExtensionRight", &Loss::m_dExtensionRight));
    return table;
}

const auto& StatusFields() {
    using record_fields::Field;
    static const auto table = record_fields::Fields(Field("m_vecEffectStress", &TendonStatusParam::m_vecEffectStress),
                                                    Field("m_sigmaP0", &TendonStatusParam::m_sigmaP0));
    return table;
}

const auto& TendonResultFields() {
    using record_fields::Field;
    static const auto table =
        record_fields::Fields(Field("m_vecDistance", &TendonStRst::m_vecDistance),
                              Field("m_loss", &TendonStRst::m_loss), Field("m_status", &TendonStRst::m_status));
    return table;
}

double ValueAt(const std::vector<double>& list, std::size_t i) { return i < list.size() ? list[i] : 0.0; }

std::array<std::vector<double>*, 6> LossLists(TendonStressLost& loss) {
    return {&loss.m_vecLoss1, &loss.m_vecLoss2, &loss.m_vecLoss3,
            &loss.m_vecLoss4, &loss.m_vecLoss5, &loss.m_vecLoss6};
}

std::array<const std::vector<double>*, 6> LossLists(const TendonStressLost& loss) {
    return {&loss.m_vecLoss1, &loss.m_vecLoss2, &loss.m_vecLoss3,
            &loss.m_vecLoss4, &loss.m_vecLoss5, &loss.m_vecLoss6};
}

}  // namespace

void TendonStressLost::Write(CVnBlockFile* file) const { record_fields::WriteBlockFields(file, *this, LossFields()); }

bool TendonStressLost::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, LossFields());
}

void TendonStressLost::Print(const TendonStRst& owner) const {
    VnPrint("<应力损失>\n");
    std::size_t rows = owner.m_vecDistance.size();
    for (const std::vector<double>* list : LossLists(*this)) rows = std::max(rows, list->size());
    static const char* const kNames[] = {"第一项", "第二项", "第三项", "第四项", "第五项", "第六项"};
    const auto lists = LossLists(*this);
    for (std::size_t i = 0; i < rows; ++i) {
        VnPrint("<单元 ID=\"%d\">\n", static_cast<int>(i + 1));
        for (std::size_t item = 0; item < lists.size(); ++item)
            VnPrint("<%s>%f</%s>\n", kNames[item], ValueAt(*lists[item], i), kNames[item]);
        VnPrint("<有效预应力>%f</有效预应力>\n", ValueAt(owner.m_status.m_vecEffectStress, i));
        VnPrint("<距离>%f</距离>\n", ValueAt(owner.m_vecDistance, i));
        VnPrint("<m_sigmaP0>%f</m_sigmaP0>\n", ValueAt(owner.m_status.m_sigmaP0, i));
        VnPrint("</单元>\n");
    }
    VnPrint("</应力损失>\n");
    VnPrint("<引伸量>\n");
    VnPrint("<左端>%f</左端>\n", m_dExtensionLeft);
    VnPrint("<右端>%f</右端>\n", m_dExtensionRight);
    VnPrint("</引伸量>\n");
}

TendonStressLost TendonStressLost::operator+(const TendonStressLost& other) const {
    TendonStressLost sum = *this;
    return sum += other;
}

TendonStressLost TendonStressLost::operator-(const TendonStressLost& other) const {
    TendonStressLost difference = *this;
    return difference -= other;
}

TendonStressLost& TendonStressLost::operator+=(const TendonStressLost& other) {
    const auto theirs = LossLists(other);
    const auto mine = LossLists(*this);
    for (std::size_t i = 0; i < mine.size(); ++i) *mine[i] = SumOfLists(*mine[i], *theirs[i]);
    m_dExtensionLeft += other.m_dExtensionLeft;
    m_dExtensionRight += other.m_dExtensionRight;
    return *this;
}

TendonStressLost& TendonStressLost::operator-=(const TendonStressLost& other) {
    const auto theirs = LossLists(other);
    const auto mine = LossLists(*this);
    for (std::size_t i = 0; i < mine.size(); ++i) *mine[i] = DifferenceOfLists(*mine[i], *theirs[i]);
    m_dExtensionLeft -= other.m_dExtensionLeft;
    m_dExtensionRight -= other.m_dExtensionRight;
    return *this;
}

void TendonStatusParam::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, StatusFields());
}

bool TendonStatusParam::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, StatusFields());
}

TendonStatusParam TendonStatusParam::operator+(const TendonStatusParam& other) const {
    TendonStatusParam sum = *this;
    return sum += other;
}

TendonStatusParam TendonStatusParam::operator-(const TendonStatusParam& other) const {
    TendonStatusParam difference = *this;
    return difference -= other;
}

TendonStatusParam& TendonStatusParam::operator+=(const TendonStatusParam& other) {
    m_vecEffectStress = SumOfLists(m_vecEffectStress, other.m_vecEffectStress);
    m_sigmaP0 = SumOfLists(m_sigmaP0, other.m_sigmaP0);
    return *this;
}

TendonStatusParam& TendonStatusParam::operator-=(const TendonStatusParam& other) {
    m_vecEffectStress = DifferenceOfLists(m_vecEffectStress, other.m_vecEffectStress);
    m_sigmaP0 = DifferenceOfLists(m_sigmaP0, other.m_sigmaP0);
    return *this;
}

void TendonStRst::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, TendonResultFields());
}

void TendonStRst::Read(CVnBlockFile* file) {
    if (!record_fields::ReadBlockFields(file, *this, TendonResultFields())) file->MarkFailed();
}

void TendonStRst::PrintXML() const {
    m_loss.Print(*this);
    m_status.Print();
}

bool TendonStRst::GetLoss(int item, Curve& out) const {
    const auto losses = LossLists(m_loss);
    const bool known = item >= 0 && item < static_cast<int>(losses.size());
    PairWithDistances(m_vecDistance, known ? *losses[static_cast<std::size_t>(item)] : std::vector<double>{}, out);
    return known;
}

bool TendonStRst::GetEffectStress(Curve& out) const {
    PairWithDistances(m_vecDistance, m_status.m_vecEffectStress, out);
    return true;
}

bool TendonStRst::GetSigmaP0(Curve& out) const {
    PairWithDistances(m_vecDistance, m_status.m_sigmaP0, out);
    return true;
}

bool TendonStRst::GetEffectStressEx(double distance, double& out) const {
    Curve curve;
    GetEffectStress(curve);
    out = VnMath::Interploate(curve, distance);
    return true;
}

bool TendonStRst::GetSigmaP0Ex(double distance, double& out) const {
    Curve curve;
    GetSigmaP0(curve);
    out = VnMath::Interploate(curve, distance);
    return true;
}

}  // namespace VnData
