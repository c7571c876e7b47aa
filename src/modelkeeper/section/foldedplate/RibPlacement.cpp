#include "modelkeeper/section/foldedplate/RibPlacement.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "modelkeeper/section/template/CVND_Rib.h"
#include "modelkeeper/section/foldedplate/CVND_MasterPlate.h"
#include "modelkeeper/section/foldedplate/MasterPlateGeometry.h"
#include "platform/arcs/CQVCSLine2.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/common/CompareTools.h"
#include "platform/common/StringTools.h"
#include "platform/hostlink/HostLink.h"
#include "platform/numerics/CLine2.h"

namespace {

// A rib this far beyond an end of its plate still stands on the end.
constexpr double kRibPlacementEndTolerance = 0.001;
constexpr int kDigits = 8;

enum PlacedRibShape { kPlacedPlateRib = 0, kPlacedLRib = 1, kPlacedTRib = 2, kPlacedURib = 3 };

// Where a rib stands: its foot line on the face, the unit normal pointing
// away from the plate, and the foot line moved into the plate's mid-plane.
struct RibFrame {
    CLine2 foot;
    CDblPoint outward;
    CLine2 base;
};

CLine2 Shifted(const CLine2& line, const CDblPoint& shift) { return CLine2(line.m_pt1 + shift, line.m_pt2 + shift); }

CLine2 Reversed(const CLine2& line) { return CLine2(line.m_pt2, line.m_pt1); }

CString Number(double value) { return string_tools::num_to_string(value, kDigits); }

bool IsOnPlate(const RibPlacement& placement, double length) {
    const double a = placement.position;
    if (a <= length + kRibPlacementEndTolerance && a >= -kRibPlacementEndTolerance) return true;
    vn_print_info(hostlink::kMessageError, "截面[%s]中折板[%s]上的加劲肋超出折板范围, 相对距离为%smm, 板件长度为%smm",
                  placement.sectionName.GetString(), placement.plate.m_strName.GetString(), Number(a).GetString(),
                  Number(length).GetString());
    return false;
}

// A rigid rib belongs at a free (cantilever) end: the half of the plate it
// stands on tells which end it is judged against.
void CheckRigidRib(const RibPlacement& placement, double length) {
    if (!placement.rib.m_bRigid) return;
    const bool nearStart = placement.position < length / 2;
    const bool constrained = nearStart ? placement.plate.m_bStartConstrained : placement.plate.m_bEndConstrained;
    if (!constrained) return;
    vn_print_info(hostlink::kMessageError, "截面[%s]中折板[%s]设置了悬臂端刚性肋, %s应选择\"自由\"",
                  placement.sectionName.GetString(), placement.plate.m_strName.GetString(),
                  nearStart ? "起点" : "终点");
}

// The steps every rib shares: the rib's point P on the face, the tangent
// there and the foot line of the given length. Nothing when the rib lies
// off the plate.
std::optional<RibFrame> StartPlacement(const RibPlacement& placement, double footLength) {
    const CQVCurve& face = placement.face;
    const double length = face.Length();
    if (!IsOnPlate(placement, length)) return std::nullopt;
    CheckRigidRib(placement, length);
    CDblPoint point;
    if (placement.position <= 0) {
        point = face.StartPoint();
    } else if (placement.position >= length) {
        point = face.EndPoint();
    } else {
        face.PointFromLength(placement.position, point, 1);
    }
    CQVCSLine2 tangent;
    CQVCSLine2 after;
    bool joint = false;
    if (!face.TangentLineWithoutPointCheck(point, tangent, after, joint)) return std::nullopt;
    CLine2 tangentLine;
    tangent.GetInfo(tangentLine);
    const double angle = tangentLine.Angle();
    const CDblPoint along(std::cos(angle), std::sin(angle));
    // The foot line F is centred on P, so that the rib's axis stands at the
    // lay's position; every other line of the rib is built from F.
    RibFrame frame;
    frame.foot.Set(point - along * (footLength / 2), angle, footLength);
    frame.outward = placement.sideFlag == 1 ? along.LeftNormal() : -along.LeftNormal();
    frame.base = Shifted(frame.foot, frame.outward * (-placement.plateThickness / 2));
    return frame;
}

// Appends the rib piece. The outlines are listed as for the first face; on
// the second face every line lies mirrored and the points are reversed, so
// that each outline runs the same way round.
void AppendRib(const RibPlacement& placement, int shape, double thickness, std::vector<CDblPoint> outline,
               std::vector<MasterPlateGeometry::Strip> strips, std::vector<MasterPlateGeometry>& list) {
    if (placement.sideFlag != 1) std::reverse(outline.begin(), outline.end());
    MasterPlateGeometry piece;
    piece.m_bPlate = 0;
    piece.m_nType = shape;
    piece.m_dThickness = thickness;
    piece.m_vecOutline = std::move(outline);
    piece.m_vecStrip = std::move(strips);
    list.push_back(std::move(piece));
}

bool HasFlange(double bf, double tf) { return IsGreaterEps(bf, 0) && IsGreaterEps(tf, 0); }

// The unit normal of the web pointing into the trough, towards the point.
CDblPoint InsideNormal(const CLine2& web, const CDblPoint& inside) {
    const CDblPoint normal = web.Direction().Unit().LeftNormal();
    return normal.Dot(inside - web.MidPoint()) >= 0 ? normal : -normal;
}

}  // namespace

