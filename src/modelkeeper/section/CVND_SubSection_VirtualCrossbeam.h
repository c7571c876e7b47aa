#pragma once
// A transverse member of a box girder's grillage model: a deck strip of
// width w whose top and bottom plates act together. It is never meshed and
// its properties come from closed forms in its six dimensions; it carries
// no mass. Dimensions in millimetres, each a number or a formula of the
// template until the sub-section is instanced.
#include "modelkeeper/section/CVND_SectionCoor.h"
#include "modelkeeper/section/CVND_SubSection.h"
#include "modelkeeper/section/SectionCoorValue.h"

class CVND_SubSection_VirtualCrossbeam : public CVND_SubSection {
    DECLARE_SERIAL(CVND_SubSection_VirtualCrossbeam)

public:
    CVND_SubSection_VirtualCrossbeam() = default;
    CVND_SubSection_VirtualCrossbeam(const CVND_SubSection_VirtualCrossbeam& other);
    CVND_SubSection_VirtualCrossbeam& operator=(const CVND_SubSection_VirtualCrossbeam& other);
    ~CVND_SubSection_VirtualCrossbeam() override;

    void Serialize(CArchive& ar) override;
    // The dimensions and the centre when other is a virtual crossbeam.
    void Copy(const CVND_SubSection& other) override;
    bool IsEqual(const CVND_SubSection& other) const override;
    bool IsDataSame(const CVND_SubSection& other) const override;
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;
    // The two plates: top plus bottom thickness, no inner part.
    bool GetPerimeter(double& outer, double& inner) const override;
    // The shear flow of a grillage member is not asked for: true, nothing
    // given.
    bool CalcQbCoeff(double& top, double& bottom) const override;

    // w, h, tt, tb, the web thickness tw and the element length L.
    SectionCoorValue m_Width;
    SectionCoorValue m_Height;
    SectionCoorValue m_TopThickness;
    SectionCoorValue m_BottomThickness;
    SectionCoorValue m_WebThickness;
    SectionCoorValue m_ElementLength;
    // The member's centre, its y at mid-height.
    CVND_SectionCoor m_Center;
};
