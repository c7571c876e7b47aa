// The members of CMechanicsResult that serve the steel, composite and
// serviceability checks: steel-plate and composite-plate stresses,
// principal stresses, lattice and cable results, strengthened sections,
// deflections and pre-camber, layer shear, shear connectors and
// longitudinal shear. Included once, inside the class body of
// CMechanicsResult.h, to keep that header to one screenful per topic: it is
// not a header of its own.
public:
    // Steel and composite plates, from the stage's steel block of the
    // combination; a block of another class counts as absent. The envelope
    // keys are read in ascending order and a key without the element is
    // skipped. Pointers handed out point into the file's block.
    bool GetSteelPlateStressDetail(unsigned element, const Vn::CombCase& comb, const CString& point, bool left,
                                   VnData::SteelPlateStress& out) const;
    // Sets only the maximum and minimum bar stress of out. A bar stress of
    // exactly 0 counts only when the bar was found.
    bool GetCompsitePlateBarStress(unsigned element, const Vn::CombCase& comb, bool left, int slab,
                                   Vn::STEEL_POSITION position, VnData::SteelBarSectElasticStress& out) const;
    // The deck slab's concrete stress at the point ("TOP" and "BOT" the
    // slab's top and bottom point) over the keys.
    bool GetCompsitePlateCrackStress(unsigned element, const Vn::CombCase& comb, bool left, int slab,
                                     const CString& point, double& maximum, double& minimum) const;
    // The deck slab's largest (maximum set) or smallest concrete stress over
    // the keys, the earlier key on a tie, with its point and the stage.
    bool GetCompsitePlateCrackEnvelopStress(unsigned element, const Vn::CombCase& comb, bool left, int slab,
                                            bool maximum, CString& point, int& stage, double& value) const;
    const VnData::SteelSectRes* GetSteelPlateSectionCheck(unsigned element, const Vn::CombCase& comb,
                                                          bool left) const;
    // Over the keys 1, 2, 11 and 12: the web of the smallest thickness
    // ratio, or of the largest rib-spacing scale, with its key.
    bool GetSteelWebThicknessCheck(unsigned element, const Vn::CombCase& comb, bool left, int& key, CString& web,
                                   VnData::WebThickness& out) const;
    bool GetSteelWebTransRibGapCheck(unsigned element, const Vn::CombCase& comb, bool left, int& key,
                                     CString& web, VnData::TransRibGap& out) const;
    const VnData::SteelStageRes* GetSteelPlateStressPointer(unsigned unused, const Vn::CombCase& comb) const;
    // The governing web stability: factor-form sections win over
    // spacing-form ones (the largest factor, else the smallest permitted
    // over diaphragm spacing). Outputs untouched when there is none; the
    // factor form leaves shearValid untouched.
    void GetSteelPlateWebCheck(unsigned element, const Vn::CombCase& comb, bool left, int& key, CString& web,
                               double& first, double& second, double& third, bool& shearValid) const;
    // The envelope at the point of the plate ("TOP", "BOT", "ALL" or a
    // name). The accumulated construction combination is answered from the
    // stage envelope stresses.
    bool GetSteelPlateStress(unsigned element, const Vn::CombCase& comb, int plate, const CString& point, bool left,
                             VnData::SteelPlateEnvelopStress& out) const;
    // The smallest stability of the composite component over the keys; 0
    // without steel results.
    double GetCompStability(const Vn::CombCase& comb, unsigned element, bool left) const;

protected:
    // The envelope over all points of the plate; with out's request flag
    // set its axis and point coordinates are filled first.
    bool GetSteelPlateEnvelopStress(unsigned element, const Vn::CombCase& comb, bool left, int plate,
                                    VnData::SteelPlateEnvelopStress& out) const;

