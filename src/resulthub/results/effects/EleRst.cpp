#include "resulthub/results/effects/EleRst.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <functional>

#include "modelkeeper/cases/VnMessage.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/containers/ContainerRecords.h"
#include "resulthub/results/forces/DispPair.h"
#include "resulthub/results/effects/ElementEffect.h"
#include "resulthub/results/effects/ElementSimpleEffect.h"
#include "resulthub/results/forces/ForcePair.h"

namespace VnData {

namespace {

// Id and entry count.
constexpr std::size_t kSectionForceBytes = sizeof(int) + sizeof(unsigned long long);
constexpr std::size_t kShearLoadBytes = sizeof(int) + sizeof(double);
// The part every result stores whole: three ints, the 24 values and the
// sub-section count.
constexpr std::size_t kEleRstIntBytes = 3 * sizeof(int);
constexpr std::size_t kEleRstGroupBytes = 6 * sizeof(double);
constexpr std::size_t kEleRstFixedBytes = kEleRstIntBytes + 4 * kEleRstGroupBytes + sizeof(unsigned long long);

template <class Six>
void SixFrom(const double* values, Six& out) {
    for (int i = 0; i < 6; ++i) out[i] = values[i];
}

template <class Six>
void SixTo(const Six& values, double* out) {
    for (int i = 0; i < 6; ++i) out[i] = values[i];
}

void WriteShearLoads(CVnBlockFile* file, const std::map<int, double>& loads) {
    file->WriteData(static_cast<int>(loads.size()));
    for (const auto& [subSection, load] : loads) {
        file->WriteData(subSection);
        file->WriteData(load);
    }
}

bool ReadShearLoads(CVnBlockFile* file, std::map<int, double>& loads) {
    int count = 0;
    if (!file->ReadData(count)) return false;
    if (count < 0 || !vncontainer::CheckCount(file, static_cast<unsigned long long>(count), kShearLoadBytes)) {
        file->MarkFailed();
        return false;
    }
    for (int i = 0; i < count; ++i) {
        int subSection = 0;
        double load = 0.0;
        if (!file->ReadData(subSection) || !file->ReadData(load)) return false;
        loads[subSection] = load;
    }
    return true;
}

}  // namespace

void EleRst::GetForce(ForcePair& out) const {
    SixFrom(m_dForceLeft, out.first);
    SixFrom(m_dForceRight, out.second);
}

void EleRst::SetForce(const ForcePair& pair) {
    SixTo(pair.first, m_dForceLeft);
    SixTo(pair.second, m_dForceRight);
}

void EleRst::GetDisplace(DispPair& out) const {
    SixFrom(m_dDispLeft, out.first);
    SixFrom(m_dDispRight, out.second);
}

void EleRst::SetDisplace(const DispPair& pair) {
    SixTo(pair.first, m_dDispLeft);
    SixTo(pair.second, m_dDispRight);
}

bool EleRst::GetLayerForce(int index, SectionForce& out) const {
    if (index < 0 || index >= static_cast<int>(m_vecSubForces.size())) return false;
    out = m_vecSubForces[static_cast<std::size_t>(index)];
    return true;
}

bool EleRst::GetElementLayerShear(int subSection, double& left, double& right) const {
    if (subSection <= 0 || subSection > static_cast<int>(m_vecSubForces.size())) return false;
    return m_vecSubForces[static_cast<std::size_t>(subSection - 1)].GetElementLayerShear(left, right);
}

template <class Operation>
void EleRst::Combine(const EleRst& other, Operation operation) {
    const std::array<double*, 4> own = Groups();
    const std::array<const double*, 4> added = other.Groups();
    for (std::size_t group = 0; group < own.size(); ++group) {
        for (int i = 0; i < 6; ++i) own[group][i] = operation(own[group][i], added[group][i]);
    }
}

void EleRst::Abs() {
    for (double* group : Groups()) {
        for (int i = 0; i < 6; ++i) group[i] = std::fabs(group[i]);
    }
}

EleRst EleRst::ValuesOnly() const {
    EleRst values;
    values.m_nID = m_nID;
    values.m_nSolverInfo1 = m_nSolverInfo1;
    values.m_nSolverInfo2 = m_nSolverInfo2;
    values.Combine(*this, [](double, double value) { return value; });
    return values;
}

EleRst EleRst::operator+(const EleRst& other) const {
    if (m_nID != other.m_nID) return m_nID != 0 ? *this : other;
    return ValuesOnly() += other;
}

EleRst EleRst::operator-(const EleRst& other) const { return ValuesOnly() -= other; }

EleRst& EleRst::operator+=(const EleRst& other) {
    Combine(other, std::plus<double>());
    return *this;
}

EleRst& EleRst::operator-=(const EleRst& other) {
    Combine(other, std::minus<double>());
    return *this;
}

void EleRst::Write(CVnBlockFile* file) const {
    if constexpr (std::endian::native == std::endian::little) {
        // The memory form is the stored form: the fixed part (and the
        // empty lists' counts of a plain result) go in one write.
        BYTE bytes[kPlainBytes];
        const bool plain = m_vecSubForces.empty() && m_mapShearLoad[0].empty() && m_mapShearLoad[1].empty();
        std::memcpy(bytes, &m_nID, sizeof(int));
        std::memcpy(bytes + sizeof(int), &m_nSolverInfo1, sizeof(int));
        std::memcpy(bytes + 2 * sizeof(int), &m_nSolverInfo2, sizeof(int));
        BYTE* values = bytes + kEleRstIntBytes;
        for (const double* group : Groups()) {
            std::memcpy(values, group, kEleRstGroupBytes);
            values += kEleRstGroupBytes;
        }
        const unsigned long long subForceCount = m_vecSubForces.size();
        std::memcpy(values, &subForceCount, sizeof(subForceCount));
        if (plain) {
            std::memset(bytes + kEleRstFixedBytes, 0, 2 * sizeof(int));
            file->Write(bytes, static_cast<UINT>(kPlainBytes));
            return;
        }
        file->Write(bytes, static_cast<UINT>(kEleRstFixedBytes));
    } else {
        file->WriteData(m_nID);
        file->WriteData(m_nSolverInfo1);
        file->WriteData(m_nSolverInfo2);
        for (const double* group : Groups()) file->WriteData(group, 6);
        file->WriteData(static_cast<unsigned long long>(m_vecSubForces.size()));
    }
    for (const SectionForce& subForce : m_vecSubForces) subForce.Write(file);
    WriteShearLoads(file, m_mapShearLoad[0]);
    WriteShearLoads(file, m_mapShearLoad[1]);
}

bool EleRst::ReadFixedPart(CVnBlockFile* file, unsigned long long& subForceCount) {
    if constexpr (std::endian::native != std::endian::little) {
        if (!file->ReadData(m_nID) || !file->ReadData(m_nSolverInfo1) || !file->ReadData(m_nSolverInfo2)) return false;
        for (double* group : Groups()) {
            if (!file->ReadData(group, 6)) return false;
        }
        return file->ReadData(subForceCount);
    }
    // Stored bytes are the memory form here: one read of the fixed part
    // instead of a checked read per value.
    if (file->GetRemaining() < kEleRstFixedBytes) {
        file->MarkFailed();
        return false;
    }
    BYTE bytes[kEleRstFixedBytes];
    if (file->Read(bytes, kEleRstFixedBytes) != kEleRstFixedBytes) return false;
    TakeFixedPart(bytes);
    std::memcpy(&subForceCount, bytes + kEleRstFixedBytes - sizeof(subForceCount), sizeof(subForceCount));
    return true;
}

void EleRst::TakeFixedPart(const BYTE* bytes) {
    std::memcpy(&m_nID, bytes, sizeof(int));
    std::memcpy(&m_nSolverInfo1, bytes + sizeof(int), sizeof(int));
    std::memcpy(&m_nSolverInfo2, bytes + 2 * sizeof(int), sizeof(int));
    const BYTE* values = bytes + kEleRstIntBytes;
    for (double* group : Groups()) {
        std::memcpy(group, values, kEleRstGroupBytes);
        values += kEleRstGroupBytes;
    }
}

bool EleRst::IsPlain(const BYTE* stored) {
    static_assert(kPlainBytes == kEleRstFixedBytes + 2 * sizeof(int));
    if constexpr (std::endian::native != std::endian::little) return false;
    // The sub-section count and both load counts are zero.
    constexpr std::size_t countBytes = sizeof(unsigned long long) + 2 * sizeof(int);
    constexpr BYTE zeros[countBytes] = {};
    return std::memcmp(stored + kPlainBytes - countBytes, zeros, countBytes) == 0;
}

EleRst::EleRst(const BYTE* plainStored) { TakeFixedPart(plainStored); }

bool EleRst::Read(CVnBlockFile* file) {
    EleRst read;
    if (!read.ReadFresh(file)) return false;
    *this = std::move(read);
    return true;
}

bool EleRst::ReadFresh(CVnBlockFile* file) {
    unsigned long long count = 0;
    if (!ReadFixedPart(file, count) || !vncontainer::CheckCount(file, count, kSectionForceBytes)) return false;
    m_vecSubForces.resize(static_cast<std::size_t>(count));
    for (SectionForce& subForce : m_vecSubForces) {
        if (!vncontainer::ReadRecord(subForce, file)) return false;
    }
    return ReadShearLoads(file, m_mapShearLoad[0]) && ReadShearLoads(file, m_mapShearLoad[1]);
}

void EleRst::Print(bool forces) const {
    ElementSimpleEffect state;
    if (forces) {
        ForcePair pair;
        GetForce(pair);
        state.SetForce(pair, false);
    } else {
        DispPair pair;
        GetDisplace(pair);
        state.SetDisplace(pair);
    }
    ElementEffect effect;
    effect.SetSimpleEffect(state);
    effect.Print(static_cast<unsigned>(m_nID), forces);
    if (!forces || m_vecSubForces.empty()) return;
    VnPrint("\n子截面个数=%d\n", static_cast<int>(m_vecSubForces.size()));
    for (const SectionForce& subForce : m_vecSubForces) {
        VnPrint("子截面=%d\n", subForce.m_nID);
        subForce.Print(this);
    }
}

// The sub-section's report against the shear loads this element result
// holds for it.
void SectionForce::Print(const EleRst* result) const {
    Print(result ? result->m_mapShearLoad : std::array<std::map<int, double>, 2>());
}

}  // namespace VnData
