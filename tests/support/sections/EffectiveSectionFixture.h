#pragma once
// A section instance on a component holding coordinate sub-sections, for the
// effective-section and construction-joint tests: the box girder of two webs
// and plain rectangles.
#include <memory>
#include <vector>

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"

// A pair of joints named name from one position to another, the end joint
// listed first so that the cut has to sort them.
inline std::vector<CVND_SectionConsPoint> JointPair(const char* name, double from, double to) {
    CVND_SectionConsPoint start, end;
    start.m_strName = end.m_strName = name;
    start.m_Pos.SetValue(from);
    end.m_Pos.SetValue(to);
    end.m_nSide = 1;
    return {end, start};
}

// The parts the sub-section is cut into at its joints, its effective section
// generated first.
inline std::vector<std::unique_ptr<CVND_SubSection>> CutAtJoints(CVND_SubSection& subSection,
                                                                 const sectinstance& request) {
    VnModelPreprocessingOptions options;
    options.m_bValidSection = true;
    std::vector<CVND_SubSection*> raw;
    subSection.GenerateValidSection_ConsPoint(options, request, raw);
    return {raw.begin(), raw.end()};
}

struct OutlinePoint {
    double x;
    double y;
};

// Points numbered from 1; the first list is the solid outline, any further
// lists are holes.
inline std::unique_ptr<CVND_SubSection_Coord> CoordOutline(const char* name,
                                                           const std::vector<std::vector<OutlinePoint>>& loops) {
    auto coord = std::make_unique<CVND_SubSection_Coord>();
    coord->m_strName = name;
    coord->m_nTriangleNum = 2000;
    int number = 0;
    for (size_t loop = 0; loop < loops.size(); ++loop) {
        std::vector<unsigned> numbers;
        for (const OutlinePoint& point : loops[loop]) {
            coord->AddCoor(++number, point.x, point.y);
            numbers.push_back(static_cast<unsigned>(number));
        }
        coord->AddArea(numbers, loop == 0);
    }
    return coord;
}

// A w × h rectangle with its lower left corner at (x, y).
inline std::unique_ptr<CVND_SubSection_Coord> CoordRectangle(const char* name, double w, double h, double x = 0,
                                                             double y = 0) {
    return CoordOutline(name, {{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}});
}

// The box girder: deck 6000 wide and 200 thick on a box 2200 wide and 800
// high with a hole x ±900, y 200 to 800.
inline std::unique_ptr<CVND_SubSection_Coord> BoxGirder(const char* name) {
    return CoordOutline(name, {{{-3000, 1000},
                                {-3000, 800},
                                {-1100, 800},
                                {-1100, 0},
                                {1100, 0},
                                {1100, 800},
                                {3000, 800},
                                {3000, 1000}},
                               {{-900, 200}, {900, 200}, {900, 800}, {-900, 800}}});
}

class EffectiveSectionFixture {
public:
    EffectiveSectionFixture() {
        m_component.SetName("主梁");
        m_instance.SetComponent(&m_component);
        m_instance.m_Basic.SetName("箱梁");
        m_instance.m_Basic.m_ValidWidthMode = "箱梁有效宽度系数";
    }

    // Appended to the instance, which owns it; linked to the component.
    template <typename Kind>
    Kind& Add(std::unique_ptr<Kind> subSection) {
        Kind& added = *subSection;
        added.SetComponent(&m_component);
        m_instance.AddSubSection(std::move(subSection));
        return added;
    }

    CVND_Component m_component;
    CVND_SectionInst m_instance;
};