void AddPlateRibGeometry(const RibPlacement& placement, double h, double t, std::vector<MasterPlateGeometry>& list) {
    const std::optional<RibFrame> frame = StartPlacement(placement, t);
    if (!frame) return;
    const CLine2& base = frame->base;
    const CLine2 top = Shifted(frame->foot, frame->outward * h);
    AppendRib(placement, kPlacedPlateRib, t, {base.m_pt1, base.m_pt2, top.m_pt2, top.m_pt1},
              {{t, CLine2(base.MidPoint(), top.MidPoint())}}, list);
}

void AddLShapeRibGeometry(const RibPlacement& placement, double h, double t, double bf, double tf, int forward,
                          std::vector<MasterPlateGeometry>& list) {
    if (!HasFlange(bf, tf)) {
        AddPlateRibGeometry(placement, h, t, list);
        return;
    }
    const std::optional<RibFrame> frame = StartPlacement(placement, t);
    if (!frame) return;
    const CDblPoint inward = -frame->outward;
    CLine2 base = frame->base;
    CLine2 top = Shifted(frame->foot, frame->outward * h);
    // A flange pointing against the face: the lines run the other way, the
    // base line with them, so that the outline stays one closed ring.
    if (!forward) {
        base = Reversed(base);
        top = Reversed(top);
    }
    const CLine2 flange(top.m_pt2, top.m_pt2 + top.Direction().Unit() * bf);
    const CLine2 underside = Shifted(flange, inward * tf);
    std::vector<CDblPoint> outline = {base.m_pt1,      base.m_pt2,    underside.m_pt1,
                                      underside.m_pt2, flange.m_pt2, top.m_pt1};
    if (!forward) std::reverse(outline.begin(), outline.end());
    AppendRib(placement, kPlacedLRib, t, std::move(outline),
              {{t, CLine2(base.MidPoint(), top.MidPoint())}, {tf, Shifted(flange, inward * (tf / 2))}}, list);
}

