#include "resulthub/stress/StressElementSection.h"

#include "resulthub/records/containers/UnbuiltForm.h"

namespace VnData {

namespace {

std::unique_ptr<CVnStressPointSection> CopyOf(const std::unique_ptr<CVnStressPointSection>& section) {
    return section ? std::make_unique<CVnStressPointSection>(*section) : nullptr;
}

}  // namespace

StressElementSection::StressElementSection(const StressElementSection& other)
    : m_pLeft(CopyOf(other.m_pLeft)), m_pRight(CopyOf(other.m_pRight)) {}

StressElementSection& StressElementSection::operator=(const StressElementSection& other) {
    if (this != &other) {
        m_pLeft = CopyOf(other.m_pLeft);
        m_pRight = CopyOf(other.m_pRight);
    }
    return *this;
}

StressElementSection::~StressElementSection() = default;

void StressElementSection::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, "StressElementSection", true); }

bool StressElementSection::Read(CVnBlockFile* file) {
    RefuseUnbuiltForm(file, "StressElementSection", false);
    return false;
}

}  // namespace VnData
