#pragma once
// What a force and a displacement share: six components counted from 0,
// their arithmetic, their block form, their turning into other axes and
// their pick from an envelope. Derived is the record itself, so that the
// operators give records of its own kind.
#include <vector>

class CVnAxis3D;
class CVnBlockFile;
class CVnMatrix;

namespace VnData {

template <class Derived>
class SixComponents {
public:
    // Outside 0 to 5 the reference form gives a scratch value of the calling
    // thread (what is written there never reaches a record) and the value
    // form gives 0.
    double& operator[](int index);
    double operator[](int index) const;
    int size() const { return 6; }

    Derived& operator+=(const Derived& other);
    Derived& operator-=(const Derived& other);
    Derived& operator*=(double factor);
    Derived operator+(const Derived& other) const;
    Derived operator-(const Derived& other) const;

    // The six components.
    void GetEffect(std::vector<double>& values) const;

    // Six doubles in component order.
    void Write(CVnBlockFile* file) const;
    // All six or none: a short block leaves the record as it was.
    bool Read(CVnBlockFile* file);

    // Turns both triples by the rotation of the axis system in the direction
    // the flag selects.
    void Transfer(const CVnAxis3D& axis, bool toGlobal);
    // The components become the matrix times them; false, record unchanged,
    // unless the matrix is 6 × 6.
    bool Transfer(const CVnMatrix& matrix);

    // Takes the record of the list whose component is extreme for the
    // envelope index (1 to 12: odd a maximum, even a minimum, of component
    // (index + 1) / 2); the first such record when several share it. False,
    // record unchanged, for an empty list or an index outside 1 to 12.
    bool FromEnvelop(const std::vector<Derived>& list, int index);

    friend bool operator==(const SixComponents&, const SixComponents&) = default;

    double m_dValue[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};

private:
    Derived& Self() { return static_cast<Derived&>(*this); }
    const Derived& Self() const { return static_cast<const Derived&>(*this); }
};

}  // namespace VnData
