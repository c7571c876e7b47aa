#pragma once
// The auxiliary stress of one stress point, besides the elastic stresses of
// the load cases: whether it holds a stress, and that stress as a stress
// vector.
namespace VnData {

class Stress;

class VnPointAssistStress {
public:
    virtual ~VnPointAssistStress() = default;

    virtual bool IsValid() const = 0;
    virtual void ToStress(Stress& stress) const = 0;

protected:
    VnPointAssistStress() = default;
    VnPointAssistStress(const VnPointAssistStress&) = default;
    VnPointAssistStress& operator=(const VnPointAssistStress&) = default;
};

// Below this an auxiliary stress is taken as none.
constexpr double kNoAssistStress = 1e-30;

}  // namespace VnData