public:
    // Principal stresses of a combination.
    bool GetCombMainStress(unsigned element, const Vn::CombCase& comb, int subSection, const CString& point,
                           VnData::MainStressPair& out) const;
    // The stored results give no safety factor: false, both 0.
    bool GetCombMainStressSaftyFac(unsigned element, const Vn::CombCase& comb, int subSection,
                                   const CString& point, double& first, double& second) const;
    // The most negative first principal stress of the end over the
    // sub-sections 1, 2, ... up to the first one missing; 0 when none is
    // below 0. True when any sub-section was read.
    bool GetCombMainStressMaxTensile(unsigned element, const Vn::CombCase& comb, bool left, double& out) const;
    // The combined stress of the point as the selector's extreme.
    bool GetElementCombStressEx(unsigned element, const Vn::CombCase& comb, int subSection, const CString& point,
                                VnData::StressPair& out) const;
    // Tendon effective stresses; out is 0 unless found.
    void GetEffectiveStress(unsigned stage, unsigned element, bool left, unsigned tendon, double& out) const;
    void GetTendonEffectiveStress(unsigned stage, bool firstPoint, unsigned tendon, bool incremental,
                                  double& out) const;
    // A lattice member's force under a load case; a path the file does not
    // know is traced, and a block it names but cannot give is a failure.
    bool GetLatticeSectionForce(const CString& lattice, int member, const Vn::LoadCase& loadCase,
                                VnData::Force& out) const;
    // The selectors of T, My and Mz ask the lattice block for N, Qy and Qz.
    bool GetLatticeSectionCombForce(const CString& lattice, int member, const Vn::CombCase& comb,
                                    VnData::Force& out) const;
    bool GetLatticeSectionCombForceItemList(const CString& lattice, int member, const Vn::CombCase& comb,
                                            std::vector<CString>& names) const;
    // 0 for a member the lattice lacks.
    bool GetLatticeShearStrength(const CString& lattice, unsigned member, const Vn::CombCase& comb,
                                 double& out) const;
    const VnData::ElementShearStrength* GetShearCrackData(unsigned element, const Vn::CombCase& comb, bool maximum,
                                                          bool xoz, bool pushover, const CString& pushoverCase) const;
    // The envelope of the combination (of the single load cases for a
    // combination without a name) at the point; the maximum for selector 1.
    bool GetStageEnvelopStress(unsigned element, const Vn::CombCase& comb, bool left, int subSection,
                               CString& point, VnData::VnPointEnvelopStress& out) const;
    // The σx of the cable's average stress point.
    bool GetCableStress(unsigned element, const Vn::LoadCase& loadCase, double& out) const;
    // An end without a combined stress gives 0; the left end's absence is a
    // failure, the right end's is not.
    bool GetCableCombStress(unsigned element, const Vn::CombCase& comb, double& left, double& right) const;
    // The stage from which the element end's section acts composite or
    // strengthened; -1 without the finite-element structure.
    int GetSecondStageStartID(unsigned element, bool left, const CString& unused) const;
    int GetStrengthenStageID(unsigned element, bool left, const CString& unused) const {
        return GetSecondStageStartID(element, left, unused);
    }
    // Stage-II effects of strengthened sections. A construction case of
    // stage 0 reads the last construction stage.
    bool GetStrengthenForceII(unsigned element, const Vn::LoadCase& loadCase, VnData::ForcePair& out) const;
    bool GetDisplaceOfStageII(unsigned element, const Vn::LoadCase& loadCase, VnData::DispPair& out) const;
    bool GetStrengthenCombForceII(unsigned element, const Vn::CombCase& comb, VnData::ForcePair& out) const;
    bool GetCombDisplaceOfStageII(unsigned element, const Vn::CombCase& comb, VnData::DispPair& out) const;
    bool IsHaveStrengthenSection() const;
    const VnData::LiveLoadLineDatas* GetLiveLoadLine(Vn::STAGE_TYPE type, const CString& liveLoad, int line) const;
    // The live load's line ids in ascending order; out is emptied first.
    bool GetLiveLoadLineID(Vn::STAGE_TYPE type, const CString& liveLoad, std::vector<int>& out) const;
    bool GetCableAssistResult(int stage, int element, VnData::CableAssistResult& out) const;
    bool GetMainCableAssistResult(int stage, int element, VnData::MainCableAssistResult& out) const;

    // Deflections and pre-camber: combined displacements scaled by the
    // deflection increase factors of the component (1.0 for a deflection
    // and -1.0 for a pre-camber when the component has none). A composite
    // girder's pre-camber scales only what follows the stage before its
    // section acts composite.
    bool GetFlexivity(unsigned element, const CString& component, const Vn::CombCase& comb,
                      VnData::DispPair& out) const;
    bool GetPreCamber(unsigned element, const CString& component, const Vn::CombCase& comb,
                      VnData::DispPair& out) const;
    bool GetFlexValue(bool composite, bool preCamber, const Vn::CombCase& comb, unsigned element, double factor,
                      VnData::DispPair& out) const;
    // deflection 1, pre-camber 0; always true.
    bool GetFlexivityFactor(const CString& component, const Vn::CombCase& comb, int deflection, double& factor,
                            bool& composite) const;

    // Layer shear between deck and girder. A path the file does not know is
    // false; a block it names but cannot give is a failure too.
    bool GetElementLayerShearLoad(bool addShearPart, const CVNF_Element* element, const Vn::LoadCase& loadCase,
                                  int subSection, double& first, double& second,
                                  VnData::LAYER_SHEAR_TYPE type) const;
    bool GetElementLayerShear(unsigned element, const Vn::LoadCase& loadCase, int subSection, double& out) const;
    bool GetNodeLayerShear(const CString& component, unsigned element, unsigned node, const Vn::LoadCase& loadCase,
                           int subSection, double& out) const;
    // The layer shear load, the layer shear per length (false, traced, for
    // an element of zero length) or their difference.
    bool GetElementLayerShear_AxisDelta(unsigned element, const Vn::LoadCase& loadCase, int subSection,
                                        double& first, double& second, VnData::LAYER_SHEAR_TYPE type) const;
    // Shear connectors: kind 0 slip, 1 resistance, 2 stud stress.
    bool GetConnectorCheckRes(unsigned element, const Vn::CombCase& comb, int kind,
                              VnData::ConnectorEleResult& out) const;
    // |stress under the maximum shear − stress under the minimum shear| of
    // the slab's studs at the end; a table without the slab gives 0.
    double GetConnectorStressAmplitude(unsigned element, bool left, int slab, const Vn::CombCase& comb) const;
    bool GetElementCombLengthShear(unsigned element, int subSection, const Vn::CombCase& comb, double& first,
                                   double& second) const;
    // The longitudinal shears of the element's shear-span zone; zeros for
    // an element in none. Always true.
    bool GetPlasticLengthShear(VnData::LengthWayShear::PSHEAR_TYPE type, unsigned element, double& first,
                               double& second) const;

private:
    const VnData::SteelStageRes* ReadSteelStage(const Vn::CombCase& comb) const;
    // The single-case layer shear block of the case, read as the element
    // queries read it; false when the file does not know the path or
    // cannot give its block.
    bool ReadLayerShearBlock(const Vn::LoadCase& loadCase, CString& type, const DataBlock*& block) const;
    bool GetLayerShearLoadOfCase(unsigned element, const Vn::LoadCase& loadCase, int subSection, double& first,
                                 double& second) const;
    bool GetLayerShearPerLength(unsigned element, const Vn::LoadCase& loadCase, int subSection, double& first,
                                double& second) const;
    bool GetLayerShearByLoadType(bool addShearPart, const CVNF_Element* element, const Vn::LoadCase& loadCase,
                                 int subSection, double& first, double& second) const;
