#include "resulthub/stress/VnPointElasticSingleStress.h"

#include "platform/blockstore/CVnBlockFile.h"
#include "platform/shapes/VnMath.h"
#include "resulthub/records/steel/TendonStress.h"
#include "resulthub/stress/Stress.h"

namespace VnData {

VnPointElasticSingleStress::~VnPointElasticSingleStress() = default;

void VnPointElasticSingleStress::Write(CVnBlockFile* file) const {
    file->WriteData(static_cast<unsigned long long>(m_mapValue.size()));
    for (const auto& [component, value] : m_mapValue) {
        file->WriteData(component);
        file->WriteData(value);
    }
}

bool VnPointElasticSingleStress::Read(CVnBlockFile* file) {
    unsigned long long count = 0;
    constexpr std::size_t kEntryBytes = sizeof(unsigned char) + sizeof(double);
    if (!file->ReadData(count)) {
        return false;
    }
    if (!file->CanHold(count, kEntryBytes)) {
        file->MarkFailed();
        return false;
    }
    for (unsigned long long i = 0; i < count; ++i) {
        unsigned char component = 0;
        double value = 0.0;
        if (!file->ReadData(component) || !file->ReadData(value)) {
            return false;
        }
        m_mapValue[component] = value;
    }
    return true;
}

void VnPointElasticSingleStress::Copy(const VnPointElasticStress& other) {
    if (const auto* single = dynamic_cast<const VnPointElasticSingleStress*>(&other)) {
        m_mapValue = single->m_mapValue;
    }
}

void VnPointElasticSingleStress::Print() const {
    Stress stress;
    GetSingleStress(stress);
    stress.Print(0);
}

bool VnPointElasticSingleStress::ExtractTendonStress(bool left, ElementTendonStress& stress) const {
    const double value = m_mapValue.empty() ? 0.0 : m_mapValue.begin()->second;
    TendonStress& end = left ? stress.m_Left : stress.m_Right;
    end.m_dMaxStress = value;
    end.m_dMinStress = value;
    return true;
}

void VnPointElasticSingleStress::SetSingleStress(const Stress& stress, double tolerance) {
    m_mapValue.clear();
    if (!stress.IsFullData()) {
        m_mapValue[0] = stress.SigmaX();
        return;
    }
    for (unsigned char component = 1; component <= 6; ++component) {
        const double value = stress[component - 1];
        if (!VnMath::IsNearZero(value, tolerance)) m_mapValue[component] = value;
    }
    // A point whose stress is zero still says so.
    if (m_mapValue.empty()) m_mapValue[1] = 0.0;
}

double VnPointElasticSingleStress::GetSigmaX() const {
    return m_mapValue.empty() ? 0.0 : m_mapValue.begin()->second;
}

bool VnPointElasticSingleStress::GetMaxAndMinSigmaX(double& max, double& min) const {
    if (!m_mapValue.empty()) {
        max = m_mapValue.begin()->second;
        min = max;
    }
    return true;
}

void VnPointElasticSingleStress::Add(const VnPointElasticSingleStress& other) {
    for (const auto& [component, value] : other.m_mapValue) m_mapValue[component] += value;
}

void VnPointElasticSingleStress::GetSingleStress(Stress& stress) const {
    stress.SetDataSize(true);
    bool anyComponent = false;
    for (unsigned char component = 1; component <= 6; ++component) {
        const auto found = m_mapValue.find(component);
        if (found != m_mapValue.end()) {
            stress[component - 1] = found->second;
            anyComponent = true;
        }
    }
    if (!anyComponent && m_mapValue.size() == 1) {
        stress.SigmaX() = m_mapValue.begin()->second;
    }
}

}  // namespace VnData
