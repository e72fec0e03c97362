#pragma once
// The sample loops of the engine are plain loops that the compiler turns into
// vector code. On x86-64 a function marked QUENDRA_VECTOR_LOOPS is built
// three times, for AVX-512, for AVX2 and for any x86-64, and the loader picks
// the widest one the processor runs (function multiversioning, which needs
// the ELF loader's indirect functions): the same operations in the same
// order, so every result is the same in each. The bit clock's stepping is
// marked too, though it has no loop to vectorise: on those units each
// truncation of a phase is one rounding instruction instead of a dozen.
//
// A helper that such a function calls is marked QUENDRA_INLINE_INTO_CLONES,
// so that each version gets the helper's code built for its own unit rather
// than a call to the one built for any x86-64.

//
// GCC only: Clang 14 (the fuzz build's compiler) emitted AVX-512 code into
// the plain x86-64 version of a function that holds vector compares, which
// stops with an illegal instruction on a processor without AVX-512. Clang
// builds the plain loop once, for any x86-64.
#if defined(__x86_64__) && defined(__ELF__) && defined(__GNUC__) && !defined(__clang__)
#define QUENDRA_VECTOR_LOOPS __attribute__((target_clones("avx512f", "avx2", "default")))
#define QUENDRA_INLINE_INTO_CLONES [[gnu::always_inline]] inline
#else
#define QUENDRA_VECTOR_LOOPS
#define QUENDRA_INLINE_INTO_CLONES inline
#endif
