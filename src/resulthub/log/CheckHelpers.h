#pragma once
// Small numeric and text helpers shared by the checks.
#include <string>

#include "platform/afx/CString.h"

class CVNF_Element;

// Whether the calculation type is one of a railway design code.
bool IsRailwayDesignCode(int calculationType);
// The same, but false for calculation type 10.
bool IsRailwayDesignCodeExcept10(int calculationType);
// -a / b, bounded by limit in magnitude; limit when b is zero. The
// overturning and uplift checks bound their safety factors so.
double LimitRatio(double a, double b, double limit);
// The strain reduction factor of a fibre strengthening for x = a × b:
// 1 - x / 428000 below 214000, else 107000 / x; at most the cap of the
// fibre kind (1: 0.85; 2: 0.75 in environment class 1, else 0.7; 3: 0.65
// in class 1, else 0.5; any other: 0) and at most 0.9.
double CalcFrpStrainReductionFactor(double a, double b, int environmentClass, int fibreKind);
// The effective strain: the reduced ultimate strain, at most 2/3 of it and
// at most 0.007.
double CalcFrpEffectiveStrain(double ultimateStrain, double a, double b, int environmentClass, int fibreKind);
// The value as decimal text.
void FormatIntToStdString(unsigned value, std::string& out);
// Cuts the text at its first ".".
void TrimAfterFirstDot(CString& text);
// Whether the element is a damper, plastic hinge, node connection,
// nonlinear support or spring. Of these the finite-element model has only
// the plastic-hinge element class yet.
bool IsLinkTypeElement(const CVNF_Element* element);
