#include "resulthub/stress/Stress.h"

#include <algorithm>

#include "modelkeeper/resulthubcenter/VnMessage.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "platform/shapes/VnMath.h"

namespace VnData {

namespace {

constexpr const char* kOverflow = "Stress Data Array Overflow!";

// Below this a component is left out of a report that skips zeros.
constexpr double kPrintedZero = 1e-30;

// The report tags of the six components, in component order.
constexpr const char* kComponentTags[6] = {"σx", "σy", "σz", "τy", "τx", "τz"};

// Where a write goes that no record can take; element-wise loops run in
// parallel, so each thread has its own.
double& Scratch() {
    thread_local double scratch = 0.0;
    scratch = 0.0;
    return scratch;
}

}  // namespace

Stress::Stress() : m_values(1, 0.0) {}

Stress::Stress(bool full) {
    SetDataSize(full);
}

Stress::~Stress() = default;

void Stress::SetDataSize(bool full) {
    m_cSize = full ? '1' : '0';
    m_values.assign(full ? 6 : 1, 0.0);
}

double Stress::operator[](int index) const {
    if (m_values.empty()) {
        VnTraceEx(__FILE__, __LINE__, "应力数据格式错误,nIndex=%d", index);
        return 0.0;
    }
    if (index < 0 || index >= static_cast<int>(m_values.size())) {
        VnTraceEx(__FILE__, __LINE__, "%s", kOverflow);
        return 0.0;
    }
    return m_values[index];
}

double& Stress::operator[](int index) {
    if (!IsFullData()) {
        VnTraceEx(__FILE__, __LINE__, "%s", kOverflow);
    }
    if (index < 0 || index >= static_cast<int>(m_values.size())) {
        if (IsFullData()) VnTraceEx(__FILE__, __LINE__, "%s", kOverflow);
        return Scratch();
    }
    return m_values[index];
}

double Stress::SigmaX() const {
    if (m_values.empty()) {
        VnTraceEx(__FILE__, __LINE__, "应力数据格式错误");
        return 0.0;
    }
    return m_values[0];
}

double& Stress::SigmaX() {
    if (m_values.empty()) {
        VnTraceEx(__FILE__, __LINE__, "应力数据格式错误");
        return Scratch();
    }
    return m_values[0];
}

double Stress::Component(int index) const {
    if (!IsFullData() || m_values.size() != 6) {
        VnTraceEx(__FILE__, __LINE__, "%s", kOverflow);
        return 0.0;
    }
    return m_values[index];
}

double& Stress::Component(int index) {
    if (!IsFullData() || m_values.size() != 6) {
        VnTraceEx(__FILE__, __LINE__, "%s", kOverflow);
        return Scratch();
    }
    return m_values[index];
}

Stress& Stress::operator+=(const Stress& other) {
    const std::size_t shared = std::min(m_values.size(), other.m_values.size());
    for (std::size_t i = 0; i < shared; ++i) m_values[i] += other.m_values[i];
    return *this;
}

Stress& Stress::operator-=(const Stress& other) {
    const std::size_t shared = std::min(m_values.size(), other.m_values.size());
    for (std::size_t i = 0; i < shared; ++i) m_values[i] -= other.m_values[i];
    return *this;
}

Stress* Stress::Clone() const {
    return new Stress(*this);
}

void Stress::FillVector(std::vector<double>& values, bool six) const {
    values = m_values;
    if (IsFullData() && !six) {
        values.resize(8, 0.0);
    }
}

void Stress::Print(int all) const {
    if (m_values.empty()) return;
    if (!IsFullData()) {
        VnPrint("<σx>%.6G</σx>\n", m_values[0]);
        return;
    }
    for (std::size_t i = 0; i < m_values.size() && i < 6; ++i) {
        if (all == 0 && VnMath::IsNearZero(m_values[i], kPrintedZero)) continue;
        VnPrint("<%s>%.6E</%s>\n", kComponentTags[i], m_values[i], kComponentTags[i]);
    }
}

void Stress::Write(CVnBlockFile* file) const {
    file->WriteData(m_cSize);
    for (int i = 0; i < GetDataSize(); ++i) {
        file->WriteData(i < static_cast<int>(m_values.size()) ? m_values[i] : 0.0);
    }
}

bool Stress::Read(CVnBlockFile* file) {
    char size = '0';
    if (!file->ReadData(size)) {
        return false;
    }
    Stress read(size == '1');
    if (!file->ReadData(read.m_values.data(), read.GetDataSize())) {
        return false;
    }
    *this = std::move(read);
    return true;
}

}  // namespace VnData
