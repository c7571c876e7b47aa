#pragma once
// Folded-plate sub-sections for the tests of their instancing and
// properties: plates given by their points, a section instance on a model
// with the default rib table and one steel, and the two-cell steel box
// (deck 6000 x 16 at y 2000, bottom plate 5000 x 14 at y 0, webs 12 thick
// at x -2500, 0 and 2500, all points on the plates' mid lines).
#include <memory>
#include <utility>
#include <vector>

#include "curveworks/section/CMesh_SubSection.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/foldedplate/CVND_SubSection_FoldedPlate.h"
#include "support/models/ModelMaterials.h"

namespace folded_plate_fixture {

constexpr double kSteelModulus = 2.06e5;
constexpr unsigned kSteel = 1;

enum PlateType { kTop = 0, kBottom = 1, kWeb = 2 };

// A plate constrained at both ends through the points, which lie on its
// mid line.
inline CVND_MasterPlate Plate(const char* name, int type, double thickness,
                              const std::vector<std::pair<double, double>>& points) {
    CVND_MasterPlate plate;
    plate.m_strName = name;
    plate.m_nType = type;
    plate.m_Thickness.SetValue(thickness);
    plate.m_bStartConstrained = 1;
    plate.m_bEndConstrained = 1;
    int number = 0;
    for (const auto& [x, y] : points) {
        CString pointName;
        pointName.Format("%s%d", name, ++number);
        plate.m_vecCoor.emplace_back(pointName, x, y, 0);
    }
    return plate;
}

// A rib of the named type at start and then more ribs, spacing apart, on
// the side.
inline void AddRibs(CVND_MasterPlate& plate, const char* rib, double start, int more, double spacing, int side) {
    CVND_RibLayGroup group;
    group.m_strRibName = rib;
    group.m_Start.SetValue(start);
    group.m_nSide = side;
    CVND_RibLayGroup_Item item;
    item.m_Count.SetValue(more);
    item.m_Spacing.SetValue(spacing);
    group.m_vecItem.push_back(item);
    plate.m_vecRibLayGroup.push_back(group);
}

inline std::vector<CVND_MasterPlate> TwoCellBox() {
    return {Plate("顶板", kTop, 16, {{-3000, 2000}, {3000, 2000}}),
            Plate("底板", kBottom, 14, {{-2500, 0}, {2500, 0}}),
            Plate("腹板1", kWeb, 12, {{-2500, 2000}, {-2500, 0}}),
            Plate("腹板2", kWeb, 12, {{0, 2000}, {0, 0}}),
            Plate("腹板3", kWeb, 12, {{2500, 2000}, {2500, 0}})};
}

// Merge mode is the fourth switch; the sixth and seventh mesh and compute.
inline VnModelPreprocessingOptions Options(bool merge) {
    VnModelPreprocessingOptions options;
    options.m_bOption4 = merge;
    options.m_bSectionMesh = true;
    options.m_bStirrupRegionMesh = true;
    return options;
}

// A section instance on a model holding one folded plate of steel, and an
// empty template to instance it against.
class FoldedPlateSection {
public:
    explicit FoldedPlateSection(std::vector<CVND_MasterPlate> plates, const char* name = "钢箱") {
        m_model.Init();
        model_materials::AddMaterial(m_model, "Q345", kSteel, VND_MAT_STEEL, kSteelModulus);
        m_instance.SetModel(&m_model);
        m_instance.m_Basic.SetName(name);
        auto plate = std::make_unique<CVND_SubSection_FoldedPlate>();
        plate->m_strName = "钢箱梁";
        plate->m_bMainSection = 1;
        model_materials::UseMaterial(*plate, "Q345", kSteel, VND_MAT_STEEL);
        plate->m_vecMasterPlate = std::move(plates);
        m_plate = plate.get();
        m_instance.AddSubSection(std::move(plate));
        m_section.InitVarList();
    }

    void Instance(bool merge) {
        m_plate->Instance(Options(merge), &m_section);
        m_plate->FillPartId();
    }

    bool Properties(bool merge) {
        return m_plate->CalcProperties(Options(merge), CMesh_SubSection(), &m_model, nullptr);
    }

    CVND_SubSection_FoldedPlate& plate() { return *m_plate; }
    CVND_SectionInst& instance() { return m_instance; }
    CVNM_SynModel& model() { return m_model; }
    CVND_Section& section() { return m_section; }

private:
    CVNM_SynModel m_model;
    CVND_SectionInst m_instance;
    CVND_Section m_section;
    CVND_SubSection_FoldedPlate* m_plate = nullptr;
};

}  // namespace folded_plate_fixture
