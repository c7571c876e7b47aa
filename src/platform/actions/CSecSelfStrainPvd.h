#pragma once
// The strain that shrinkage, creep or a temperature case leaves in the beam
// sections of a model, stage by stage. Each stage and beam section keeps a
// plane through the section, strain = a + b·y + c·z in the section's own y
// and z; the points that are neither main nor assist points (the other
// points) keep planes of their own. A plane that is not stored answers 0.
#include <map>
#include <utility>

#include "platform/afx/CObject.h"
#include "platform/shapes/CVnPoint3D.h"

class CSecSelfStrainPvd : public CObject {
    DECLARE_SERIAL(CSecSelfStrainPvd)

public:
    struct Plane {
        double a = 0.0;
        double b = 0.0;
        double c = 0.0;
        friend bool operator==(const Plane&, const Plane&) = default;
    };

    CSecSelfStrainPvd() = default;
    ~CSecSelfStrainPvd() override = default;

    // The strain at the point (its y and z) of the section in the stage.
    virtual double GetStrain(int stage, int section, const CVnPoint3D& point) const;
    virtual double GetOtherPointStrain(int stage, int section, const CVnPoint3D& point) const;

    void SetPlane(int stage, int section, const Plane& plane) { m_mapPlane[{stage, section}] = plane; }
    void SetOtherPointPlane(int stage, int section, const Plane& plane) { m_mapOtherPlane[{stage, section}] = plane; }

    // Version 1: the planes of the ordinary points, then those of the other
    // points, each as a count followed by stage, section, a, b and c.
    void Serialize(CArchive& ar) override;

protected:
    // A count read from the archive; a count below zero or past a million
    // (no model has a million stage sections, nor a profile a million
    // points) throws, as a corrupted file.
    static int ReadCount(CArchive& ar);

private:
    using PlaneMap = std::map<std::pair<int, int>, Plane>;
    static double Evaluate(const PlaneMap& planes, int stage, int section, const CVnPoint3D& point);
    static void SerializePlanes(CArchive& ar, PlaneMap& planes);

    PlaneMap m_mapPlane;
    PlaneMap m_mapOtherPlane;
};
