#include "modelkeeper/section/foldedplate/RibLayPlacement.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>

#include "modelkeeper/section/template/CVND_Rib.h"
#include "modelkeeper/section/foldedplate/CVND_MasterPlate.h"
#include "modelkeeper/section/foldedplate/CVND_RibLay.h"
#include "modelkeeper/section/foldedplate/RibPlacement.h"
#include "platform/common/CompareTools.h"
#include "platform/common/StringTools.h"
#include "platform/numerics/CDblPoint.h"
#include "platform/hostlink/HostLink.h"

namespace {

enum RibShape { kPlateRib = 0, kLRib = 1, kTRib = 2 };

bool IsOfShapeClass(const CVND_Rib& rib) {
    switch (rib.m_nShapeType) {
        case kPlateRib: return dynamic_cast<const CVND_PlateRib*>(&rib) != nullptr;
        case kLRib: return dynamic_cast<const CVND_LShapeRib*>(&rib) != nullptr;
        case kTRib: return dynamic_cast<const CVND_TShapeRib*>(&rib) != nullptr;
        default: return dynamic_cast<const CVND_UShapeRib*>(&rib) != nullptr;
    }
}

bool ArePositive(std::initializer_list<const SectionCoorValue*> values) {
    for (const SectionCoorValue* value : values) {
        if (!IsGreaterEps(value->GetValue(), 0)) return false;
    }
    return true;
}

// The message of a rib whose dimensions do not allow it; null when they do.
const char* DimensionFault(const CVND_Rib& rib) {
    if (const auto* plate = dynamic_cast<const CVND_PlateRib*>(&rib))
        return ArePositive({&plate->m_ts, &plate->m_hs}) ? nullptr : "板肋厚度、高度都应大于0。";
    if (const auto* l = dynamic_cast<const CVND_LShapeRib*>(&rib))
        return ArePositive({&l->m_ts, &l->m_hs}) ? nullptr : "L形肋厚度、高度都应大于0。";
    if (const auto* t = dynamic_cast<const CVND_TShapeRib*>(&rib))
        return ArePositive({&t->m_ts, &t->m_hs}) ? nullptr : "T形肋厚度、高度都应大于0。";
    const auto& u = dynamic_cast<const CVND_UShapeRib&>(rib);
    return ArePositive({&u.m_ts, &u.m_hs, &u.m_bs, &u.m_bsTop}) ? nullptr : "U形肋厚度、高度都应大于0。";
}

void PlaceOnFace(const RibPlacement& placement, const CVND_Rib& rib, int forward,
                 std::vector<MasterPlateGeometry>& list) {
    if (const auto* plate = dynamic_cast<const CVND_PlateRib*>(&rib)) {
        AddPlateRibGeometry(placement, plate->m_hs.GetValue(), plate->m_ts.GetValue(), list);
    } else if (const auto* l = dynamic_cast<const CVND_LShapeRib*>(&rib)) {
        AddLShapeRibGeometry(placement, l->m_hs.GetValue(), l->m_ts.GetValue(), l->m_bs0.GetValue(),
                             l->m_ts0.GetValue(), forward, list);
    } else if (const auto* t = dynamic_cast<const CVND_TShapeRib*>(&rib)) {
        AddTShapeRibGeometry(placement, t->m_hs.GetValue(), t->m_ts.GetValue(), t->m_bs0.GetValue(),
                             t->m_ts0.GetValue(), list);
    } else if (const auto* u = dynamic_cast<const CVND_UShapeRib*>(&rib)) {
        AddUShapeRibGeometry(placement, u->m_hs.GetValue(), u->m_ts.GetValue(), u->m_bs.GetValue(),
                             u->m_bsTop.GetValue(), list);
    }
}

}  // namespace

PlateFaces FacesAbout(const CQVCurve& midLine, double thickness) {
    PlateFaces faces;
    midLine.Offset(thickness / 2, faces.first);
    midLine.Offset(-thickness / 2, faces.second);
    faces.thickness = thickness;
    return faces;
}

std::unique_ptr<CVND_Rib> PlaceRibLay(const CVND_RibLay& lay, const CVND_Rib& type, CVND_Section* section,
                                      const PlateFaces& faces, const CVND_MasterPlate& plate,
                                      const CString& sectionName, std::vector<MasterPlateGeometry>& list) {
    if (!IsOfShapeClass(type)) return nullptr;
    // The type stays as the rib table holds it; its copy takes the numbers.
    std::unique_ptr<CVND_Rib> rib(type.Clone());
    if (!rib) return nullptr;
    rib->DoEval(section, CString());
    // Checked once for the lay, however many faces it stands on.
    if (const char* fault = DimensionFault(*rib)) {
        vn_print_info(hostlink::kMessageError, "%s", fault);
        return rib;
    }
    const double position = lay.m_Position.GetValue();
    const auto place = [&](const CQVCurve& face, int sideFlag) {
        const RibPlacement placement{.face = face,
                                     .position = position,
                                     .plateThickness = faces.thickness,
                                     .sideFlag = sideFlag,
                                     .plate = plate,
                                     .rib = *rib,
                                     .sectionName = sectionName};
        PlaceOnFace(placement, *rib, lay.m_bForward, list);
    };
    // A side of no meaning stands for the first face, as side 0 does.
    if (lay.m_nSide != 1) place(faces.first, 1);
    if (lay.m_nSide == 1 || lay.m_nSide == 2) place(faces.second, 0);
    return rib;
}

std::size_t RefuseLaysBeyondPlate(CVND_MasterPlate& plate, const CString& sectionName) {
    std::vector<CDblPoint> points;
    plate.GetPolyLine(points);
    if (points.size() < 2) return 0;
    double length = 0;
    for (std::size_t k = 1; k < points.size(); ++k) length += points[k].DistanceTo(points[k - 1]);
    // The faces a rib stands on run longer than the mid line by at most
    // the thickness at each corner; the faces themselves judge the ribs
    // within this margin.
    const double margin = std::abs(plate.m_Thickness.GetValue()) * static_cast<double>(points.size()) + 1.0;
    const auto beyond = [&](const CVND_RibLay& lay) {
        const double position = lay.m_Position.GetValue();
        return !(position >= -margin && position <= length + margin);
    };
    const std::size_t count = static_cast<std::size_t>(std::erase_if(plate.m_vecRibLay, beyond));
    if (count == 0) return 0;
    vn_print_info(hostlink::kMessageError, "截面[%s]中折板[%s]上有%d根加劲肋超出折板范围, 板件长度为%smm",
                  sectionName.GetString(), plate.m_strName.GetString(), static_cast<int>(count),
                  string_tools::num_to_string(length, 3).GetString());
    return count;
}
