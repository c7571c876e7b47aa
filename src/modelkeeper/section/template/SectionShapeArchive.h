#pragma once
// The stored forms of shape-library values inside section archives.
class CArchive;
class CVnPoint2D;
class CVnRect2D;

// Its own version int, then x and y.
void SerializePoint2D(CArchive& ar, CVnPoint2D& point);
// Its own version int, then the four corners as points.
void SerializeRect2D(CArchive& ar, CVnRect2D& rect);
