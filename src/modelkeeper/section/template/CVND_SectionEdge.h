#pragma once
// The closed outlines of a general sub-section: a polygon through points of
// the sub-section's coordinate list, or a circle, an ellipse or a rectangle
// given by a centre and sizes. Each bounds a solid area or a hole. Sizes and
// centres may be formulas until the sub-section is instanced.
#include <vector>

#include <json/forwards.h>

#include "modelkeeper/section/template/CVND_SectionCoor.h"
#include "modelkeeper/section/template/SectionCoorValue.h"
#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"
#include "platform/shapes/CVnPoint2DEx.h"

class CVND_Section;
class CXmlFileWriter;

class CVND_SectionEdge : public CObject {
    DECLARE_SERIAL(CVND_SectionEdge)

public:
    CVND_SectionEdge() = default;
    ~CVND_SectionEdge() override = default;
    CVND_SectionEdge(const CVND_SectionEdge&) = delete;
    CVND_SectionEdge& operator=(const CVND_SectionEdge&) = delete;

    void Serialize(CArchive& ar) override;
    // The base members always; a kind's own only from an edge of its kind.
    virtual void Copy(const CVND_SectionEdge& other);
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    // Turns the formulas into numbers against the template.
    virtual void Instance(CVND_Section* section) { (void)section; }
    virtual void Move(double dx, double dy) { (void)dx, (void)dy; }
    virtual void MirrirX(double x0) { (void)x0; }
    virtual void MirrirY(double y0) { (void)y0; }
    virtual void ExportXmlFile(CXmlFileWriter& writer) const;
    // The part id never takes part.
    virtual bool IsEqual(const CVND_SectionEdge& other) const;
    // Appends the outline's points, a polygon's taken from the owning
    // sub-section's coordinate list, and says whether it bounds a solid
    // area; false for an edge that draws no outline.
    virtual bool GetOutline(const std::vector<CVND_SectionCoor>& coordinates, std::vector<CVnPoint2DEx>& points,
                            bool& solid) const {
        (void)coordinates, (void)points, (void)solid;
        return false;
    }

    // A new edge of this one's class holding its values; null when the class
    // makes no edge. The caller owns it.
    CVND_SectionEdge* Clone() const;

    unsigned part_id() const { return m_nPartId; }
    void set_part_id(unsigned id) { m_nPartId = id; }

    CString m_strName;
    // 1: a solid area; 0: a hole.
    int m_bSolid = 1;

protected:
    unsigned m_nPartId = 0;

private:
    // The base's fields once, in the archive's order; each form is written
    // from it.
    static const auto& FieldTable();
};

// What every edge kind does alike from its field table, which the edges'
// source keeps: its archive (the base's fields, then the kind's version and
// its own fields), its copy (the base members always, the kind's own only
// from an edge of its kind), its comparison (an edge of the same kind with
// the same fields) and its JSON form (the base's keys, then its own).
template <class Kind>
class CVND_SectionEdgeKind : public CVND_SectionEdge {
public:
    void Serialize(CArchive& ar) override;
    void Copy(const CVND_SectionEdge& other) override;
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;
    bool IsEqual(const CVND_SectionEdge& other) const override;

protected:
    CVND_SectionEdgeKind() = default;
};

// An edge given by a centre and sizes: it moves and mirrors with its
// centre, and draws its outline whatever the coordinate list.
template <class Kind>
class CVND_SectionCentredEdge : public CVND_SectionEdgeKind<Kind> {
public:
    void Move(double dx, double dy) override { Centre().Move(dx, dy); }
    void MirrirX(double x0) override { Centre().MirrirX(x0); }
    void MirrirY(double y0) override { Centre().MirrirY(y0); }
    bool GetOutline(const std::vector<CVND_SectionCoor>&, std::vector<CVnPoint2DEx>& points,
                    bool& solid) const override {
        return static_cast<const Kind&>(*this).GetEdgeLineData(points, solid);
    }

protected:
    CVND_SectionCentredEdge() = default;

private:
    CVND_SectionCoor& Centre() { return static_cast<Kind&>(*this).m_Center; }
};

// The 1-based positions of the outline's vertices in the owning
// sub-section's coordinate list, in outline order. They are written to JSON
// by hand, so that an empty list stays null there.
class CVND_SectionPolygon : public CVND_SectionEdgeKind<CVND_SectionPolygon> {
    DECLARE_SERIAL(CVND_SectionPolygon)

public:
    CVND_SectionPolygon() = default;

    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;
    // The owner mirrors the points; the reversed order keeps the outline's
    // sense of rotation.
    void MirrirX(double x0) override;
    void ExportXmlFile(CXmlFileWriter& writer) const override;
    // Positions outside the coordinate list are skipped.
    bool GetOutline(const std::vector<CVND_SectionCoor>& coordinates, std::vector<CVnPoint2DEx>& points,
                    bool& solid) const override;

    std::vector<unsigned> m_nPointList;
};

class CVND_SectionCircle : public CVND_SectionCentredEdge<CVND_SectionCircle> {
    DECLARE_SERIAL(CVND_SectionCircle)

public:
    CVND_SectionCircle() = default;

    // A zero radius is reported; a negative one is not.
    void Instance(CVND_Section* section) override;
    // 72 points counter-clockwise from the positive x side, not closed.
    bool GetEdgeLineData(std::vector<CVnPoint2DEx>& points, bool& solid) const;

    CVND_SectionCoor m_Center;
    SectionCoorValue m_r;
};

// Half axes m_a along x and m_b along y.
class CVND_SectionEllipse : public CVND_SectionCentredEdge<CVND_SectionEllipse> {
    DECLARE_SERIAL(CVND_SectionEllipse)

public:
    CVND_SectionEllipse() = default;

    void Instance(CVND_Section* section) override;
    // The circle's 72 angles.
    bool GetEdgeLineData(std::vector<CVnPoint2DEx>& points, bool& solid) const;

    CVND_SectionCoor m_Center;
    SectionCoorValue m_a;
    SectionCoorValue m_b;
};

// Full width m_l along x and full height m_h along y.
class CVND_SectionRect : public CVND_SectionCentredEdge<CVND_SectionRect> {
    DECLARE_SERIAL(CVND_SectionRect)

public:
    CVND_SectionRect() = default;

    void Instance(CVND_Section* section) override;
    // The four corners counter-clockwise from the lower left.
    bool GetEdgeLineData(std::vector<CVnPoint2DEx>& points, bool& solid) const;

    CVND_SectionCoor m_Center;
    SectionCoorValue m_l;
    SectionCoorValue m_h;
};

extern template class CVND_SectionEdgeKind<CVND_SectionPolygon>;
extern template class CVND_SectionEdgeKind<CVND_SectionCircle>;
extern template class CVND_SectionEdgeKind<CVND_SectionEllipse>;
extern template class CVND_SectionEdgeKind<CVND_SectionRect>;
