#pragma once
// The stresses of one stress point by load-type name.
#include "resulthub/records/effects/ClassifiedEffect.h"
#include "resulthub/stress/Stress.h"

namespace VnData {

class ClassifiedStress : public ClassifiedEffect<Stress> {
public:
    ClassifiedStress() = default;
    ClassifiedStress(const ClassifiedStress&) = default;
    ClassifiedStress(ClassifiedStress&&) noexcept = default;
    ClassifiedStress& operator=(const ClassifiedStress&) = default;
    ClassifiedStress& operator=(ClassifiedStress&&) noexcept = default;
    ~ClassifiedStress() override;

    // Each load type's stress with all its components, in name order.
    void Print() const;
};

}  // namespace VnData