void AddTShapeRibGeometry(const RibPlacement& placement, double h, double t, double bf, double tf,
                          std::vector<MasterPlateGeometry>& list) {
    if (!HasFlange(bf, tf)) {
        AddPlateRibGeometry(placement, h, t, list);
        return;
    }
    const std::optional<RibFrame> frame = StartPlacement(placement, t);
    if (!frame) return;
    const CDblPoint inward = -frame->outward;
    const CLine2& base = frame->base;
    const CLine2 top = Shifted(frame->foot, frame->outward * h);
    const CDblPoint along = top.Direction().Unit();
    const CLine2 right(top.m_pt2, top.m_pt2 + along * bf);
    const CLine2 left(top.m_pt1 - along * bf, top.m_pt1);
    const CLine2 rightUnder = Shifted(right, inward * tf);
    const CLine2 leftUnder = Shifted(left, inward * tf);
    const CLine2 flange(left.m_pt1, left.m_pt1 + along * (2 * bf + t));
    CLine2 web(base.MidPoint(), top.MidPoint());
    web.ShortenEnd(tf);
    AppendRib(placement, kPlacedTRib, t,
              {leftUnder.m_pt1, leftUnder.m_pt2, base.m_pt1, base.m_pt2, rightUnder.m_pt1, rightUnder.m_pt2,
               right.m_pt2, left.m_pt1},
              {{t, web}, {tf, Shifted(flange, inward * (tf / 2))}}, list);
}

void AddUShapeRibGeometry(const RibPlacement& placement, double c, double t, double e, double f,
                          std::vector<MasterPlateGeometry>& list) {
    const double inset = (f - e) / 2;
    const double squaredDepth = c * c - inset * inset;
    if (!(squaredDepth > 0)) {
        vn_print_info(hostlink::kMessageError, "截面[%s]中折板[%s]上的U肋斜腹板长度%smm不大于其内收宽度%smm, 无法布置",
                      placement.sectionName.GetString(), placement.plate.m_strName.GetString(), Number(c).GetString(),
                      Number(std::fabs(inset)).GetString());
        return;
    }
    const std::optional<RibFrame> frame = StartPlacement(placement, f);
    if (!frame) return;
    const double depth = std::sqrt(squaredDepth);
    const CDblPoint inward = -frame->outward;
    const CLine2& foot = frame->foot;
    const CLine2& base = frame->base;
    CLine2 bottom = Shifted(foot, frame->outward * depth);
    bottom.Shorten(inset);
    CLine2 web1(foot.m_pt1, bottom.m_pt1);
    CLine2 web2(foot.m_pt2, bottom.m_pt2);
    const CDblPoint centre = (foot.MidPoint() + bottom.MidPoint()) / 2;
    const CDblPoint inside1 = InsideNormal(web1, centre);
    const CDblPoint inside2 = InsideNormal(web2, centre);

    CLine2 innerBottom = Shifted(bottom, inward * t);
    CLine2 innerWeb1 = Shifted(web1, inside1 * t);
    CLine2 innerWeb2 = Shifted(web2, inside2 * t);
    innerBottom.ExTrimStart(innerWeb1);
    innerBottom.ExTrimEnd(innerWeb2);
    for (CLine2* inner : {&innerWeb1, &innerWeb2}) {
        inner->ExTrimStart(foot);
        inner->ExTrimEnd(innerBottom);
    }
    for (CLine2* wall : {&web1, &web2, &innerWeb1, &innerWeb2}) wall->ExTrimStart(base);

    CLine2 midBottom = Shifted(bottom, inward * (t / 2));
    CLine2 midWeb1 = Shifted(web1, inside1 * (t / 2));
    CLine2 midWeb2 = Shifted(web2, inside2 * (t / 2));
    midBottom.ExTrimStart(midWeb1);
    midBottom.ExTrimEnd(midWeb2);
    for (CLine2* mid : {&midWeb1, &midWeb2}) {
        mid->ExTrimStart(base);
        mid->ExTrimEnd(midBottom);
    }
    AppendRib(placement, kPlacedURib, t,
              {innerWeb1.m_pt1, innerWeb1.m_pt2, innerWeb2.m_pt2, innerWeb2.m_pt1, web2.m_pt1, web2.m_pt2,
               web1.m_pt2, web1.m_pt1},
              {{t, midWeb1}, {t, midBottom}, {t, midWeb2}}, list);
}
