#pragma once
// The stiffening ribs of the plates of a folded-plate section: the rib base
// with its identity and material, and the four rib shapes with their
// dimensions (mm). A rib is copied through Copy, which keeps its shape.
// Their stored forms belong to the steel checks and are not built yet:
// writing or reading a rib fails the block.
#include <memory>

#include "platform/afx/CString.h"

class CVnBlockFile;

namespace Vn {

class VnRib {
public:
    virtual ~VnRib();
    // A new rib of the same shape holding the same values.
    virtual std::unique_ptr<VnRib> Copy() const = 0;
    virtual void Write(CVnBlockFile* file) const;
    virtual void Read(CVnBlockFile* file);
    // '1' plate, 'L', 'T' or 'U'.
    virtual char GetShapeType() const = 0;
    // The thickness of the rib's web plate.
    virtual double GetThickness() const { return m_ts; }

    unsigned m_nID = 0;
    unsigned m_nSecondID = 0;
    unsigned m_nIDMat = 1;
    CString m_strName;
    int m_bSymmetric = 0;
    int m_nValue = 1;
    int m_bRigid = 0;
    double m_hs = 0.0;
    double m_ts = 0.0;

protected:
    VnRib() = default;
    VnRib(const VnRib&) = default;
    VnRib& operator=(const VnRib&) = default;
};

class VnPlateRib : public VnRib {
public:
    std::unique_ptr<VnRib> Copy() const override { return std::make_unique<VnPlateRib>(*this); }
    char GetShapeType() const override { return '1'; }
};

class VnLShapeRib : public VnRib {
public:
    std::unique_ptr<VnRib> Copy() const override { return std::make_unique<VnLShapeRib>(*this); }
    char GetShapeType() const override { return 'L'; }

    double m_bs0 = 0.0;
    double m_ts0 = 0.0;
    int m_bLeftDir = 1;
};

class VnTShapeRib : public VnRib {
public:
    std::unique_ptr<VnRib> Copy() const override { return std::make_unique<VnTShapeRib>(*this); }
    char GetShapeType() const override { return 'T'; }

    double m_bs0 = 0.0;
    double m_ts0 = 0.0;
};

class VnUShapeRib : public VnRib {
public:
    std::unique_ptr<VnRib> Copy() const override { return std::make_unique<VnUShapeRib>(*this); }
    char GetShapeType() const override { return 'U'; }

    double m_bs = 0.0;
    double m_bs_top = 0.0;
};

}  // namespace Vn
