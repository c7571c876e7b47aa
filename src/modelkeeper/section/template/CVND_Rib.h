#pragma once
// Stiffening rib types of steel plates: a flat plate rib, an L rib, a T rib
// and a U (trough) rib. Dimensions are millimetres, each a number or a
// formula over the section's variables. Ribs are archived polymorphically
// and recreated from their class record.
#include "modelkeeper/section/template/SectionCoorValue.h"
#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"

class CVND_Rib : public CObject {
    DECLARE_SERIAL(CVND_Rib)

public:
    CVND_Rib() = default;
    ~CVND_Rib() override = default;
    CVND_Rib(const CVND_Rib&) = delete;
    CVND_Rib& operator=(const CVND_Rib&) = delete;

    void Serialize(CArchive& ar) override;
    // Name, shape type and rigid flag; a kind adds its dimensions only from
    // a rib of its own kind.
    virtual void Copy(const CVND_Rib& other);
    // Of the same class, with the same name, shape type, rigid flag and, in a
    // kind, dimensions.
    virtual bool IsDataSame(const CVND_Rib& other) const;

    // Evaluates every dimension still given as a formula against the
    // template, in declaration order, so that it becomes a number and loses
    // its text. Destructive: callers evaluate a copy. A null template, or a
    // dimension already a number, is left alone; the base has none.
    virtual void DoEval(CVND_Section* section, const CString& name);

    int GetShapeType() const { return m_nShapeType; }
    // A new rib of this one's class holding its values; the caller owns it.
    CVND_Rib* Clone() const;

    CString m_strName;
    int m_bRigid = 0;      // 1: a rigid (cantilever-end) rib
    int m_nShapeType = 0;  // 0 plate, 1 L, 2 T, 3 U
};

// The work of a kind of rib on its dimensions, each kind's from its own
// table of them: the archive (the base's fields, then a version of the
// kind's own and the dimensions in order), the copy and the comparison,
// which take the dimensions only from a rib of the same kind, and the
// evaluation of each dimension.
template <class Kind>
class CVND_RibKind : public CVND_Rib {
public:
    void Serialize(CArchive& ar) override;
    void Copy(const CVND_Rib& other) override;
    bool IsDataSame(const CVND_Rib& other) const override;
    void DoEval(CVND_Section* section, const CString& name) override;
};

class CVND_PlateRib : public CVND_RibKind<CVND_PlateRib> {
    DECLARE_SERIAL(CVND_PlateRib)

public:
    CVND_PlateRib();

    SectionCoorValue m_hs;  // height
    SectionCoorValue m_ts;  // thickness
};

// The L and T ribs: a web with a flange.
class CVND_LShapeRib : public CVND_RibKind<CVND_LShapeRib> {
    DECLARE_SERIAL(CVND_LShapeRib)

public:
    CVND_LShapeRib();

    SectionCoorValue m_hs;   // web height
    SectionCoorValue m_ts;   // web thickness
    SectionCoorValue m_bs0;  // flange width
    SectionCoorValue m_ts0;  // flange thickness
};

class CVND_TShapeRib : public CVND_RibKind<CVND_TShapeRib> {
    DECLARE_SERIAL(CVND_TShapeRib)

public:
    CVND_TShapeRib();

    SectionCoorValue m_hs;   // web height
    SectionCoorValue m_ts;   // web thickness
    SectionCoorValue m_bs0;  // flange width
    SectionCoorValue m_ts0;  // flange thickness
};

// The trough's depth is sqrt(m_hs² − ((m_bsTop − m_bs) / 2)²): m_hs is the
// slant length of a web.
class CVND_UShapeRib : public CVND_RibKind<CVND_UShapeRib> {
    DECLARE_SERIAL(CVND_UShapeRib)

public:
    CVND_UShapeRib();

    SectionCoorValue m_hs;     // slant length of each web
    SectionCoorValue m_ts;     // plate thickness
    SectionCoorValue m_bs;     // bottom width
    SectionCoorValue m_bsTop;  // top (open) width
};

// Compiled once, with the ribs' sources.
extern template class CVND_RibKind<CVND_PlateRib>;
extern template class CVND_RibKind<CVND_LShapeRib>;
extern template class CVND_RibKind<CVND_TShapeRib>;
extern template class CVND_RibKind<CVND_UShapeRib>;
