#pragma once
// The steel material of a plate of a folded-plate section: the material id
// and five values of its grade. Its stored form belongs to the steel
// checks and is not built yet: writing or reading it fails the block.
class CVnBlockFile;

namespace Vn {

class VnSteelMate {
public:
    VnSteelMate() = default;
    VnSteelMate(const VnSteelMate&) = default;
    VnSteelMate& operator=(const VnSteelMate&) = default;
    virtual ~VnSteelMate();

    virtual void Write(CVnBlockFile* file) const;
    virtual void Read(CVnBlockFile* file);

    friend bool operator==(const VnSteelMate&, const VnSteelMate&) = default;

    unsigned m_nMatID = 0;
    double m_dValue[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
};

}  // namespace Vn
