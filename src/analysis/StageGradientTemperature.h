#pragma once
// The vertical temperature gradients of a stage as load cases of its frame:
// per element, the free axial strain and free curvature that the gradient's
// temperature profile leaves in the element's own sections,
// ε0 = ∫α·T·dA / A and κ = ∫α·T·(y − yc)·dA / I, which the frame holds back
// with EA·ε0 and EI·κ.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "analysis/FrameModel.h"
#include "platform/afx/CString.h"

class CVNF_Model;
class CVNM_SynModel;
class CVND_GradientTemperature;
class CVND_SectionInst;
struct GradientTempSide;

namespace solver {

// One solid part of a section (mm, y upwards): its width at a height, the
// heights of its outline's corners, its modulus over the reference modulus,
// its expansion coefficient (1/°C), and its own temperature profile (as the
// section's below) where its isotherms give it one.
struct GradientSectionPart {
    std::function<double(double)> width;
    std::vector<double> levels;
    double modulusRatio = 1.0;
    double alpha = 0.0;
    std::map<double, double> profile{};
};

// What a temperature profile leaves in a section: its free axial strain,
// its free curvature (1/mm, positive when the top lengthens) and the height
// of the centroid they refer to (mm).
struct GradientSectionStrain {
    double strain = 0.0;
    double curvature = 0.0;
    double centroid = 0.0;
};

// The free strain of the section under the profile, depth below the top
// (mm) to temperature (°C), linear between its points and held at its
// first and last temperature beyond them; a part with a profile of its own
// takes that one. False for a section without area or bending stiffness,
// or an empty profile.
bool GradientFreeStrain(const std::vector<GradientSectionPart>& parts, double top,
                        const std::map<double, double>& profile, GradientSectionStrain& out);

// The strain that stays in the fibres of a section of the expansion
// coefficient, between the heights, when they are held to the plane of its
// free strain and curvature: ε0 + κ·(y − yc) − α·T, positive where a fibre
// is stretched (one cooler than the plane), at the top, the bottom and the
// profile's points between them, by height above the centroid (m).
std::map<double, double> GradientSelfStrain(double alpha, double top, double bottom,
                                            const std::map<double, double>& profile,
                                            const GradientSectionStrain& free);

// The isotherm records of an element end as profiles of the parts of its
// section that they name (in the order of the names): at every cut line the
// mean temperature across its solid width, by depth below the section's
// top; the records' levels are heights above the centroid given (mm).
// False when no part takes a temperature.
bool GradientIsothermProfiles(const GradientTempSide& side, const std::vector<CString>& partNames, double centroid,
                              double top, std::vector<GradientSectionPart>& parts);

// What the integration of a section under a profile reads, bit for bit:
// two sections of one key give the same free strain and self strain, so a
// load integrates each key once.
std::vector<std::uint64_t> GradientSectionShapeKey(const CVND_SectionInst& section, CVNM_SynModel* model);

// The self strain of one element end, under the frame element's section
// id, as the post-processor's stress pass takes it.
struct GradientEndSelfStrain {
    int element = 0;
    int section = 0;
    bool start = true;
    std::map<double, double> profile;
};

// The case of the gradient loads of one name on the stage's frame: every
// element of their components that the frame holds takes the mean of its
// two end sections' free strain and curvature, the loads of the name
// added, and each end its self strain. False, with the cause and the
// load's name reported, when a load cannot be evaluated: a transverse
// gradient, a profile the design code does not give, an element section
// without outline, material or (for a load by isotherms) isotherms, or no
// element of the frame to act on. A load by isotherms takes at each cut
// line of a sub-section the mean temperature across its solid width.
bool StageGradientCase(const CVNF_Model& stage, const FrameModel& frame,
                       const std::vector<const CVND_GradientTemperature*>& loads, LoadCase& out,
                       std::vector<GradientEndSelfStrain>& selfStrains);

// The self strains of the gradient cases solved, stage by stage, written
// as one self-strain file per case in the model folder's "out" folder,
// where the post-processor looks for a temperature case's self strain.
class GradientSelfStrains {
public:
    // The stage is the post-processor's: a construction stage's number, or
    // the number of construction stages + 1 for the operation stage.
    void Add(const std::string& caseName, int stage, const std::vector<GradientEndSelfStrain>& ends);
    // The self strains of the case in the last stage that added it; null
    // when no stage did.
    const std::vector<GradientEndSelfStrain>* Last(const std::string& caseName) const;
    // Writes one file per case. A case whose file cannot be written is
    // reported and its self strain named in notWritten; so is one with two
    // ends of one section id whose self strains differ, written with the
    // first one kept.
    void Write(const CString& modelFolder, std::vector<std::string>& notWritten) const;

private:
    struct Entry {
        int stage = 0;
        std::vector<GradientEndSelfStrain> ends;
    };
    std::map<std::string, std::vector<Entry>> m_cases;
};

}  // namespace solver
