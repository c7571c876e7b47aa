#include "modelkeeper/section/template/SectionShapeArchive.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/afx/CArchive.h"
#include "platform/shapes/CVnPoint2D.h"
#include "platform/shapes/CVnRect2D.h"

namespace {
constexpr int kPointVersion = 1;
constexpr int kRectVersion = 1;
}  // namespace

void SerializePoint2D(CArchive& ar, CVnPoint2D& point) {
    SerializeKnownVersion(ar, kPointVersion);
    if (ar.IsStoring()) {
        ar << point.x << point.y;
    } else {
        ar >> point.x >> point.y;
    }
}

void SerializeRect2D(CArchive& ar, CVnRect2D& rect) {
    SerializeKnownVersion(ar, kRectVersion);
    for (CVnPoint2D& corner : rect.m_Corners) SerializePoint2D(ar, corner);
}
