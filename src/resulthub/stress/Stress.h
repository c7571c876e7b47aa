#pragma once
// The stress at one stress point: either the normal stress σx alone or the
// six components σx, σy, σz, τxy, τyz, τzx (indices 0 to 5). A compressive
// normal stress is positive.
//
// An access that the record's form cannot serve is reported as a trace and
// goes on: a read gives 0, a write lands in a scratch value of the calling
// thread that reaches no record.
#include <vector>

class CVnBlockFile;

namespace VnData {

class NodeSimpleEffect;

class Stress {
public:
    // One value, 0.
    Stress();
    // Six zeros (full) or one zero.
    explicit Stress(bool full);
    Stress(const Stress& other) = default;
    Stress& operator=(const Stress& other) = default;
    Stress(Stress&& other) noexcept = default;
    Stress& operator=(Stress&& other) noexcept = default;
    virtual ~Stress();

    // 6 for the full form, else 1.
    int GetDataSize() const { return IsFullData() ? 6 : 1; }
    bool IsFullData() const { return m_cSize == '1'; }
    // Switches to six zeros (full) or one zero.
    void SetDataSize(bool full);
    // Frees the values; the record then holds none.
    void Clear() { m_values.clear(); }
    // Whether the record holds no values, as after Clear.
    bool IsEmpty() const { return m_values.empty(); }

    double operator[](int index) const;
    double& operator[](int index);
    double SigmaX() const;
    double& SigmaX();
    double SigmaY() const { return Component(1); }
    double& SigmaY() { return Component(1); }
    double SigmaZ() const { return Component(2); }
    double& SigmaZ() { return Component(2); }
    double TaoXY() const { return Component(3); }
    double& TaoXY() { return Component(3); }
    double TaoYZ() const { return Component(4); }
    double& TaoYZ() { return Component(4); }
    double TaoZX() const { return Component(5); }
    double& TaoZX() { return Component(5); }

    // Adds component by component over the values both hold; the forms stay
    // as they are.
    Stress& operator+=(const Stress& other);
    // Subtracts in the same way.
    Stress& operator-=(const Stress& other);
    // Scales every held value.
    Stress& operator*=(double factor);
    // Stresses of one point are combined by the combination engines, never
    // summed here: this changes nothing.
    void Add(const Stress&) {}

    // True when the record holds no values or none of them is larger in
    // magnitude than the tolerance.
    bool IsZero(double tolerance) const;
    // With keep false every held value changes sign, which brings the right
    // end of an element to the left end's sign rule; keep true changes
    // nothing.
    void Normalize(bool keep);
    // Every held value smaller in magnitude than the tolerance becomes 0; a
    // magnitude equal to it stays.
    void ZeroBelow(double tolerance);

    // The six components of the full form; a record of one value reports
    // the overflow and gives the values it holds, zeros after them.
    void GetEffect(std::vector<double>& values) const;
    // Takes the form asked for, σx from the first value and, full, σy to τzx
    // from the next five; values the vector lacks stay 0.
    void From(const std::vector<double>& values, bool full);
    // The same from the first value row of a node's simple effect.
    void From(const NodeSimpleEffect& effect, bool full);
    // Among full stresses, the one holding the maximum (odd selector) or the
    // minimum of component (selector + 1) / 2, the first of equal ones: its
    // six components are copied in and position is its place from 1. False,
    // nothing changed, for an empty list or a selector outside 1 to 12.
    bool FromEnvelop(const std::vector<Stress>& list, int selector, int& position);

    // The principal stresses in the plane of σx, σz and τzx; a record of
    // one value reports the missing components and takes them as 0.
    void GetPlainMainStress(double& major, double& minor) const;

    // A new record of the same form and values, owned by the caller.
    Stress* Clone() const;

    // The single form gives σx alone; the full form its six components, and
    // two zeros after them unless six is asked for.
    void FillVector(std::vector<double>& values, bool six) const;
    // The values as the value row of a node's simple effect.
    template <class SimpleEffect>
    void FillSimpleEffect(SimpleEffect& effect, bool six) const {
        std::vector<double> values;
        FillVector(values, six);
        effect.SetEffectOnly(values);
    }

    // Report text: the single form as σx; the full form as six lines, or with
    // all 0 only the components that are not zero.
    void Print(int all) const;

    // The form as the char '1' (full) or '0', then its 6 or 1 doubles. A
    // record without values writes zeros, so the stored form always holds
    // what its flag announces.
    void Write(CVnBlockFile* file) const;
    // Any flag other than '1' reads the single form. All or nothing: a short
    // block leaves the record as it was.
    bool Read(CVnBlockFile* file);

private:
    // A component of the full form.
    double Component(int index) const;
    double& Component(int index);

    char m_cSize = '0';
    std::vector<double> m_values;
};

}  // namespace VnData
