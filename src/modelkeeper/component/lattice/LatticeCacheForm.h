#pragma once
// The cache form that the lattice component and the cable components share:
// the curve component's cache form, then the int 1, which a reader reads and
// ignores. Their own data travels in the project archive only.
class CArchive;
class CVND_CurveComponent;

void SerializeLatticeCacheData(CVND_CurveComponent& component, CArchive& ar);
