#pragma once
// The longitudinal tendons of one tendon entry: every tendon instance with
// its id, its name and, once the instance's shape has been worked out, its
// length, and the components they run through; and the plan and vertical
// bends that the tendon items follow. The item tables, caches,
// installation and stored form come with the tendons; until then the
// object holds the instances and bends it is given.
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "modelkeeper/steel/CVnLayoutItem.h"
#include "modelkeeper/steel/CVnSteel.h"
#include "modelkeeper/tendon/CVND_TendonMaterial.h"
#include "modelkeeper/tendon/CVnTendonWan.h"
#include "modelkeeper/tendon/CVnVerticalTendon.h"
#include "platform/afx/CString.h"
#include "platform/numerics/CLine2.h"

class CQVCurve;
class CConstructionLine;
class CVND_CompElement;
namespace Vn {
struct VnSteelTendonInfo;
}  // namespace Vn

// Whether the curve's distance from both lines changes over the range
// (a, b) of x by at least slope times the range's length; 0 without an
// element.
int IsTendonInclined(const CVND_CompElement* element, const std::pair<double, double>& range,
                     const CConstructionLine& first, const CConstructionLine& second, const CQVCurve& curve,
                     double slope);

class CVnTendon : public CVnSteel {
public:
    // Guards what the parallel installation of tendon items shares: the
    // section instances that receive tendon records, and the patch cache.
    static std::mutex m_sTendonLock;

    CVnTendon() = default;
    // Copies own copies of the bends.
    CVnTendon(const CVnTendon& other);
    CVnTendon& operator=(const CVnTendon& other);
    ~CVnTendon() override = default;

    // The first bend of the name in the plan list (plan set) or the
    // vertical list; null when there is none.
    CVnTendonWan* FindWan(const CString& name, int plan) const;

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
    // Plan and vertical bends in order of entry, owned.
    std::vector<std::unique_ptr<CVnTendonWan>> m_vecPWWan;
    std::vector<std::unique_ptr<CVnTendonWan>> m_vecSWWan;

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
