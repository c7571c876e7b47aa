#include "modelkeeper/core/CurveArchive.h"

#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/resulthubcenter/VnMessage.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"
#include "platform/arcs/CQVCSArc2.h"
#include "platform/arcs/CQVCSLine2.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/hostlink/HostLink.h"
#include "platform/numerics/CLine2.h"

namespace {

constexpr int kVersion = 1;
constexpr int kStraight = 0;
constexpr int kArc = 1;

void StoreSegment(CArchive& ar, const CQVCurveSegment& segment, const CString& curveName) {
    if (const auto* line = dynamic_cast<const CQVCSLine2*>(&segment)) {
        ar << kStraight << segment.GetName() << line->GetStart() << line->GetEnd();
        return;
    }
    if (const auto* arc = dynamic_cast<const CQVCSArc2*>(&segment)) {
        ar << kArc << segment.GetName() << arc->GetCenter() << arc->GetRadius() << arc->GetStartAngle()
           << arc->GetSweep();
        return;
    }
    VnHostMessage(hostlink::kMessageError, "曲线[%s]含有不能保存的曲线段[%s]", curveName.GetString(),
                  segment.GetName().GetString());
    AfxThrowArchiveException(CArchiveException::genericException, ar.m_strFileName);
}

CQVCurveSegment* LoadSegment(CArchive& ar) {
    int kind = 0;
    CString name;
    ar >> kind >> name;
    if (kind == kStraight) {
        CDblPoint start;
        CDblPoint end;
        ar >> start >> end;
        return new CQVCSLine2(name, start, end);
    }
    if (kind == kArc) {
        CDblPoint centre;
        double radius = 0;
        double startAngle = 0;
        double sweep = 0;
        ar >> centre >> radius >> startAngle >> sweep;
        return new CQVCSArc2(name, centre, radius, startAngle, sweep);
    }
    AfxThrowArchiveException(CArchiveException::badClass, ar.m_strFileName);
    return nullptr;
}

}  // namespace

void SerializeCurve(CArchive& ar, CQVCurve& curve) {
    if (ar.IsStoring()) {
        ar << kVersion << curve.GetName() << curve.GetSegmentCount();
        for (int i = 0; i < curve.GetSegmentCount(); ++i) StoreSegment(ar, *curve.GetSegment(i), curve.GetName());
        return;
    }
    int version = 0;
    CString name;
    ar >> version >> name;
    const int count = ReadStoredCount(ar);
    CQVCurve read;
    read.SetName(name);
    for (int i = 0; i < count; ++i) read.AddCurveSegment(LoadSegment(ar), CString(), 1);
    curve = std::move(read);
}
