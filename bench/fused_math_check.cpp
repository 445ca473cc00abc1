// SPDX-License-Identifier: GPL-3.0-or-later
// Run by hand: portable::ExpFused and PowFused against the C library's exp
// and pow, bit for bit, on many varied arguments (default 10^8 each), on a
// processor where glibc takes its fused multiply-add code, and the emulated
// multiply-add they use (detail::Fma) against the processor's. Prints how
// many differ and the first few; Exp and Pow (without fused multiply-adds)
// are counted too, to show that the comparison sees the fused path at all.
//
//   fused_math_check [count]
#include "model/portable_math.h"
#include "model/portable_math_detail.h"

#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

using namespace duva;

namespace {

std::uint64_t Bits(double x) {
    return std::bit_cast<std::uint64_t>(x);
}

double FromBits(std::uint64_t i) {
    return std::bit_cast<double>(i);
}

struct Tally {
    const char* name;
    std::uint64_t fusedDiffers = 0;
    std::uint64_t plainDiffers = 0;
    std::uint64_t count = 0;

    void Add(double x, double y, double library, double fused, double plain) {
        ++count;
        // NaNs are alike whatever their payload.
        const bool fusedSame =
            Bits(fused) == Bits(library) || (std::isnan(fused) && std::isnan(library));
        const bool plainSame =
            Bits(plain) == Bits(library) || (std::isnan(plain) && std::isnan(library));
        if (!fusedSame && ++fusedDiffers <= 10)
            std::printf("  %s(%a, %a): library %a, fused %a\n", name, x, y, library, fused);
        plainDiffers += !plainSame;
    }

    void Print() const {
        std::printf("%-28s %12" PRIu64 " arguments: fused differs %" PRIu64
                    ", without fma differs %" PRIu64 "\n",
                    name, count, fusedDiffers, plainDiffers);
    }
};

// Arguments of exp: uniform over the whole finite range, over where the
// result is subnormal or huge, over the Boltzmann factors' range, tiny ones,
// and raw bit patterns (every exponent, NaN and infinities among them).
double ExpArgument(std::mt19937_64& random, std::uint64_t i) {
    switch (i % 6) {
    case 0:
        return std::uniform_real_distribution<double>(-746, 710)(random);
    case 1:
        return std::uniform_real_distribution<double>(-746, -700)(random);
    case 2:
        return std::uniform_real_distribution<double>(700, 709.8)(random);
    case 3:
        return std::uniform_real_distribution<double>(-200, 0)(random);
    case 4:
        return std::ldexp(std::uniform_real_distribution<double>(-1, 1)(random),
                          std::uniform_int_distribution<int>(-80, 0)(random));
    default:
        return FromBits(random());
    }
}

// Arguments of pow: the densities' T^1.5 and the mobilities' T^-a, x near 1,
// x over all magnitudes with small and large y, negative x with integer y,
// and raw bit patterns.
void PowArguments(std::mt19937_64& random, std::uint64_t i, double& x, double& y) {
    std::uniform_real_distribution<double> unit(0, 1);
    switch (i % 6) {
    case 0:
        x = 1 + 2000 * unit(random);
        y = 1.5;
        break;
    case 1:
        x = 0.01 + 5 * unit(random);
        y = -(0.5 + 3 * unit(random));
        break;
    case 2:
        x = 1 + std::ldexp(unit(random) - 0.5, -std::uniform_int_distribution<int>(1, 52)(random));
        y = std::ldexp(unit(random) - 0.5, std::uniform_int_distribution<int>(0, 60)(random));
        break;
    case 3:
        x = FromBits(random() & 0x7fffffffffffffffULL);
        y = std::ldexp(unit(random) - 0.5, std::uniform_int_distribution<int>(-70, 12)(random));
        break;
    case 4:
        x = -std::ldexp(unit(random) + 0.5, std::uniform_int_distribution<int>(-60, 60)(random));
        y = std::uniform_int_distribution<int>(-40, 40)(random);
        break;
    default:
        x = FromBits(random());
        y = FromBits(random());
        break;
    }
}

// Arguments of a*b + c: products and sums of all magnitudes, sums that
// cancel the product to its rounding error and a little more, products of
// half a unit of c (ties and near-ties), results at a power of two, and raw
// bit patterns.
void FmaArguments(std::mt19937_64& random, std::uint64_t i, double& a, double& b, double& c) {
    std::uniform_real_distribution<double> unit(1, 2);
    std::uniform_int_distribution<int> exponent(-300, 300);
    const double sign = random() & 1 ? -1 : 1;
    a = std::ldexp(unit(random), exponent(random)) * (random() & 2 ? -1 : 1);
    b = std::ldexp(unit(random), exponent(random));
    switch (i % 6) {
    case 0:
        c = sign * std::ldexp(unit(random), std::ilogb(a * b) + std::uniform_int_distribution<int>(
                                                                    -60, 60)(random));
        break;
    case 1:
        c = -(a * b) * (1 + std::ldexp(std::uniform_int_distribution<int>(-4, 4)(random), -52));
        break;
    case 2: {
        // a*b just above, at or below half a unit in the last place of c.
        c = sign * std::ldexp(unit(random), exponent(random));
        const std::uint64_t m =
            random() % 3 == 0 ? 0 : random() >> std::uniform_int_distribution<int>(12, 63)(random);
        a = FromBits(Bits(1.0) + m) * (random() & 1 ? -1 : 1);
        b = std::ldexp(1.0, std::ilogb(c) - 53);
        break;
    }
    case 3:
        c = sign *
            std::ldexp(1.0, std::ilogb(a * b) + std::uniform_int_distribution<int>(0, 54)(random));
        a = std::fabs(a) * -sign;
        break;
    case 4:
        a = std::ldexp(std::floor(unit(random) * 0x1p26), exponent(random));
        b = std::ldexp(std::floor(unit(random) * 0x1p26), exponent(random));
        c = sign *
            std::ldexp(1.0, std::ilogb(a * b) + std::uniform_int_distribution<int>(1, 60)(random));
        break;
    default:
        a = FromBits(random());
        b = FromBits(random());
        c = FromBits(random());
        break;
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::uint64_t count = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 100000000;
    std::mt19937_64 random(2026);

    Tally fma{"fma (emulated)"};
    for (std::uint64_t i = 0; i < count; ++i) {
        double a, b, c;
        FmaArguments(random, i, a, b, c);
        const double library = std::fma(a, b, c);
        const double emulated = portable::detail::Fma(a, b, c);
        const bool same =
            Bits(emulated) == Bits(library) || (std::isnan(emulated) && std::isnan(library));
        if (!same && ++fma.fusedDiffers <= 10)
            std::printf("  fma(%a, %a, %a): library %a, emulated %a\n", a, b, c, library, emulated);
        ++fma.count;
    }
    std::printf("%-28s %12" PRIu64 " arguments: emulated differs %" PRIu64 "\n", fma.name,
                fma.count, fma.fusedDiffers);

    Tally exp{"exp"};
    for (std::uint64_t i = 0; i < count; ++i) {
        const double x = ExpArgument(random, i);
        exp.Add(x, 0, std::exp(x), portable::ExpFused(x), portable::Exp(x));
    }
    exp.Print();

    Tally pow{"pow"};
    for (std::uint64_t i = 0; i < count; ++i) {
        double x, y;
        PowArguments(random, i, x, y);
        pow.Add(x, y, std::pow(x, y), portable::PowFused(x, y), portable::Pow(x, y));
    }
    pow.Print();
    return fma.fusedDiffers || exp.fusedDiffers || pow.fusedDiffers ? 1 : 0;
}
