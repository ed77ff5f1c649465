#include "catalogue/category.h"

namespace kalko {

Category rootCategory;
Category noCategory;

namespace categories {

Category constants;
Category constantsHidden;
Category constantsAtomicUnits;
Category constantsChemoPhysical;
Category constantsElectromagnetic;
Category constantsMathConstants;
Category constantsNaturalUnits;
Category constantsPrefixMultipliers;
Category constantsPrefixMultipliersNonSiPrefixes;
Category constantsPrefixMultipliersSiPrefixes;
Category constantsSubAtomic;
Category constantsSubAtomicAlphaParticle;
Category constantsSubAtomicDeuteron;
Category constantsSubAtomicElectron;
Category constantsSubAtomicGeneral;
Category constantsSubAtomicHelion;
Category constantsSubAtomicMuon;
Category constantsSubAtomicNeutron;
Category constantsSubAtomicProton;
Category constantsSubAtomicTau;
Category constantsUniversal;
Category constantsXRayValues;
Category keypads;
Category keypadsBasic;
Category keypadsEditing;
Category keypadsHexadecimal;
Category keypadsNumericBases;
Category keypadsOctal;
Category keypadsPunctuation;
Category keypadsThirtySixDigits;
Category functions;
Category functionsBitLevel;
Category functionsBitLevelBasic;
Category functionsBitLevelSpecialized;
Category functionsFinancial;
Category functionsFinancialAnnuities;
Category functionsGeneralMathematics;
Category functionsGeneralMathematicsArithmetic;
Category functionsGeneralMathematicsComplex;
Category functionsGeneralMathematicsExponentials;
Category functionsGeneralMathematicsFractionAndWhole;
Category functionsGeneralMathematicsPrimeNumbers;
Category functionsGeneralMathematicsRandom;
Category functionsStatistics;
Category functionsStatisticsAttributes;
Category functionsStatisticsDistribution;
Category functionsTrigonometricAndHyperbolic;
Category functionsTrigonometricAndHyperbolicTrigonometric;
Category functionsTrigonometricAndHyperbolicTrigonometricInverse;
Category functionsTrigonometricAndHyperbolicHyperbolic;
Category functionsTrigonometricAndHyperbolicHyperbolicInverse;
Category units;
Category unitsA;
Category unitsAcceleration;
Category unitsAcousticImpedance;
Category unitsAngle;
Category unitsAngleSolid;
Category unitsAngularSpeed;
Category unitsArea;
Category unitsE;
Category unitsElectricCapacitance;
Category unitsElectricCharge;
Category unitsElectricConductance;
Category unitsElectricCurrent;
Category unitsElectricDipoleMoment;
Category unitsElectricInductance;
Category unitsElectricPermitivity;
Category unitsElectricPotential;
Category unitsElectricResistance;
Category unitsEnergyWork;
Category unitsEntropy;
Category unitsF;
Category unitsFlowRate;
Category unitsForceWeight;
Category unitsFrequency;
Category unitsI;
Category unitsIlluminanceIllumination;
Category unitsInsulationCoefficient;
Category unitsL;
Category unitsLength;
Category unitsLengthTraditional;
Category unitsLuminance;
Category unitsLuminousFlux;
Category unitsLuminousIntensity;
Category unitsM;
Category unitsMagneticFlux;
Category unitsMagneticFluxDensityInduction;
Category unitsMass;
Category unitsMassTroy;
Category unitsP;
Category unitsPower;
Category unitsPressure;
Category unitsR;
Category unitsRadiationDoseAbsorbed;
Category unitsRadiationDoseEquivalent;
Category unitsRadioactivity;
Category unitsS;
Category unitsSpeed;
Category unitsT;
Category unitsTemperature;
Category unitsTime;
Category unitsV;
Category unitsViscosity;
Category unitsVolume;
Category unitsVolumeUk;
Category unitsVolumeUs;
}  // namespace categories

namespace {

using namespace categories;

struct TreeRow {
    Category* node;
    const char* caption;
    Category* parent;
};

// The tree in the order of construction: parents before children, and
// children in the order they are shown.
const TreeRow tree[] = {
    {&constants,                                                "Constants",                                   &rootCategory},
    {&constantsHidden,                                          "Hidden",                                      &constants},
    {&constantsAtomicUnits,                                     "Atomic Units",                                &constants},
    {&constantsChemoPhysical,                                   "Chemo-physical",                              &constants},
    {&constantsElectromagnetic,                                 "Electromagnetic",                             &constants},
    {&constantsMathConstants,                                   "Math Constants",                              &constants},
    {&constantsNaturalUnits,                                    "Natural Units",                               &constants},
    {&constantsPrefixMultipliers,                               "Prefix Multipliers",                          &constants},
    {&constantsPrefixMultipliersNonSiPrefixes,                  "Non-SI Prefixes",                             &constantsPrefixMultipliers},
    {&constantsPrefixMultipliersSiPrefixes,                     "SI Prefixes",                                 &constantsPrefixMultipliers},
    {&constantsSubAtomic,                                       "Sub-atomic",                                  &constants},
    {&constantsSubAtomicAlphaParticle,                          "Alpha particle",                              &constantsSubAtomic},
    {&constantsSubAtomicDeuteron,                               "Deuteron",                                    &constantsSubAtomic},
    {&constantsSubAtomicElectron,                               "Electron",                                    &constantsSubAtomic},
    {&constantsSubAtomicGeneral,                                "General",                                     &constantsSubAtomic},
    {&constantsSubAtomicHelion,                                 "Helion",                                      &constantsSubAtomic},
    {&constantsSubAtomicMuon,                                   "Muon",                                        &constantsSubAtomic},
    {&constantsSubAtomicNeutron,                                "Neutron",                                     &constantsSubAtomic},
    {&constantsSubAtomicProton,                                 "Proton",                                      &constantsSubAtomic},
    {&constantsSubAtomicTau,                                    "Tau",                                         &constantsSubAtomic},
    {&constantsUniversal,                                       "Universal",                                   &constants},
    {&constantsXRayValues,                                      "X-Ray Values",                                &constants},
    {&keypads,                                                  "Keypads",                                     &rootCategory},
    {&keypadsBasic,                                             "Basic",                                       &keypads},
    {&keypadsEditing,                                           "Editing",                                     &keypads},
    {&keypadsHexadecimal,                                       "Hexadecimal",                                 &keypads},
    {&keypadsNumericBases,                                      "Numeric Bases",                               &keypads},
    {&keypadsOctal,                                             "Octal",                                       &keypads},
    {&keypadsPunctuation,                                       "Punctuation",                                 &keypads},
    {&keypadsThirtySixDigits,                                   "Thirty-six digits",                           &keypads},
    {&functions,                                                "Functions",                                   &rootCategory},
    {&functionsBitLevel,                                        "Bit-level",                                   &functions},
    {&functionsBitLevelBasic,                                   "Basic",                                       &functionsBitLevel},
    {&functionsBitLevelSpecialized,                             "Specialized",                                 &functionsBitLevel},
    {&functionsFinancial,                                       "Financial",                                   &functions},
    {&functionsFinancialAnnuities,                              "Annuities",                                   &functionsFinancial},
    {&functionsGeneralMathematics,                              "General Mathematics",                         &functions},
    {&functionsGeneralMathematicsArithmetic,                    "Arithmetic",                                  &functionsGeneralMathematics},
    {&functionsGeneralMathematicsComplex,                       "Complex",                                     &functionsGeneralMathematics},
    {&functionsGeneralMathematicsExponentials,                  "Exponentials",                                &functionsGeneralMathematics},
    {&functionsGeneralMathematicsFractionAndWhole,              "Fraction and Whole",                          &functionsGeneralMathematics},
    {&functionsGeneralMathematicsPrimeNumbers,                  "Prime Numbers",                               &functionsGeneralMathematics},
    {&functionsGeneralMathematicsRandom,                        "Random",                                      &functionsGeneralMathematics},
    {&functionsStatistics,                                      "Statistics",                                  &functions},
    {&functionsStatisticsAttributes,                            "Attributes",                                  &functionsStatistics},
    {&functionsStatisticsDistribution,                          "Distribution",                                &functionsStatistics},
    {&functionsTrigonometricAndHyperbolic,                      "Trigonometric and Hyperbolic",                &functions},
    {&functionsTrigonometricAndHyperbolicTrigonometric,         "Trigonometric",                               &functionsTrigonometricAndHyperbolic},
    {&functionsTrigonometricAndHyperbolicTrigonometricInverse,  "Trigonometric Inverse",                       &functionsTrigonometricAndHyperbolic},
    {&functionsTrigonometricAndHyperbolicHyperbolic,            "Hyperbolic",                                  &functionsTrigonometricAndHyperbolic},
    {&functionsTrigonometricAndHyperbolicHyperbolicInverse,     "Hyperbolic Inverse",                          &functionsTrigonometricAndHyperbolic},
    {&units,                                                    "Units",                                       &rootCategory},
    {&unitsA,                                                   "A",                                           &units},
    {&unitsAcceleration,                                        "Acceleration",                                &unitsA},
    {&unitsAcousticImpedance,                                   "Acoustic Impedance",                          &unitsA},
    {&unitsAngle,                                               "Angle",                                       &unitsA},
    {&unitsAngleSolid,                                          "Angle, solid",                                &unitsA},
    {&unitsAngularSpeed,                                        "Angular Speed",                               &unitsA},
    {&unitsArea,                                                "Area",                                        &unitsA},
    {&unitsE,                                                   "E",                                           &units},
    {&unitsElectricCapacitance,                                 "Electric Capacitance",                        &unitsE},
    {&unitsElectricCharge,                                      "Electric Charge",                             &unitsE},
    {&unitsElectricConductance,                                 "Electric Conductance",                        &unitsE},
    {&unitsElectricCurrent,                                     "Electric Current",                            &unitsE},
    {&unitsElectricDipoleMoment,                                "Electric Dipole Moment",                      &unitsE},
    {&unitsElectricInductance,                                  "Electric Inductance",                         &unitsE},
    {&unitsElectricPermitivity,                                 "Electric Permitivity",                        &unitsE},
    {&unitsElectricPotential,                                   "Electric Potential",                          &unitsE},
    {&unitsElectricResistance,                                  "Electric Resistance",                         &unitsE},
    {&unitsEnergyWork,                                          "Energy (Work)",                               &unitsE},
    {&unitsEntropy,                                             "Entropy",                                     &unitsE},
    {&unitsF,                                                   "F",                                           &units},
    {&unitsFlowRate,                                            "Flow Rate",                                   &unitsF},
    {&unitsForceWeight,                                         "Force (Weight)",                              &unitsF},
    {&unitsFrequency,                                           "Frequency",                                   &unitsF},
    {&unitsI,                                                   "I",                                           &units},
    {&unitsIlluminanceIllumination,                             "Illuminance (Illumination)",                  &unitsI},
    {&unitsInsulationCoefficient,                               "Insulation Coefficient",                      &unitsI},
    {&unitsL,                                                   "L",                                           &units},
    {&unitsLength,                                              "Length",                                      &unitsL},
    {&unitsLengthTraditional,                                   "Length, traditional",                         &unitsL},
    {&unitsLuminance,                                           "Luminance",                                   &unitsL},
    {&unitsLuminousFlux,                                        "Luminous Flux",                               &unitsL},
    {&unitsLuminousIntensity,                                   "Luminous Intensity",                          &unitsL},
    {&unitsM,                                                   "M",                                           &units},
    {&unitsMagneticFlux,                                        "Magnetic Flux",                               &unitsM},
    {&unitsMagneticFluxDensityInduction,                        "Magnetic Flux Density (Induction)",           &unitsM},
    {&unitsMass,                                                "Mass",                                        &unitsM},
    {&unitsMassTroy,                                            "Mass, Troy",                                  &unitsM},
    {&unitsP,                                                   "P",                                           &units},
    {&unitsPower,                                               "Power",                                       &unitsP},
    {&unitsPressure,                                            "Pressure",                                    &unitsP},
    {&unitsR,                                                   "R",                                           &units},
    {&unitsRadiationDoseAbsorbed,                               "Radiation Dose Absorbed",                     &unitsR},
    {&unitsRadiationDoseEquivalent,                             "Radiation Dose Equivalent",                   &unitsR},
    {&unitsRadioactivity,                                       "Radioactivity",                               &unitsR},
    {&unitsS,                                                   "S",                                           &units},
    {&unitsSpeed,                                               "Speed",                                       &unitsS},
    {&unitsT,                                                   "T",                                           &units},
    {&unitsTemperature,                                         "Temperature",                                 &unitsT},
    {&unitsTime,                                                "Time",                                        &unitsT},
    {&unitsV,                                                   "V",                                           &units},
    {&unitsViscosity,                                           "Viscosity",                                   &unitsV},
    {&unitsVolume,                                              "Volume",                                      &unitsV},
    {&unitsVolumeUk,                                            "Volume, UK",                                  &unitsV},
    {&unitsVolumeUs,                                            "Volume, US",                                  &unitsV},
};
static_assert(sizeof(tree) / sizeof(tree[0]) == 106);

}  // namespace

void initCategory(Category& node) { node = Category{}; }

void attachCategory(Category& node, const char* caption, Category& parent) {
    node.caption = caption;
    node.parent = &parent;
    node.next = nullptr;
    node.previous = nullptr;
    node.firstChild = nullptr;
    Category* last = parent.firstChild;
    while (last && last->next) last = last->next;
    node.previous = last;
    if (last) {
        last->next = &node;
    } else {
        parent.firstChild = &node;
    }
}

void buildCategoryTree() {
    initCategory(noCategory);
    initCategory(rootCategory);
    for (const TreeRow& row : tree) attachCategory(*row.node, row.caption, *row.parent);
}

std::string categoryPath(const Category& node) {
    std::string path = node.caption ? node.caption : "";
    if (node.parent && node.parent != &rootCategory) path = categoryPath(*node.parent) + "." + path;
    return path;
}

bool isWithin(const Category* node, const Category* ancestor) {
    for (; node && node != &rootCategory; node = node->parent) {
        if (node == ancestor) return true;
    }
    return false;
}

Category* firstTopCategory() { return rootCategory.firstChild; }

Category* categoryParent(const Category& node) {
    return node.parent == &rootCategory ? nullptr : node.parent;
}

}  // namespace kalko
