#pragma once
// The governing point records of one envelope index at both sections of an
// element, each with the id of the point that supplied it. The pair owns
// its records; a copy recreates each of the kind it copies.
#include <memory>

#include "resulthub/stress/VnPointElasticStress.h"

namespace VnData {

class VnPointElasticStressPair {
public:
    VnPointElasticStressPair() = default;
    VnPointElasticStressPair(const VnPointElasticStressPair& other);
    VnPointElasticStressPair& operator=(const VnPointElasticStressPair& other);
    VnPointElasticStressPair(VnPointElasticStressPair&&) noexcept = default;
    VnPointElasticStressPair& operator=(VnPointElasticStressPair&&) noexcept = default;
    virtual ~VnPointElasticStressPair();

    std::unique_ptr<VnPointElasticStress> m_pLeft;
    std::unique_ptr<VnPointElasticStress> m_pRight;
    int m_nLeftID = 0;
    int m_nRightID = 0;
};

}  // namespace VnData
