#pragma once
// The reduction of the permitted values of concrete-filled steel tube
// members under the tube code: limits times k / 1.7, where k grows with the
// confinement of the core by the tube (its steel ratio and the strengths of
// steel and concrete).
struct PermitValueQuery;
class CGuiFanP0;
class CVNM_SynModel;
class CVnCheckSection;
class CVnResultHub;

// k of the query's material for the section's tube m_nTubeID; 1 without a
// section, without tubes or where the confinement term vanishes.
double TubeConfinementFactor(const CGuiFanP0* code, const PermitValueQuery& query, const CVnCheckSection* section);

// Scales the query's finite limits by k / 1.7 when the query is a concrete
// or filled-tube material of a tube member (component type 6) under a code
// of calculation type 21; an open limit stays open.
void ApplyTubeReduction(const CVNM_SynModel* model, CVnResultHub* hub, PermitValueQuery& query);
