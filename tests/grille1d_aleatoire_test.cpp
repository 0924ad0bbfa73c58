// Grids built from thousands of seeded random arguments, ordinary and
// extreme: each is either a consistent grid or the fatal report.
#include <foncnum/Grille1D.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "support/console.h"
#include "support/doubles.h"
#include "support/textes_attendus.h"

namespace {

// Counts above this are only predicted, never built, so that the test stays
// fast and within memory: a grid of 2^31 - 1 points is 16 GiB.
constexpr double kPlusGrandNombreConstruit = 1 << 20;

// Fatal cases each cost a child process; this many are run per suite (a
// new process is slower to start on Windows than a fork).
#ifdef _WIN32
constexpr int kCasFatalsVerifies = 40;
#else
constexpr int kCasFatalsVerifies = 300;
#endif

class Tirage {
  public:
    explicit Tirage(std::uint64_t graine) : alea(graine) {}

    double reel() {
        const double particuliers[] = {
            0.0,
            -0.0,
            1.0,
            -1.0,
            std::numeric_limits<double>::denorm_min(),
            -std::numeric_limits<double>::denorm_min(),
            DBL_MIN,
            DBL_MAX,
            -DBL_MAX,
            1e300,
            -1e300,
            std::numeric_limits<double>::infinity(),
            -std::numeric_limits<double>::infinity(),
            std::numeric_limits<double>::quiet_NaN(),
            INT_MAX,
            INT_MAX - 1.0,
            INT_MAX + 1.0,
            INT_MAX - 0.5,
            INT_MIN,
            INT_MIN - 1.0,
            1 << 20,
        };
        switch (entier(0, 3)) {
            case 0:
                return particuliers[entier(0, std::size(particuliers) - 1)];
            case 1: {
                std::uint64_t bits = alea();
                double v;
                std::memcpy(&v, &bits, sizeof v);
                return v;
            }
            default:
                return std::uniform_real_distribution<double>(-10, 10)(alea);
        }
    }

    // A step that often fits the interval, and sometimes does not.
    double pas(double a, double b) {
        switch (entier(0, 3)) {
            case 0:
                return reel();
            case 1:
                return (b - a) / static_cast<double>(entier(1, 5000));
            case 2:
                return (a - b) / static_cast<double>(entier(1, 3));
            default:
                return (b - a) /
                       std::uniform_real_distribution<double>(0.5, 2.5e9)(alea);
        }
    }

    int nombre() {
        const int particuliers[] = {0, 1, 2, -1, INT_MIN, INT_MAX, INT_MIN + 1};
        if (entier(0, 2) == 0) {
            return particuliers[entier(0, std::size(particuliers) - 1)];
        }
        return static_cast<int>(entier(0, 4000)) - 1000;
    }

    std::size_t entier(std::size_t min, std::size_t max) {
        return std::uniform_int_distribution<std::size_t>(min, max)(alea);
    }

