#pragma once
// Scheme codes: one family bit plus one variant bit.
//
//   family   MOD_AMPLITUDE 1, MOD_FREQUENCY 2, MOD_PHASE 4, MOD_QAM 8
//   variant  MOD_VARIANT1 16 (first radio button), MOD_VARIANT2 32 (second)
//
// Besides the eight scheme codes a record holds 0 before any modulation and a
// bare family bit while the parameter dialog is open for a family that the
// current code does not belong to.

#include <cstdint>
#include <initializer_list>

// glibc's clock-adjustment header defines MOD_FREQUENCY as a macro and is
// pulled in by <ctime>. Include it here once, then drop the macro, so that
// the scheme constant below keeps its name wherever it is used.
#if __has_include(<sys/timex.h>)
#include <sys/timex.h>
#endif
#ifdef MOD_FREQUENCY
#undef MOD_FREQUENCY
#endif

using ModScheme = std::int32_t;

inline constexpr ModScheme MOD_AMPLITUDE = 1;
inline constexpr ModScheme MOD_FREQUENCY = 2;
inline constexpr ModScheme MOD_PHASE = 4;
inline constexpr ModScheme MOD_QAM = 8;
inline constexpr ModScheme MOD_VARIANT1 = 16;
inline constexpr ModScheme MOD_VARIANT2 = 32;

inline constexpr ModScheme SCHEME_ASK = MOD_AMPLITUDE | MOD_VARIANT1;    // 17
inline constexpr ModScheme SCHEME_OOK = MOD_AMPLITUDE | MOD_VARIANT2;    // 33
inline constexpr ModScheme SCHEME_FSK = MOD_FREQUENCY | MOD_VARIANT1;    // 18
inline constexpr ModScheme SCHEME_CPFSK = MOD_FREQUENCY | MOD_VARIANT2;  // 34
inline constexpr ModScheme SCHEME_PSK = MOD_PHASE | MOD_VARIANT1;        // 20
inline constexpr ModScheme SCHEME_DPSK = MOD_PHASE | MOD_VARIANT2;       // 36
inline constexpr ModScheme SCHEME_QAM4 = MOD_QAM | MOD_VARIANT1;         // 24
inline constexpr ModScheme SCHEME_QAM16 = MOD_QAM | MOD_VARIANT2;        // 40

// The family bit of a code: bits 1, 2, 4, 8 are tested in this order and the
// first one set wins; 0 when none is set.
constexpr ModScheme FamilyOf(ModScheme code)
{
    for (ModScheme bit : {MOD_AMPLITUDE, MOD_FREQUENCY, MOD_PHASE, MOD_QAM}) {
        if (code & bit)
            return bit;
    }
    return 0;
}

// The code of a family's first (variant 1) or second (variant 2) scheme.
constexpr ModScheme SchemeOf(ModScheme family, bool secondVariant)
{
    return family + (secondVariant ? MOD_VARIANT2 : MOD_VARIANT1);
}
