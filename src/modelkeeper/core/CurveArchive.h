#pragma once
// The stored form of a plane curve inside the project archive: int32
// version 1, the curve's name, an int32 segment count, then per segment an
// int32 kind (0 straight, 1 circular arc), the segment's name and its
// geometry (a straight segment its start and end point; an arc its centre,
// radius, start angle and sweep). The sections build only these two kinds;
// storing a curve with another kind reports it and raises the archive's
// error, so that a save fails instead of losing the segment. Loading
// replaces the curve only once every segment has been read.
class CArchive;
class CQVCurve;

void SerializeCurve(CArchive& ar, CQVCurve& curve);
