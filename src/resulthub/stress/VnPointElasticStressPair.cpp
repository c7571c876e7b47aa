#include "resulthub/stress/VnPointElasticStressPair.h"

#include "resulthub/stress/VnPointElasticCombStress.h"
#include "resulthub/stress/VnPointElasticSingleStress.h"

namespace VnData {

namespace {

// A new record of the same kind holding the same values; null for null.
std::unique_ptr<VnPointElasticStress> Recreate(const VnPointElasticStress* record) {
    if (!record) return nullptr;
    std::unique_ptr<VnPointElasticStress> copy;
    if (record->IsSingleStress()) {
        copy = std::make_unique<VnPointElasticSingleStress>();
    } else {
        copy = std::make_unique<VnPointElasticCombStress>();
    }
    copy->Copy(*record);
    return copy;
}

}  // namespace

VnPointElasticStressPair::VnPointElasticStressPair(const VnPointElasticStressPair& other)
    : m_pLeft(Recreate(other.m_pLeft.get())),
      m_pRight(Recreate(other.m_pRight.get())),
      m_nLeftID(other.m_nLeftID),
      m_nRightID(other.m_nRightID) {}

VnPointElasticStressPair& VnPointElasticStressPair::operator=(const VnPointElasticStressPair& other) {
    if (this != &other) {
        m_pLeft = Recreate(other.m_pLeft.get());
        m_pRight = Recreate(other.m_pRight.get());
        m_nLeftID = other.m_nLeftID;
        m_nRightID = other.m_nRightID;
    }
    return *this;
}

VnPointElasticStressPair::~VnPointElasticStressPair() = default;

}  // namespace VnData
