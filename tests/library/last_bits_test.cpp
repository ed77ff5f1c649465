// ln, exp, powers, roots and logarithms of reals against their correctly
// rounded values (mpmath at 600 bits), at the points where rounded
// intermediate steps lose the last bits: arguments next to 1, the ends of
// the range, subnormals, whole powers beyond 64 bits, large |y ln x|.
#include <gtest/gtest.h>

#include <string>

#include "library/arithmetic.h"
#include "library/exponential.h"
#include "library/library_test_support.h"
#include "numbers/ulps.h"

namespace kalko {
namespace {

Extended logarithm(Extended x, Extended) { return ln(Value(x, 0)).re; }
Extended exponential(Extended x, Extended) { return exp(Value(x, 0)).re; }
Extended power(Extended x, Extended y) { return pow(Value(x, 0), Value(y, 0)).re; }
Extended squareRoot(Extended x, Extended) { return sqrt(Value(x, 0)).re; }
Extended cubeRoot(Extended x, Extended) { return cbrt(Value(x, 0)).re; }
Extended nthRoot(Extended n, Extended x) { return root(Value(n, 0), Value(x, 0)).re; }
Extended logarithmTo(Extended b, Extended x) { return logB(Value(b, 0), Value(x, 0)).re; }

// The two-word logarithm and exponential keep |y ln x| < 11357 to 2^-75 and
// round once, so every point is correctly rounded (0 ulps) unless its true
// value lies within 2^-9 ulp of a midpoint, or in the subnormal range, where
// the result is rounded twice (1 ulp).
TEST(LastBits, RealFunctionsRoundCorrectly) {
    const struct {
        Extended (*function)(Extended, Extended);
        Extended a, b, expected;
        int tolerance;  // ulps
    } cases[] = {
        {logarithm, 2, 0, 0xb.17217f7d1cf79acp-4L, 0},
        {logarithm, 0.5L, 0, -0xb.17217f7d1cf79acp-4L, 0},
        {logarithm, 10, 0, 0x9.35d8dddaaa8ac17p-2L, 0},
        {logarithm, 3, 0, 0x8.c9f53d5681854bbp-3L, 0},
        {logarithm, 1.5L, 0, 0xc.f991f65fcc25f96p-5L, 0},
        {logarithm, 0.7L, 0, -0xb.69e192709fa762ap-5L, 0},
        {logarithm, 0xc.p-4L, 0, -0x9.34b1089a6dc93c2p-5L, 0},
        {logarithm, 0xb.504f333f9de6484p-3L, 0, 0xb.17217f7d1cf79abp-5L, 0},
        {logarithm, 0x8p-16448L, 0, -0xb.21b38b6aa03736cp+10L, 0},
        {logarithm, 1e-4940L, 0, -0xb.1bb14d91792fee8p+10L, 0},
        {logarithm, 0xf.fffffffffffffffp+16380L, 0, 0xb.17217f7d1cf79acp+10L, 0},
        {logarithm, 0x8.0000001p-3L, 0, 0xf.fffffff00000001p-35L, 0},
        {logarithm, 0x8.0000000000001p-3L, 0, 0xf.fffffffffffffp-59L, 0},
        {logarithm, 0x8.000000000000001p-3L, 0, 0xf.fffffffffffffffp-67L, 0},
        {logarithm, 0xf.ffffffffffffp-4L, 0, -0x8.0000000000004p-55L, 0},
        {logarithm, 0xf.fffffffffffffffp-4L, 0, -0x8.0p-67L, 0},
        {exponential, 1, 0, 0xa.df85458a2bb4a9bp-2L, 0},
        {exponential, -1, 0, 0xb.c5ab1b16779be35p-5L, 0},
        {exponential, 1e-10L, 0, 0x8.000000036f9bfb4p-3L, 0},
        {exponential, -0x8p-70L, 0, 0x8.0p-3L, 0},
        {exponential, 0.5L, 0, 0xd.3094c70f034de4cp-3L, 0},
        {exponential, 100, 0, 0x9.a4a54d8b8dfa566p+141L, 0},
        {exponential, 710.25L, 0, 0xc.c3e91ba85712df2p+1021L, 0},
        {exponential, 11356.5L, 0, 0xf.a13dba329dd768dp+16380L, 0},
        {exponential, -11355, 0, 0x9.2cf78ab801959c5p-16385L, 0},
        {exponential, -11358, 0, 0xe.9e577ac2125cdap-16390L, 1},  // subnormal: rounded twice
        {exponential, -11358.6L, 0, 0x8.05d736d5d1c8b4p-16390L, 1},  // subnormal: rounded twice
        {power, 3, 41, 0xf.d150e7b3dafdc32p+61L, 1},  // a midpoint: either neighbour
        {power, -3, 41, -0xf.d150e7b3dafdc32p+61L, 1},  // a midpoint: either neighbour
        {power, 3, 100, 0xb.48ca794ce6ed0adp+155L, 0},
        {power, 3, 1000, 0xf.96e8089a9b4c5c1p+1581L, 0},
        {power, 6, 1000, 0xf.96e8089a9b4c5c1p+2581L, 0},
        {power, 9, 2000, 0xe.6b877ea0e1e6107p+6336L, 0},
        {power, 18, 1500, 0xe.ccbd43d48985bap+6251L, 0},
        {power, 36, 1000, 0xf.30825be82f973c7p+5166L, 0},
        {power, -6, 777, -0xb.7054cf008fc8b89p+2005L, 1},  // within 2^-9 ulp of a midpoint
        {power, 10, 30, 0xc.9f2c9cd04674edfp+96L, 0},
        {power, 12.34L, 4478, 0xf.9373b333c1740d1p+16230L, 0},
        {power, -1000, 1522, 0xf.2cf3d9180471d6ep+15164L, 0},
        {power, 1e6L, 12, 0x9.0e40fbeea1d3a4bp+236L, 0},
        {power, 2, 0.5L, 0xb.504f333f9de6484p-3L, 0},
        {power, 10, 0.3L, 0xf.f64c16addc57b2bp-3L, 0},
        {power, 7, -2.5L, 0xf.cc2096a1f042f5fp-11L, 0},
        {power, 1.0000001L, 1e9L, 0x9.a4a2249cedffbb6p+141L, 0},
        {power, 0.9999999L, -1e9L, 0x9.a4a8767932dd63p+141L, 0},
        {power, 1e4000L, 1.2L, 0x9.8bb4ee309f05e71p+15942L, 0},
        {power, 5e-324L, 0.0625L, 0xe.aeda3cb35a1ec5fp-71L, 0},
        {squareRoot, 2, 0, 0xb.504f333f9de6484p-3L, 0},
        {squareRoot, 0x8p-15006L, 0, 0xb.504f333f9de6484p-7505L, 0},
        {squareRoot, 1e-4000L, 0, 0x8.d6ab6b8952ebf81p-6647L, 0},
        {squareRoot, 0xf.fffffffffffffffp+16380L, 0, 0xf.fffffffffffffffp+8188L, 0},  // fsqrt rounds exactly
        {squareRoot, 0x8p-16448L, 0, 0xb.504f333f9de6484p-8226L, 0},
        {cubeRoot, 27, 0, 0xc.0p-2L, 0},
        {cubeRoot, 2, 0, 0xa.14517cc6b945711p-3L, 0},
        {cubeRoot, 1e-4000L, 0, 0xd.926178fa72f3efp-4433L, 0},
        {cubeRoot, 1e4900L, 0, 0xe.1543062e43cd582p+5422L, 0},
        {cubeRoot, 0xf.fffffffffffffffp+16380L, 0, 0xa.14517cc6b945711p+5458L, 0},
        {nthRoot, 5, 1e4900L, 0xb.3b5f46fcedc9c88p+3252L, 0},
        {nthRoot, 7, 0x8p-16003L, 0x9.c08a3b117c43215p-2289L, 0},
        {nthRoot, -3, 1e300L, 0xd.ff9772470297ebdp-336L, 0},
        {nthRoot, 10, 1024, 0x8.0p-2L, 0},
        {nthRoot, 6, 1e-4930L, 0xb.2d38a6a11d3c07bp-2733L, 0},
        {logarithmTo, 10, 1000, 0xc.0p-2L, 0},
        {logarithmTo, 2, 1024, 0xa.0p+0L, 0},
        {logarithmTo, 2, 8, 0xc.0p-2L, 0},
        {logarithmTo, 3, 12157665459056928801.0L, 0xa.0p+2L, 0},
        {logarithmTo, 10, 1e-300L, -0x9.6p+5L, 0},
        {logarithmTo, 2, 0x8p-16448L, -0x8.07ap+11L, 0},
        {logarithmTo, 10, 2, 0x9.a209a84fbcff799p-5L, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<double>(c.a)) + ", " + std::to_string(static_cast<double>(c.b)));
        const Extended result = c.function(c.a, c.b);
        EXPECT_LE(ulpsApart(result, c.expected), c.tolerance) << static_cast<double>(result);
    }
}

// Complex results keep their principal values, with exact zeros where the
// root lies on an axis.
TEST(LastBits, RootsOfNegativeRealsLieOnTheirPrincipalRays) {
    const Value imaginary = sqrt(Value(-0x8p-15006L, 0));
    EXPECT_EQ(imaginary.re, 0);
    EXPECT_EQ(imaginary.im, 0xb.504f333f9de6484p-7505L);
    // 3 (cos pi/3 + i sin pi/3), at the angle pi (1/3) rounded twice, which
    // moves the cosine by up to tan(pi/3) 2^-64 relative: 2 ulps of 1.5.
    const Value cube = cbrt(Value(-27, 0));
    EXPECT_LE(ulpsApart(cube.re, 1.5L), 2);
    EXPECT_LE(ulpsApart(cube.im, 0xa.646e17211cbfeb6p-2L), 1);
}

// Roots of positive reals skip the formula exp(ln x × 1/n) where no step of
// it can raise; the root must leave what the formula leaves: its marks, and
// the error and position, or the error position after success.
TEST(LastBits, RootsTakenDirectlyLeaveWhatTheFormulaLeaves) {
    const Extended degrees[] = {2, 3, -3, 7, 0.5L, 1e-4L};
    const Extended bases[] = {2, -2, 1e300L, 1e-4000L, -1e4000L, 0x8p-16448L, 1};
    for (const Extended degree : degrees) {
        for (const Extended base : bases) {
            SCOPED_TRACE(testing::Message() << "root(" << static_cast<double>(degree) << "; "
                                            << static_cast<double>(base) << ")");
            const Value n = literal(degree, 0, 2);
            const Value x = literal(base, 3, 5);
            Value r, formula;
            errorPosition = keptPosition;
            const auto raised = errorOf([&] { r = degree == 2 ? sqrt(x) : root(n, x); });
            const std::int32_t position = errorPosition;
            errorPosition = keptPosition;
            EXPECT_EQ(raised, errorOf([&] { formula = exp(mul(ln(x), inv(degree == 2 ? Value(2, 0) : n))); }));
            EXPECT_EQ(position, errorPosition);
            if (raised) continue;
            expectMarks(r, formula.start, formula.realEnd, formula.imagEnd, formula.end);
        }
    }
}

}  // namespace
}  // namespace kalko
