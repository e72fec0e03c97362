#pragma once
// The program's pseudo-random numbers: the classic C run-time generator with
// its constants written out, so that every platform gives the same values.
// There is one generator per run; it starts from state 1 and is never seeded
// from the clock or any other changing source, so each run of the program
// yields the same succession of random bit sequences.

inline constexpr int PORTABLE_RAND_MAX = 0x7FFF;

// The next value, 0 to PORTABLE_RAND_MAX. Not thread-safe: the user
// interface thread is its only caller.
int PortableRand();

// Puts the generator back to its start state, as at program start. For tests,
// which need the run's succession from its beginning.
void ResetPortableRand();
