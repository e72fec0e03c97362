#!/usr/bin/env python3
"""Side-by-side figure for bench_brevant's BM_DoSpettro: the same 201
harmonics of the same samples with numpy.fft.rfft, in microseconds per call
(the median of five batches).

The signal is one period of N = points - 1 samples; amplitude |X0| for k = 0
and 2|Xk| above, phase atan2(Im, Re), X = rfft / N. The harmonics asked for
stay below N/2 here, so no alias folding is needed.

Run it with the Python that has numpy (on Debian, /usr/bin/python3 with
python3-numpy).
"""
import statistics
import timeit

import numpy as np

SAMPLE_STEP = 0.25132741232
HARMONICS = 201


def samples(points):
    j = np.arange(points, dtype=float)
    return np.sin(j * SAMPLE_STEP) + 0.3 * j / points


def spectrum(y, period):
    x = np.fft.rfft(y[:period])[:HARMONICS] / period
    amplitude = 2.0 * np.abs(x)
    amplitude[0] = abs(x[0])
    return amplitude, np.angle(x)


def check(y, period, amplitude, phase):
    j = np.arange(period)
    for k in (0, 1, 25, 200):
        direct = np.sum(y[:period] * np.exp(-2j * np.pi * ((k * j) % period) / period)) / period
        direct *= 1.0 if k == 0 else 2.0
        assert abs(amplitude[k] * np.exp(1j * phase[k]) - direct) < 1e-10, k


def main():
    for points in (751, 3000):
        period = points - 1
        y = samples(points)
        check(y, period, *spectrum(y, period))
        timer = timeit.Timer(lambda: spectrum(y, period))
        loops, _ = timer.autorange()
        # The median of five batches, as bench/compare takes Google
        # Benchmark's median of five repetitions.
        typical = statistics.median(timer.repeat(repeat=5, number=loops)) / loops
        print(f"numpy rfft + amplitude + phase, {points} samples (N = {period}): {typical * 1e6:.1f} us per call")


if __name__ == "__main__":
    main()
