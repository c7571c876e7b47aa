#pragma once
// The stiffening ribs of the plates of a folded-plate section: the rib base
// with its identity and material, and the four rib shapes with their
// dimensions (mm). A rib type of the section has its type id and object id
// 0; a rib placed on a plate carries the object id of its placement.
#include <memory>

#include "platform/afx/CString.h"

class CVnBlockFile;
class CVND_Rib;
struct steel_LRib;
struct steel_SRib;
struct steel_TRib;
struct steel_URib;
class CVND_SectionInst;

namespace Vn {

class VnRib {
public:
    virtual ~VnRib();
    // The common part, then the dimensions, as report text.
    virtual void Print() const;
    // The common fields of the source; a kind takes the dimensions too when
    // the source is of its own kind.
    virtual void Copy(const VnRib& source);
    // The dimensions, then the common part.
    virtual void Write(CVnBlockFile* file) const = 0;
    virtual bool Read(CVnBlockFile* file) = 0;
    // '1' plate, 'L', 'T' or 'U'.
    virtual char GetShapeType() const = 0;
    // The thickness the steel checks take for the rib.
    virtual double GetThickness() const = 0;

    // A default rib of the shape; null for any other code.
    static std::unique_ptr<VnRib> CreatRibObject(char shape);
    // The model rib with its dimensions evaluated in the instance's section;
    // null for a rib that cannot be cloned or of another class.
    static std::unique_ptr<VnRib> FromRib(const CVND_Rib& rib, const CVND_SectionInst* instance);
    // A new rib of the same shape holding the same values.
    std::unique_ptr<VnRib> Clone() const;

    unsigned m_nTypeID = 0;
    unsigned m_nObjectID = 0;
    unsigned m_nMatID = 1;
    CString m_strName;
    // On both sides of the plate; taken from the layouts, never stored.
    int m_bSymmetric = 0;
    // 1 a transverse rib type, 0 a longitudinal one.
    int m_bTransverse = 1;
    int m_bRigid = 0;

protected:
    VnRib() = default;
    VnRib(const VnRib&) = default;
    VnRib& operator=(const VnRib&) = default;

    void PrintCommon() const;
};

// The work of a kind of rib on its dimensions, each kind's from its own
// table of them: the block (the dimensions in order, then the common
// part), the copy, which takes the dimensions only from a rib of the same
// kind, and the report text.
template <class Kind>
class VnRibKind : public VnRib {
public:
    void Print() const override;
    void Copy(const VnRib& source) override;
    void Write(CVnBlockFile* file) const override;
    bool Read(CVnBlockFile* file) override;
};

class VnPlateRib : public VnRibKind<VnPlateRib> {
public:
    // The steel engine's rib record, in m, with the rib's material id.
    void Fill(steel_SRib& record) const;
    char GetShapeType() const override { return '1'; }
    double GetThickness() const override { return m_ts; }

    double m_hs = 0.0;
    double m_ts = 0.0;
};

class VnLShapeRib : public VnRibKind<VnLShapeRib> {
public:
    // The steel engine's rib record, in m, with the rib's material id.
    void Fill(steel_LRib& record) const;
    char GetShapeType() const override { return 'L'; }
    double GetThickness() const override { return (m_ts + m_ts0) / 2; }

    double m_hs = 0.0;
    double m_ts = 0.0;
    double m_bs0 = 0.0;
    double m_ts0 = 0.0;
    int m_bLeftDir = 1;
};

class VnTShapeRib : public VnRibKind<VnTShapeRib> {
public:
    // The steel engine's rib record, in m, with the rib's material id.
    void Fill(steel_TRib& record) const;
    char GetShapeType() const override { return 'T'; }
    double GetThickness() const override { return (m_ts + m_ts0) / 2; }

    double m_hs = 0.0;
    double m_ts = 0.0;
    double m_bs0 = 0.0;
    double m_ts0 = 0.0;
};

class VnUShapeRib : public VnRibKind<VnUShapeRib> {
public:
    // The steel engine's rib record, in m, with the rib's material id.
    void Fill(steel_URib& record) const;
    char GetShapeType() const override { return 'U'; }
    double GetThickness() const override { return m_ts; }

    double m_hs = 0.0;
    double m_ts = 0.0;
    double m_bs = 0.0;
    double m_bs_top = 0.0;
};

// Compiled once, with the ribs' source.
extern template class VnRibKind<VnPlateRib>;
extern template class VnRibKind<VnLShapeRib>;
extern template class VnRibKind<VnTShapeRib>;
extern template class VnRibKind<VnUShapeRib>;

}  // namespace Vn
