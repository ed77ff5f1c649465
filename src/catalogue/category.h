// The fixed tree of categories into which every catalogue entry falls.
// The tree is constant data: one list below names each node once, with its
// caption and its parent, in the order the children of a node are shown; the
// links between the nodes are worked out by the compiler.
#pragma once

#include <array>
#include <string>

namespace kalko {

// A node of the tree. The pointers refer to other nodes of the one constant
// tree and own nothing.
struct Category {
    // Null in the root and in noCategory, set in every row of the list. Captions are not unique:
    // "Basic" names both a keypad category and a bit-level one, so nodes are told apart by address
    // and not by caption.
    const char* caption = nullptr;
    // For a top category this is the root, not null; null belongs to the root itself and to
    // noCategory. categoryParent hides that difference.
    const Category* parent = nullptr;
    // The following sibling, or null for the last child. Siblings need not be neighbouring rows:
    // next of constants is keypads, with everything below constants listed between them.
    const Category* next = nullptr;
    // The mirror of next, null for a first child: previous of keypads is constants.
    const Category* previous = nullptr;
    // The way into the children: start here and follow next until null to visit them in list
    // order. Null for a node without children.
    const Category* firstChild = nullptr;
};

// row(identifier, caption, parent): every category, each after its parent.
#define KALKO_CATEGORY_TREE(row) \
    row(constants,                                               "Constants",                         root) \
    row(constantsHidden,                                         "Hidden",                            constants) \
    row(constantsAtomicUnits,                                    "Atomic Units",                      constants) \
    row(constantsChemoPhysical,                                  "Chemo-physical",                    constants) \
    row(constantsElectromagnetic,                                "Electromagnetic",                   constants) \
    row(constantsMathConstants,                                  "Math Constants",                    constants) \
    row(constantsNaturalUnits,                                   "Natural Units",                     constants) \
    row(constantsPrefixMultipliers,                              "Prefix Multipliers",                constants) \
    row(constantsPrefixMultipliersNonSiPrefixes,                 "Non-SI Prefixes",                   constantsPrefixMultipliers) \
    row(constantsPrefixMultipliersSiPrefixes,                    "SI Prefixes",                       constantsPrefixMultipliers) \
    row(constantsSubAtomic,                                      "Sub-atomic",                        constants) \
    row(constantsSubAtomicAlphaParticle,                         "Alpha particle",                    constantsSubAtomic) \
    row(constantsSubAtomicDeuteron,                              "Deuteron",                          constantsSubAtomic) \
    row(constantsSubAtomicElectron,                              "Electron",                          constantsSubAtomic) \
    row(constantsSubAtomicGeneral,                               "General",                           constantsSubAtomic) \
    row(constantsSubAtomicHelion,                                "Helion",                            constantsSubAtomic) \
    row(constantsSubAtomicMuon,                                  "Muon",                              constantsSubAtomic) \
    row(constantsSubAtomicNeutron,                               "Neutron",                           constantsSubAtomic) \
    row(constantsSubAtomicProton,                                "Proton",                            constantsSubAtomic) \
    row(constantsSubAtomicTau,                                   "Tau",                               constantsSubAtomic) \
    row(constantsUniversal,                                      "Universal",                         constants) \
    row(constantsXRayValues,                                     "X-Ray Values",                      constants) \
    row(keypads,                                                 "Keypads",                           root) \
    row(keypadsBasic,                                            "Basic",                             keypads) \
    row(keypadsEditing,                                          "Editing",                           keypads) \
    row(keypadsHexadecimal,                                      "Hexadecimal",                       keypads) \
    row(keypadsNumericBases,                                     "Numeric Bases",                     keypads) \
    row(keypadsOctal,                                            "Octal",                             keypads) \
    row(keypadsPunctuation,                                      "Punctuation",                       keypads) \
    row(keypadsThirtySixDigits,                                  "Thirty-six digits",                 keypads) \
    row(functions,                                               "Functions",                         root) \
    row(functionsBitLevel,                                       "Bit-level",                         functions) \
    row(functionsBitLevelBasic,                                  "Basic",                             functionsBitLevel) \
    row(functionsBitLevelSpecialized,                            "Specialized",                       functionsBitLevel) \
    row(functionsFinancial,                                      "Financial",                         functions) \
    row(functionsFinancialAnnuities,                             "Annuities",                         functionsFinancial) \
    row(functionsGeneralMathematics,                             "General Mathematics",               functions) \
    row(functionsGeneralMathematicsArithmetic,                   "Arithmetic",                        functionsGeneralMathematics) \
    row(functionsGeneralMathematicsComplex,                      "Complex",                           functionsGeneralMathematics) \
    row(functionsGeneralMathematicsExponentials,                 "Exponentials",                      functionsGeneralMathematics) \
    row(functionsGeneralMathematicsFractionAndWhole,             "Fraction and Whole",                functionsGeneralMathematics) \
    row(functionsGeneralMathematicsPrimeNumbers,                 "Prime Numbers",                     functionsGeneralMathematics) \
    row(functionsGeneralMathematicsRandom,                       "Random",                            functionsGeneralMathematics) \
    row(functionsStatistics,                                     "Statistics",                        functions) \
    row(functionsStatisticsAttributes,                           "Attributes",                        functionsStatistics) \
    row(functionsStatisticsDistribution,                         "Distribution",                      functionsStatistics) \
    row(functionsTrigonometricAndHyperbolic,                     "Trigonometric and Hyperbolic",      functions) \
    row(functionsTrigonometricAndHyperbolicTrigonometric,        "Trigonometric",                     functionsTrigonometricAndHyperbolic) \
    row(functionsTrigonometricAndHyperbolicTrigonometricInverse, "Trigonometric Inverse",             functionsTrigonometricAndHyperbolic) \
    row(functionsTrigonometricAndHyperbolicHyperbolic,           "Hyperbolic",                        functionsTrigonometricAndHyperbolic) \
    row(functionsTrigonometricAndHyperbolicHyperbolicInverse,    "Hyperbolic Inverse",                functionsTrigonometricAndHyperbolic) \
    row(units,                                                   "Units",                             root) \
    row(unitsA,                                                  "A",                                 units) \
    row(unitsAcceleration,                                       "Acceleration",                      unitsA) \
    row(unitsAcousticImpedance,                                  "Acoustic Impedance",                unitsA) \
    row(unitsAngle,                                              "Angle",                             unitsA) \
    row(unitsAngleSolid,                                         "Angle, solid",                      unitsA) \
    row(unitsAngularSpeed,                                       "Angular Speed",                     unitsA) \
    row(unitsArea,                                               "Area",                              unitsA) \
    row(unitsE,                                                  "E",                                 units) \
    row(unitsElectricCapacitance,                                "Electric Capacitance",              unitsE) \
    row(unitsElectricCharge,                                     "Electric Charge",                   unitsE) \
    row(unitsElectricConductance,                                "Electric Conductance",              unitsE) \
    row(unitsElectricCurrent,                                    "Electric Current",                  unitsE) \
    row(unitsElectricDipoleMoment,                               "Electric Dipole Moment",            unitsE) \
    row(unitsElectricInductance,                                 "Electric Inductance",               unitsE) \
    row(unitsElectricPermitivity,                                "Electric Permitivity",              unitsE) \
    row(unitsElectricPotential,                                  "Electric Potential",                unitsE) \
    row(unitsElectricResistance,                                 "Electric Resistance",               unitsE) \
    row(unitsEnergyWork,                                         "Energy (Work)",                     unitsE) \
    row(unitsEntropy,                                            "Entropy",                           unitsE) \
    row(unitsF,                                                  "F",                                 units) \
    row(unitsFlowRate,                                           "Flow Rate",                         unitsF) \
    row(unitsForceWeight,                                        "Force (Weight)",                    unitsF) \
    row(unitsFrequency,                                          "Frequency",                         unitsF) \
    row(unitsI,                                                  "I",                                 units) \
    row(unitsIlluminanceIllumination,                            "Illuminance (Illumination)",        unitsI) \
    row(unitsInsulationCoefficient,                              "Insulation Coefficient",            unitsI) \
    row(unitsL,                                                  "L",                                 units) \
    row(unitsLength,                                             "Length",                            unitsL) \
    row(unitsLengthTraditional,                                  "Length, traditional",               unitsL) \
    row(unitsLuminance,                                          "Luminance",                         unitsL) \
    row(unitsLuminousFlux,                                       "Luminous Flux",                     unitsL) \
    row(unitsLuminousIntensity,                                  "Luminous Intensity",                unitsL) \
    row(unitsM,                                                  "M",                                 units) \
    row(unitsMagneticFlux,                                       "Magnetic Flux",                     unitsM) \
    row(unitsMagneticFluxDensityInduction,                       "Magnetic Flux Density (Induction)", unitsM) \
    row(unitsMass,                                               "Mass",                              unitsM) \
    row(unitsMassTroy,                                           "Mass, Troy",                        unitsM) \
    row(unitsP,                                                  "P",                                 units) \
    row(unitsPower,                                              "Power",                             unitsP) \
    row(unitsPressure,                                           "Pressure",                          unitsP) \
    row(unitsR,                                                  "R",                                 units) \
    row(unitsRadiationDoseAbsorbed,                              "Radiation Dose Absorbed",           unitsR) \
    row(unitsRadiationDoseEquivalent,                            "Radiation Dose Equivalent",         unitsR) \
    row(unitsRadioactivity,                                      "Radioactivity",                     unitsR) \
    row(unitsS,                                                  "S",                                 units) \
    row(unitsSpeed,                                              "Speed",                             unitsS) \
    row(unitsT,                                                  "T",                                 units) \
    row(unitsTemperature,                                        "Temperature",                       unitsT) \
    row(unitsTime,                                               "Time",                              unitsT) \
    row(unitsV,                                                  "V",                                 units) \
    row(unitsViscosity,                                          "Viscosity",                         unitsV) \
    row(unitsVolume,                                             "Volume",                            unitsV) \
    row(unitsVolumeUk,                                           "Volume, UK",                        unitsV) \
    row(unitsVolumeUs,                                           "Volume, US",                        unitsV)

namespace categoryIndex {
// Takes only the identifier from a row; its trailing comma lets the expansion stand between root
// and count. Coming last, count equals the number of rows plus one for the root. A new row shifts
// the numbers of those after it, so refer to nodes by name and do not store the numbers.
#define KALKO_CATEGORY_INDEX(id, text, above) id,
// The position of each node in categoryNodes; the root is at 0.
enum : int { root, KALKO_CATEGORY_TREE(KALKO_CATEGORY_INDEX) count };
#undef KALKO_CATEGORY_INDEX
}  // namespace categoryIndex

namespace categoryDetail {

// The links of one node as indices, since they are worked out before categoryNodes is defined;
// categoryAt turns them into addresses afterwards.
struct Links {
    // -1 means that there is no such node; 0 could not serve, being the index of the root.
    int parent = -1, next = -1, previous = -1, firstChild = -1;
};

// Turns the parent column into an index: constantsHidden has constants above it, so its entry is
// categoryIndex::constants, which is 1. A misspelt parent name does not compile.
#define KALKO_CATEGORY_PARENT(id, text, above) categoryIndex::above,
// The leading -1 belongs to the root, which has no row, and keeps the array in step with the enum,
// so that parents[i] is the parent of node i. The first four entries are -1, 0, 1, 1.
constexpr std::array<int, categoryIndex::count> parents = {-1, KALKO_CATEGORY_TREE(KALKO_CATEGORY_PARENT)};
#undef KALKO_CATEGORY_PARENT

// Works out all links in one pass over the parents, remembering the last child met under each
// node. Take nodes 8 to 11: Prefix Multipliers, its two children and Sub-atomic. Node 8 follows 7
// under node 1. Node 9 is the first under 8, so it becomes the firstChild of 8; node 10 comes
// after it and becomes the next of 9. Node 11 is again under 1, whose last child is still 8, so 8
// and 11 are joined although two rows lie between them.
constexpr std::array<Links, categoryIndex::count> links = [] {
    std::array<Links, categoryIndex::count> l{};
    std::array<int, categoryIndex::count> lastChild{};
    // The zeros from the initialisation would read as "the last child is node 0", and no parent
    // would ever get its firstChild.
    lastChild.fill(-1);
    // Starts after the root, whose parent of -1 would index outside both arrays.
    for (int i = 1; i < categoryIndex::count; ++i) {
        const int p = parents[i];
        l[i].parent = p;
        // Still the sibling before this one, as lastChild is updated only at the end of the step;
        // for a first child it is -1.
        l[i].previous = lastChild[p];
        // A first child is hooked to its parent, a later one to the sibling before it, so children
        // keep the order of their rows.
        if (lastChild[p] < 0) l[p].firstChild = i; else l[lastChild[p]].next = i;
        // Must stay last: done earlier, it would make the node its own previous and next sibling.
        lastChild[p] = i;
    }
    // What the loop never set keeps the -1 from Links: next in each last child, firstChild in each
    // node without children, and parent, next and previous in the root.
    return l;
}();

// Every parent comes before its children, so the list reads top down.
constexpr bool parentsComeFirst() {
    // Equality fails too, since a node cannot be its own parent. SI Prefixes, for example, is node
    // 10 with parent 8 and passes.
    for (int i = 1; i < categoryIndex::count; ++i)
        if (parents[i] >= i) return false;
    return true;
}
// A row moved above its parent stops the build here. As each step to a parent lowers the index,
// the order also rules out cycles, so the climbs in categoryPath and isWithin must come to an end.
static_assert(parentsComeFirst());

}  // namespace categoryDetail

// Declared ahead of its definition because the nodes hold one another's addresses: categoryAt
// needs the name, and the array's own initialiser calls categoryAt. The address of an element is a
// constant even while its contents are not yet known.
extern const Category categoryNodes[categoryIndex::count];

// Index 0 gives the root and not null, which is how a top category gets its parent pointer. There
// is no upper check: the indices passed from links are -1 or below count.
constexpr const Category* categoryAt(int index) { return index < 0 ? nullptr : &categoryNodes[index]; }

// Builds the node of one row. The values must follow the order of the members of Category; the
// four links share one type, so the compiler would not notice two of them swapped. The parent
// column goes unused here, as links already holds it as an index.
#define KALKO_CATEGORY_NODE(id, text, above)                                                              \
    Category{text, categoryAt(categoryDetail::links[categoryIndex::id].parent),                             \
             categoryAt(categoryDetail::links[categoryIndex::id].next),                                       \
             categoryAt(categoryDetail::links[categoryIndex::id].previous),                                   \
             categoryAt(categoryDetail::links[categoryIndex::id].firstChild)},
// The root is written out by hand because it has no row, and it must come first to match index 0;
// its firstChild is constants. An inline variable is one object in the whole program, so a node
// has the same address in every source file and comparing pointers identifies it. Being constexpr,
// the tree is ready before any constructor runs.
inline constexpr Category categoryNodes[categoryIndex::count] = {
    Category{nullptr, nullptr, nullptr, nullptr, categoryAt(categoryDetail::links[0].firstChild)},
    KALKO_CATEGORY_TREE(KALKO_CATEGORY_NODE)};
#undef KALKO_CATEGORY_NODE

// A reference and not a copy: its address must equal the parent pointer of the top categories, for
// that is how categoryPath, isWithin and categoryParent know that the climb is over.
inline constexpr const Category& rootCategory = categoryNodes[categoryIndex::root];  // holds the four top categories; never shown
// With its caption and links null, categoryPath gives it an empty text and categoryParent gives
// null, and isWithin places it under no node of the tree. Compare addresses to recognise it.
inline constexpr Category noCategory{};  // outside the tree: "not found"

namespace categories {
// Names each array element by reference, so that &categories::units is the very pointer found in
// the links of the tree. The separate namespace keeps these names from clashing with the equal
// ones of the enum in categoryIndex.
#define KALKO_CATEGORY_NAME(id, text, above) inline constexpr const Category& id = categoryNodes[categoryIndex::id];
KALKO_CATEGORY_TREE(KALKO_CATEGORY_NAME)
#undef KALKO_CATEGORY_NAME
}  // namespace categories

std::string categoryPath(const Category& node);
// A node counts as within itself. The climb stops short of the root, so the answer is false when
// the root is given as the ancestor, and also when either pointer is null.
bool isWithin(const Category* node, const Category* ancestor);
// Gives constants, from which next leads on to keypads, functions and units; a walk over the whole
// tree can start here without meeting the root.
const Category* firstTopCategory();

// The parent as seen from outside: none for a top category.
const Category* categoryParent(const Category& node);

}  // namespace kalko
