#pragma once
// The longitudinal tendons of one tendon entry: every tendon instance with
// its id, its name and, once the instance's shape has been worked out, its
// length, and the components they run through. The items, bends, caches,
// installation and stored form come with the tendons; until then the object
// holds the instances it is given.
#include <map>
#include <optional>
#include <vector>

#include "modelkeeper/steel/CVnLayoutItem.h"
#include "modelkeeper/steel/CVnSteel.h"
#include "modelkeeper/tendon/CVND_TendonMaterial.h"
#include "modelkeeper/tendon/CVnVerticalTendon.h"
#include "platform/afx/CString.h"
#include "platform/numerics/CLine2.h"

class CQVCurve;
namespace Vn {
struct VnSteelTendonInfo;
}  // namespace Vn

class CVnTendon : public CVnSteel {
public:
    // Adds an instance in layout order; its length stays unknown until its
    // shape is given one.
    void AddInstance(unsigned id, const CString& name);
    // The length (mm) of the worked-out shape of every instance of the id.
    void SetShapeLength(unsigned id, double length);
    // The material and the layout of every instance of the id.
    void SetInstanceProp(unsigned id, const CVND_TendonMaterial& material, const CVnLayoutItem& layout);

    // Adds the id and name of every instance; an id already in the map keeps
    // its name, and the map is not cleared.
    void GetTendonIDMap(std::map<unsigned, CString>& out) const;
    // The length (mm) of the instance's shape; false, length untouched, for
    // an unknown id or an instance whose shape has not been worked out.
    bool FindTendonLength(unsigned id, double& length) const;
    // The material and layout of the first instance of the id that has
    // them; false, both untouched, when none has.
    bool FindTendonProp(unsigned id, CVND_TendonMaterial& material, CVnLayoutItem& layout) const;

    // Appends the tendons that the cutting line crosses, measured from the
    // reference curve, in elevation or in plan. The tendon shapes come with
    // the tendons: until then the object crosses nothing, and it keeps
    // every line it was asked about, in order.
    void GetCrossTendons(std::vector<Vn::VnSteelTendonInfo>& out, const CLine2& line, const CQVCurve& reference,
                         bool elevation) const;

    // The vertical tendons of the entry's component, in order.
    std::vector<CVnVerticalTendon> m_vecVerTendon;
    mutable std::vector<CLine2> m_vecCrossLine;

private:
    struct Instance {
        unsigned id = 0;
        CString name;
        std::optional<double> length;
        std::optional<CVND_TendonMaterial> material;
        CVnLayoutItem layout;
    };
    std::vector<Instance> m_vecInstance;
};
