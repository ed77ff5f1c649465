/*
 * Checks the catalogue's one-argument elementary functions against a table of stored complex
 * results, in both directions. The functions are not listed by hand: they are picked out of
 * functionTable by form, category and name, and each keeps the catalogue's name and callable. One
 * test asks that every function picked has at least one row; the other looks up each row's name
 * among them, calls the function and measures the distance to the stored result. The two sides are
 * joined by name alone, so a renamed catalogue entry fails both tests until its rows are renamed
 * too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/descriptions.h"
#include "catalogue/function_table.h"

namespace kalko {
namespace {

// The elementary functions are the one-argument entries of these categories,
// aliases aside: one added to the catalogue fails below until it has its own
// reference values.
constexpr const Category* elementaryCategories[] = {
    &categories::functionsGeneralMathematicsExponentials,
    &categories::functionsTrigonometricAndHyperbolicTrigonometric,
    &categories::functionsTrigonometricAndHyperbolicTrigonometricInverse,
    &categories::functionsTrigonometricAndHyperbolicHyperbolic,
    &categories::functionsTrigonometricAndHyperbolicHyperbolicInverse,
};
// Exact products and a function of whole numbers, tested with their own
// library rather than against references.
constexpr std::string_view notElementary[] = {"sqr", "cube", "fact"};

// What the tests need of a catalogue entry: the name that joins it to its reference rows, and the
// operation to call. The name is held as a string of its own, so comparing it with a row's const
// char* compares characters and not addresses.
struct Function {
    std::string name;
    Operation1 compute;
};

// The name is passed in beside the entry because the caller has already made it from the same
// nameBlock. An entry must pass all four conditions. A true result also tells the caller that the
// form is One, which it relies on before it reads operation.one.
bool isElementary(const FunctionEntry& entry, std::string_view name) {
    // Categories are matched by address, so an entry counts only if it points at one of the listed
    // objects. The excluded names are matched whole: "sqr" is turned away while "sqrt", which
    // begins with the same letters, stays in.
    return entry.operation.form == OperationForm::One && !hasRelation(entry.nameBlock, 'm') &&
           std::ranges::count(elementaryCategories, entry.category) > 0 &&
           std::ranges::count(notElementary, name) == 0;
}

// Walks the whole table anew on each call and returns the functions in table order. The list is
// the caller's own, so iterators into it last only as long as the caller keeps it.
std::vector<Function> elementaryFunctions() {
    std::vector<Function> found;
    for (const FunctionEntry& entry : functionTable) {
        const std::string name = blockName(entry.nameBlock);
        // The test must come before operation.one is read, since the entry holds a one-argument
        // operation only when its form is One.
        if (isElementary(entry, name)) found.push_back({name, entry.operation.one});
    }
    return found;
}

// Reference values to 21 digits from a 50-digit evaluation. A negative real
// argument is written with a -0 imaginary part, as the parser's negation
// makes it; on a branch cut the reference is the side the function gives.
// Tolerances are relative to the magnitude of the result: 1e-18 is about ten
// units in the last place of the 64-bit mantissa, fewUlp three to six.
constexpr Extended fewUlp = 3e-19L;

// One argument and the result expected for it. The name must be the one the catalogue's main entry
// gives; an alias is not among the functions found and would stop the comparing test. Several rows
// may share a name, and each is checked separately.
struct Reference {
    const char* name;
    // The sign of a zero imaginary part chooses the side of a cut, so a negative zero has to be
    // written -0.0L. The form -0L would be an integer zero negated, which converts to +0: sqrt of
    // -2 would then be asked for on the other side of its cut.
    Extended re, im;
    // Rounding these digits to a 64-bit mantissa moves a part by at most about 5.4e-20 of its
    // size, which leaves most of even the tighter tolerance, 3e-19, for the function's own error.
    Extended expectedRe, expectedIm;
    // A factor on the size of the expected result and not an absolute distance. For sinh(2^-40),
    // about 9.09e-13, fewUlp allows an error of about 2.7e-31. A single rounding of e^x near 1 can
    // be off by 5e-20, so a result formed by plain subtraction would be caught here, though an
    // absolute bound of 1e-18 would let it through.
    Extended tolerance;
};

// The rows open with every function at the same four arguments: 0.5, -2, 0.5 + 0.25i and -1.5 +
// 2i. The two real ones fall inside the real domain of some functions and outside that of others:
// acosh(0.5) is purely imaginary, pi/3 times i, while asinh(0.5) is real. The rows also fix the
// bases of the logarithms: at 0.5, log gives -0.301 (base ten) and lg gives -1 (base two). A new
// function can start from these four points, then add rows where its own formula loses digits.
const Reference references[] = {
    {"sqrt", 0.5L, 0L, 0.707106781186547524401L, 0.0L, 1e-18},
    {"sqrt", -2L, -0.0L, 0.0L, 1.4142135623730950488L, 1e-18},
    {"sqrt", 0.5L, 0.25L, 0.727673345112677404061L, 0.171780374861256232069L, 1e-18},
    {"sqrt", -1.5L, 2L, 0.707106781186547524401L, 1.4142135623730950488L, 1e-18},
    {"cbrt", 0.5L, 0L, 0.793700525984099737376L, 0.0L, 1e-18},
    {"cbrt", -2L, -0.0L, 0.629960524947436582384L, 1.09112363597172140356L, 1e-18},
    {"cbrt", 0.5L, 0.25L, 0.813955938274751224965L, 0.126807470978629712355L, 1e-18},
    {"cbrt", -1.5L, 2L, 1.00399378712126315306L, 0.913242697612248651776L, 1e-18},
    {"exp", 0.5L, 0L, 1.64872127070012814685L, 0.0L, 1e-18},
    {"exp", -2L, -0.0L, 0.135335283236612691894L, 0.0L, 1e-18},
    {"exp", 0.5L, 0.25L, 1.5974665191199126993L, 0.407900170078359773245L, 1e-18},
    {"exp", -1.5L, 2L, -0.0928549102840263321134L, 0.202891680470169510316L, 1e-18},
    {"ln", 0.5L, 0L, -0.693147180559945309417L, 0.0L, 1e-18},
    {"ln", -2L, -0.0L, 0.693147180559945309417L, 3.14159265358979323846L, 1e-18},
    {"ln", 0.5L, 0.25L, -0.581575404902840431534L, 0.463647609000806116214L, 1e-18},
    {"ln", -1.5L, 2L, 0.916290731874155065184L, 2.21429743558818100603L, 1e-18},
    {"log", 0.5L, 0L, -0.301029995663981195214L, 0.0L, 1e-18},
    {"log", -2L, -0.0L, 0.301029995663981195214L, 1.36437635384184134749L, 1e-18},
    {"log", 0.5L, 0.25L, -0.252574989159952988034L, 0.201359598136686571039L, 1e-18},
    {"log", -1.5L, 2L, 0.397940008672037609573L, 0.961657157568468205408L, 1e-18},
    {"lg", 0.5L, 0L, -1.0L, 0.0L, 1e-18},
    {"lg", -2L, -0.0L, 1.0L, 4.53236014182719380963L, 1e-18},
    {"lg", 0.5L, 0.25L, -0.839035952556318826065L, 0.668902106225488098176L, 1e-18},
    {"lg", -1.5L, 2L, 1.32192809488736234787L, 3.19455592937621761328L, 1e-18},
    {"sin", 0.5L, 0L, 0.479425538604203000273L, 0.0L, 1e-18},
    {"sin", -2L, -0.0L, -0.909297426825681695396L, 0.0L, 1e-18},
    {"sin", 0.5L, 0.25L, 0.494485780933194994659L, 0.221688164149574804019L, 1e-18},
    {"sin", -1.5L, 2L, -3.75277134047929826485L, 0.256553956090481792622L, 1e-18},
    {"cos", 0.5L, 0L, 0.877582561890372716116L, 0.0L, 1e-18},
    {"cos", -2L, -0.0L, -0.416146836547142386998L, 0.0L, 1e-18},
    {"cos", 0.5L, 0.25L, 0.905150150559606702698L, -0.121108796043811653538L, 1e-18},
    {"cos", -1.5L, 2L, 0.266127195313545757623L, 3.61777507394013737556L, 1e-18},
    {"tan", 0.5L, 0L, 0.546302489843790513255L, 0.0L, 1e-18},
    {"tan", -2L, -0.0L, 2.18503986326151899164L, 0.0L, 1e-18},
    {"tan", 0.5L, 0.25L, 0.504500702698563984417L, 0.31242069250258880862L, 1e-18},
    {"tan", -1.5L, 2L, -0.00536206092200305686975L, 1.03692028210018509169L, 1e-18},
    {"sec", 0.5L, 0L, 1.13949392732454912231L, 0.0L, 1e-18},
    {"sec", -2L, -0.0L, -2.40299796172238098975L, 0.0L, 1e-18},
    {"sec", 0.5L, 0.25L, 1.08535860475161400789L, 0.145220628661435640859L, 1e-18},
    {"sec", -1.5L, 2L, 0.020223783344281951795L, -0.274925301029484397805L, 1e-18},
    {"csc", 0.5L, 0L, 2.08582964293348818577L, 0.0L, 1e-18},
    {"csc", -2L, -0.0L, -1.09975017029461646676L, 0.0L, 1e-18},
    {"csc", 0.5L, 0.25L, 1.68386126821572320806L, -0.754909701405044445049L, 1e-18},
    {"csc", -1.5L, 2L, -0.265230154638269933789L, -0.0181321586830941019081L, 1e-18},
    {"cot", 0.5L, 0L, 1.83048772171245191927L, 0.0L, 1e-18},
    {"cot", -2L, -0.0L, 0.45765755436028576375L, 0.0L, 1e-18},
    {"cot", 0.5L, 0.25L, 1.43272107538799386288L, -0.887237040784095771516L, 1e-18},
    {"cot", -1.5L, 2L, -0.00498688544603573843849L, -0.964368502842933068504L, 1e-18},
    {"asin", 0.5L, 0L, 0.523598775598298873077L, 0.0L, 1e-18},
    {"asin", -2L, -0.0L, -1.57079632679489661923L, 1.31695789692481670863L, 1e-18},
    {"asin", 0.5L, 0.25L, 0.501608853275500763214L, 0.28139605624529276925L, 1e-18},
    {"asin", -1.5L, 2L, -0.60651151819975475396L, 1.62249414887159384259L, 1e-18},
    {"acos", 0.5L, 0L, 1.04719755119659774615L, 0.0L, 1e-18},
    {"acos", -2L, -0.0L, 3.14159265358979323846L, -1.31695789692481670863L, 1e-18},
    {"acos", 0.5L, 0.25L, 1.06918747351939585602L, -0.28139605624529276925L, 1e-18},
    {"acos", -1.5L, 2L, 2.17730784499465137319L, -1.62249414887159384259L, 1e-18},
    {"atan", 0.5L, 0L, 0.463647609000806116214L, 0.0L, 1e-18},
    {"atan", -2L, -0.0L, -1.10714871779409050302L, 0.0L, 1e-18},
    {"atan", 0.5L, 0.25L, 0.484254490329966218775L, 0.200586618131234322782L, 1e-18},
    {"atan", -1.5L, 2L, -1.31122326967163514335L, 0.310428283077195755334L, 1e-18},
    {"asec", 0.5L, 0L, 0.0L, 1.31695789692481670863L, 1e-18},
    {"asec", -2L, -0.0L, 2.09439510239319549231L, 0.0L, 1e-18},
    {"asec", 0.5L, 0.25L, 0.535238415394820591886L, 1.23216153517099586782L, 1e-18},
    {"asec", -1.5L, 2L, 1.80082132274595100427L, 0.323010295622284120487L, 1e-18},
    {"acsc", 0.5L, 0L, 1.57079632679489661923L, -1.31695789692481670863L, 1e-18},
    {"acsc", -2L, -0.0L, -0.523598775598298873077L, 0.0L, 1e-18},
    {"acsc", 0.5L, 0.25L, 1.03555791140007602734L, -1.23216153517099586782L, 1e-18},
    {"acsc", -1.5L, 2L, -0.230024995951054385035L, -0.323010295622284120487L, 1e-18},
    {"acot", 0.5L, 0L, 1.10714871779409050302L, 0.0L, 1e-18},
    {"acot", -2L, -0.0L, -0.463647609000806116214L, 0.0L, 1e-18},
    {"acot", 0.5L, 0.25L, 1.08654183646493040046L, -0.200586618131234322782L, 1e-18},
    {"acot", -1.5L, 2L, -0.259573057123261475886L, -0.310428283077195755334L, 1e-18},
    {"sinh", 0.5L, 0L, 0.521095305493747361622L, 0.0L, 1e-18},
    {"sinh", -2L, -0.0L, -3.62686040784701876767L, 0.0L, 1e-18},
    {"sinh", 0.5L, 0.25L, 0.504895714387995017403L, 0.27897912835026152248L, 1e-18},
    {"sinh", -1.5L, 2L, 0.886092909362531424951L, 2.13904000998067671658L, 1e-18},
    {"cosh", 0.5L, 0L, 1.12762596520638078523L, 0.0L, 1e-18},
    {"cosh", -2L, -0.0L, 3.76219569108363145956L, 0.0L, 1e-18},
    {"cosh", 0.5L, 0.25L, 1.0925708047319176819L, 0.128921041728098250765L, 1e-18},
    {"cosh", -1.5L, 2L, -0.978947819646557757064L, -1.93614832951050720627L, 1e-18},
    {"tanh", 0.5L, 0L, 0.462117157260009758502L, 0.0L, 1e-18},
    {"tanh", -2L, -0.0L, -0.964027580075816883946L, 0.0L, 1e-18},
    {"tanh", 0.5L, 0.25L, 0.485487281024135347525L, 0.198055449951349534189L, 1e-18},
    {"tanh", -1.5L, 2L, -1.06414439917653703501L, -0.0803910153101681729314L, 1e-18},
    {"sech", 0.5L, 0L, 0.886818883970073908659L, 0.0L, 1e-18},
    {"sech", -2L, -0.0L, 0.265802228834079692121L, 0.0L, 1e-18},
    {"sech", 0.5L, 0.25L, 0.902703693945397907237L, -0.106517124648775905717L, 1e-18},
    {"sech", -1.5L, 2L, -0.207976611189795929138L, 0.411333025367748524001L, 1e-18},
    {"csch", 0.5L, 0L, 1.91903475133494371949L, 0.0L, 1e-18},
    {"csch", -2L, -0.0L, -0.275720564771783207758L, 0.0L, 1e-18},
    {"csch", 0.5L, 0.25L, 1.51734688627713982036L, -0.838407020847243946483L, 1e-18},
    {"csch", -1.5L, 2L, 0.165295709505222433589L, -0.39902603031117875495L, 1e-18},
    {"coth", 0.5L, 0L, 2.16395341373865284877L, 0.0L, 1e-18},
    {"coth", -2L, -0.0L, -1.03731472072754809588L, 0.0L, 1e-18},
    {"coth", 0.5L, 0.25L, 1.76589721511706231287L, -0.720401092218227909137L, 1e-18},
    {"coth", -1.5L, 2L, -0.934389456435266054039L, 0.0705886505215592262117L, 1e-18},
    {"asinh", 0.5L, 0L, 0.481211825059603447498L, 0.0L, 1e-18},
    {"asinh", -2L, -0.0L, -1.44363547517881034249L, 0.0L, 1e-18},
    {"asinh", 0.5L, 0.25L, 0.492675683420770615747L, 0.224328452634667499849L, 1e-18},
    {"asinh", -1.5L, 2L, -1.60041005523461364637L, 0.887765146183905091458L, 1e-18},
    {"acosh", 0.5L, 0L, 0.0L, 1.04719755119659774615L, 1e-18},
    {"acosh", -2L, -0.0L, 1.31695789692481670863L, 3.14159265358979323846L, 1e-18},
    {"acosh", 0.5L, 0.25L, 0.28139605624529276925L, 1.06918747351939585602L, 1e-18},
    {"acosh", -1.5L, 2L, 1.62249414887159384259L, 2.17730784499465137319L, 1e-18},
    {"atanh", 0.5L, 0L, 0.549306144334054845698L, 0.0L, 1e-18},
    {"atanh", -2L, -0.0L, -0.549306144334054845698L, 1.57079632679489661923L, 1e-18},
    {"atanh", 0.5L, 0.25L, 0.500370000052531017442L, 0.314398143207716477247L, 1e-18},
    {"atanh", -1.5L, 2L, -0.220089680662022930904L, 1.24525796607265671823L, 1e-18},
    {"asech", 0.5L, 0L, 1.31695789692481670863L, 0.0L, 1e-18},
    {"asech", -2L, -0.0L, 0.0L, 2.09439510239319549231L, 1e-18},
    {"asech", 0.5L, 0.25L, 1.23216153517099586782L, -0.535238415394820591886L, 1e-18},
    {"asech", -1.5L, 2L, 0.323010295622284120487L, -1.80082132274595100427L, 1e-18},
    {"acsch", 0.5L, 0L, 1.44363547517881034249L, 0.0L, 1e-18},
    {"acsch", -2L, -0.0L, -0.481211825059603447498L, 0.0L, 1e-18},
    {"acsch", 0.5L, 0.25L, 1.32293316459471748411L, -0.409263415631522351798L, 1e-18},
    {"acsch", -1.5L, 2L, -0.249851192914317385893L, -0.315472055870010032992L, 1e-18},
    {"acoth", 0.5L, 0L, 0.549306144334054845698L, 1.57079632679489661923L, 1e-18},
    {"acoth", -2L, -0.0L, -0.549306144334054845698L, 0.0L, 1e-18},
    {"acoth", 0.5L, 0.25L, 0.500370000052531017442L, -1.25639818358718014198L, 1e-18},
    {"acoth", -1.5L, 2L, -0.220089680662022930904L, -0.325538360722239901001L, 1e-18},
    // Small and large arguments of the inverse functions that do not cancel.
    {"asin", 1e-12L, 0L, 1.0e-12L, 0.0L, 1e-18},
    {"asinh", 0L, 1e-12L, 0.0L, 1.0e-12L, 1e-18},
    {"acot", 1e12L, 0L, 1.0e-12L, 0.0L, 1e-18},
    {"acsc", 1e12L, 0L, 1.0e-12L, 0.0L, 1e-18},
    // Near the poles of cot, atanh and acoth nothing cancels.
    {"cot", 3.1415L, 0L, -10792.8899395046751454L, 0.0L, 1e-18},
    {"atanh", 0.999999L, 0L, 7.25432861926203505326L, 0.0L, 1e-18},
    {"acoth", 1.000001L, 0L, 7.25432911926203505332L, 0.0L, 1e-18},
    // Far left of the imaginary axis, where a single-root formula cancels to 0.
    {"asinh", -1e10L, -0.0L, -23.7189981105004021496L, 0.0L, 1e-18},
    {"acosh", -1e10L, -0.0L, 23.7189981105004021496L, 3.14159265358979323846L, 1e-18},
    {"asin", -1e10L, -0.0L, -1.57079632679489661923L, 23.7189981105004021496L, 1e-18},
    // Where the formulas as written subtract nearly equal numbers: near 0
    // (e^z - e^-z, ln(1 + z) - ln(1 - z), iz + sqrt(1 - z^2) near 1), beside
    // the poles of tan and tanh, near the zeros of acos, acosh, asec and asech
    // at 1, near the branch points of the reciprocal inverses, and for large
    // arguments of the trigonometric functions (the reduction by 2 pi). The
    // arguments are exact binary fractions, so that the references hold for
    // the very arguments the functions receive.
    {"sinh", 0x1p-40L, 0, 9.09494701772928237915e-13L, 0.0L, fewUlp},
    {"sinh", 0x1p-40L, 0x1p-41L, 9.09494701772928237915e-13L, 4.54747350886464118958e-13L, fewUlp},
    {"tanh", 0x1p-40L, 0, 9.09494701772928237915e-13L, 0.0L, fewUlp},
    {"tanh", 0x1p-30L, 0x1.921fb54442d18p0L, 1.07374182399999535878e+9L, 70.5960815142459722813L, fewUlp},
    {"csch", 0x1p-40L, 0, 1.099511627776e+12L, 0.0L, fewUlp},
    {"coth", 0x1p-40L, -0x1p-41L, 8.796093022208e+11L, 4.398046511104e+11L, fewUlp},
    {"cosh", 0x1p-40L, 0x1.921fb54442d18p0L, 6.12323399573676588613e-17L, 9.09494701772928237915e-13L, fewUlp},
    {"sech", -0x1p-40L, 0x1.921fb54442d18p0L, 7.40253564343441803461e+7L, 1.09951162279219329742e+12L, fewUlp},
    {"tan", 0x1.921fb54p0L, 0, 1.00796942998260856462e+9L, 0.0L, fewUlp},
    {"tan", 0x1.921fb54p0L, 0x1p-30L, 5.35800100900484095895e+8L, 5.02979496763353337419e+8L, fewUlp},
    {"sin", 10000, 0, -0.305614388888252141361L, 0.0L, fewUlp},
    {"cos", 10000, 0, -0.95215536825901485124L, 0.0L, fewUlp},
    {"sin", 100000000, 0, 0.931639027109726008028L, 0.0L, fewUlp},
    {"exp", 0, 10000, -0.95215536825901485124L, -0.305614388888252141361L, fewUlp},
    {"ln", 1 - 0x1p-30L, 0x1p-31L, -9.31322574940739167438e-10L, 4.65661287741420127177e-10L, fewUlp},
    {"asin", 0x1p-40L, 0x1p-41L, 9.09494701772928237915e-13L, 4.54747350886464118958e-13L, fewUlp},
    {"asin", 1 - 0x1p-40L, 0, 1.57079497809574427052L, 0.0L, fewUlp},
    {"asin", 1 - 0x1p-30L, 0x1p-35L, 1.57075316315526900247L, 6.74267293417667276619e-7L, fewUlp},
    {"acos", 1 - 0x1p-40L, 0, 1.34869915234871123674e-6L, 0.0L, fewUlp},
    {"acos", 1 + 0x1p-30L, -0x1p-32L, 5.3537614848336438929e-6L, 4.34891700426254930797e-5L, fewUlp},
    {"atan", 0, 0x1p-40L, 0.0L, 9.09494701772928237915e-13L, fewUlp},
    {"atan", 0x1p-40L, -0x1p-41L, 9.09494701772928237915e-13L, -4.54747350886464118958e-13L, fewUlp},
    {"asinh", 0x1p-41L, 0x1p-40L, 4.54747350886464118958e-13L, 9.09494701772928237915e-13L, fewUlp},
    {"asinh", 0x1p-35L, 1 - 0x1p-30L, 6.74267293417667276619e-7L, 1.57075316315526900247L, fewUlp},
    {"acosh", 1 + 0x1p-40L, 0, 1.34869915234850679762e-6L, 0.0L, fewUlp},
    {"acosh", 1 + 0x1p-35L, 0x1p-36L, 7.85129938990436447688e-6L, 1.85344036771000454587e-6L, fewUlp},
    {"atanh", 0x1p-40L, 0, 9.09494701772928237915e-13L, 0.0L, fewUlp},
    {"atanh", -0x1p-41L, 0x1p-40L, -4.54747350886464118958e-13L, 9.09494701772928237915e-13L, fewUlp},
    {"acoth", 0x1p20L, 0, 9.53674316406539120579e-7L, 0.0L, fewUlp},
    {"acoth", 3000, 4000, 0.000119999997503999995146L, -0.000160000000938666602851L, fewUlp},
    {"acsc", 0x1p40L, 0, 9.09494701772928237915e-13L, 0.0L, fewUlp},
    {"acsc", -6000, 8000, -5.99999998439999999431e-5L, -8.00000000586666659188e-5L, fewUlp},
    {"acsc", 1 + 0x1p-40L, 0, 1.57079497809574427113L, 0.0L, fewUlp},
    {"acsc", -1 - 0x1p-30L, 0x1p-35L, -1.57075316315528909229L, -6.7426729247557347682e-7L, fewUlp},
    {"acot", 6000, -8000, 6.00000003119999998483e-5L, 7.99999998826666646724e-5L, fewUlp},
    {"acot", 0x1p-35L, 1 + 0x1p-30L, 0.0156199167078581805161L, -10.7435372774187190748L, fewUlp},
    {"asec", 1 + 0x1p-40L, 0, 1.34869915234809791938e-6L, 0.0L, fewUlp},
    {"asec", -1 + 0x1p-30L, 0x1p-35L, 3.14159197932249919273L, 4.3163639641009977718e-5L, fewUlp},
    {"asech", 1 - 0x1p-40L, 0, 1.34869915234912011499e-6L, 0.0L, fewUlp},
    {"asech", -1 - 0x1p-30L, -0x1p-35L, 6.7426729247557347682e-7L, 3.14154948995018571153L, fewUlp},
    {"acsch", 0x1p-35L, 1 - 0x1p-30L, 4.3163639641009977718e-5L, -1.5707956525276025735L, fewUlp},
    {"acsch", 8000, 6000, 8.00000000586666659188e-5L, -5.99999998439999999431e-5L, fewUlp},
};

// One row is enough to pass; how well the rows cover a function is not judged. The expectation
// does not stop the loop, so one run names all functions without rows. If no function were found
// at all, this loop would check nothing and pass, but the next test would then fail at its first
// row.
TEST(ElementaryFunctions, EachHasReferenceValues) {
    for (const Function& f : elementaryFunctions()) {
        const auto named = [&](const Reference& r) { return r.name == f.name; };
        EXPECT_TRUE(std::ranges::any_of(references, named)) << f.name << " has no reference values";
    }
}

// Goes row by row, so a function is called once for each of its rows. A result outside its
// tolerance is reported and the loop goes on. Nothing is caught here: every row expects a finite
// value, and an exception raised by a function would end the test with the later rows unchecked.
TEST(ElementaryFunctions, MatchTheReferenceValues) {
    // Kept in a variable for the whole loop, because the search below returns an iterator into it.
    // Searching a temporary list would leave nothing valid to point at.
    const std::vector<Function> functions = elementaryFunctions();
    for (const auto& r : references) {
        SCOPED_TRACE(testing::Message() << r.name << "(" << r.re << "; " << r.im << ")");
        const auto f = std::ranges::find(functions, std::string_view(r.name), &Function::name);
        // This must be an assertion that leaves the test, since the next step calls through f and
        // the end iterator refers to no function.
        ASSERT_TRUE(f != functions.end()) << "not an elementary function of the catalogue";
        const Value v = f->compute(Value(r.re, r.im));
        // The distance is taken in the complex plane, both parts together, and in extended
        // precision. Near the expected value the subtractions are exact, so measuring the error
        // adds next to none. The sign of a zero result does not show in it.
        const Extended error = std::abs(std::complex<Extended>(v.re - r.expectedRe, v.im - r.expectedIm));
        // The modulus of the whole result is the scale, so a small part may be relatively less
        // exact than a large one. For tan(-1.5 + 2i) the size is about 1.037, and the allowed
        // 1.04e-18 is about 1.9e-16 of the real part, -0.00536. It also gives a part expected to
        // be 0 some room: the imaginary part of asin(0.5) may reach about 5.2e-19.
        const Extended size = std::abs(std::complex<Extended>(r.expectedRe, r.expectedIm));
        // A NaN in the result fails as well, because a comparison with NaN is false.
        EXPECT_LE(error, r.tolerance * size) << "got " << v.re << " " << v.im;
    }
}

}  // namespace
}  // namespace kalko