  private:
    std::mt19937_64 alea;
};

// Point i as the grid defines it, from its own index.
double point(int i, double a, double h) {
    return i == 0 ? a : static_cast<double>(i) * h + a;
}

// Past B in the direction of the step.
bool auDela(double p, double b, double h) { return h > 0 ? p > b : p < b; }

// What a grid by step must be, from the rule, not from the constructor's
// method: points 0 .. n - 2 are not past B; point n - 1 is not past B or
// within the tolerance of it; point n is past B and not within it.
void verifierParPas(const Grille1D& g, double a, double b, double h) {
    const int n = g.getNbPoints();
    const double tolerance =
        DBL_EPSILON * std::fmax(std::fabs(a), std::fabs(b));
    const auto proche = [&](double p) { return std::fabs(p - b) < tolerance; };
    if (n >= 2) {
        ASSERT_FALSE(auDela(point(n - 2, a, h), b, h)) << "n = " << n;
    }
    if (n >= 1) {
        const double dernier = point(n - 1, a, h);
        ASSERT_TRUE(!auDela(dernier, b, h) || proche(dernier)) << "n = " << n;
    }
    const double suivant = point(n, a, h);
    ASSERT_TRUE(auDela(suivant, b, h) && !proche(suivant)) << "n = " << n;
}

// A consistent grid of n points: the count, the bounds as given, point 0 is
// A and point i is i*h + A.
void verifier(const Grille1D& g, double a, double b, double h, int n) {
    ASSERT_EQ(g.getNbPoints(), n);
    const std::vector<double> points = g.getPoints();
    ASSERT_EQ(points.size(), static_cast<std::size_t>(n));
    EXPECT_TRUE(memeDouble(g.getA(), a));
    EXPECT_TRUE(memeDouble(g.detB(), b));
    for (int i = 0; i < n; ++i) {
        ASSERT_TRUE(
            memeDouble(points[static_cast<std::size_t>(i)], point(i, a, h)))
            << "point " << i;
    }
}

struct Argument {
    double a, b, h;
    int n;
};

// Runs an evenly spread sample of the fatal cases, each in a child process.
template <typename Construire>
void verifierFatals(const std::vector<Argument>& fatals,
                    Construire construire) {
    ASSERT_GE(fatals.size(), static_cast<std::size_t>(kCasFatalsVerifies));
    for (int i = 0; i < kCasFatalsVerifies; ++i) {
        const Argument& c = fatals[fatals.size() * i / kCasFatalsVerifies];
        EXPECT_EXIT(
            {
                garderSeulement(Flux::sortie);
                construire(c);
            },
            testing::ExitedWithCode(1), testing::Eq(kPointsInvalides))
            << std::hexfloat << "A=" << c.a << " B=" << c.b << " h=" << c.h
            << " n=" << c.n;
    }
}

// Fatal exactly when (B - A) / h is not finite, is below -1, or gives more
// than 2^31 - 1 points. Between 2^20 and 2^31 + 1 the count is neither
// built (too much memory) nor certain to be fatal: those are left out.
TEST(Grille1DAleatoireDeathTest, ParPas) {
    Tirage tirage(1);
    std::vector<Argument> fatals;
    int construites = 0;
    for (int essai = 0; essai < 20000; ++essai) {
        const double a = tirage.reel();
        const double b = tirage.reel();
        const double h = tirage.pas(a, b);
        const double q = (b - a) / h;
        SCOPED_TRACE(testing::Message()
                     << std::hexfloat << "A=" << a << " B=" << b << " h=" << h);
        // A step lost in rounding (A + h == A) keeps points on A without
        // end: whether that is fatal depends on B; such grids are in the
        // table tests.
        const bool pasPerdu = std::isfinite(q) && h + a == a;
        if (!std::isfinite(q) || q < -1 || q > INT_MAX + 1.0) {
            fatals.push_back({a, b, h, 0});
        } else if (q <= kPlusGrandNombreConstruit && !pasPerdu) {
            const Grille1D g(a, b, h);
            verifier(g, a, b, h, g.getNbPoints());
            verifierParPas(g, a, b, h);
            if (HasFatalFailure()) return;
            ++construites;
        }
    }
    EXPECT_GT(construites, 5000);
    verifierFatals(fatals, [](const Argument& c) { Grille1D(c.a, c.b, c.h); });
}

TEST(Grille1DAleatoireDeathTest, ParNombre) {
    Tirage tirage(2);
    std::vector<Argument> fatals;
    for (int essai = 0; essai < 20000; ++essai) {
        const double a = tirage.reel();
        const double b = tirage.reel();
        const int n = tirage.nombre();
        SCOPED_TRACE(testing::Message()
                     << std::hexfloat << "A=" << a << " B=" << b << " n=" << n);
        if (n < 0) {
            fatals.push_back({a, b, 0, n});
        } else if (n <= kPlusGrandNombreConstruit) {
            const double h = (b - a) / static_cast<double>(n - 1);
            verifier(Grille1D(a, b, n), a, b, h, n);
            if (HasFatalFailure()) return;
        }
    }
    verifierFatals(fatals, [](const Argument& c) { Grille1D(c.a, c.b, c.n); });
}

}  // namespace
