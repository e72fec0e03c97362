#!/usr/bin/env python3
"""NumPy peers of bench_engine: one engine run, the pulse train, the carrier
and the modulated signal, written the vectorised NumPy way, twice.

plain_run(p, scheme) is the plain formulation a NumPy user would write for
each of the eight schemes: n = 25 fp T + 1 samples (at most 3000), t = j *
SAMPLE_STEP, the bit of sample j = floor(j / (25 fp T / L)), A sin of the
phase with no reduction, CPFSK's phase as a running sum, DPSK's offsets from
a running exclusive-or, the QAM phase restarting on each symbol's first
sample. It gives the engine's signals to within 1e-6 of the amplitude at the
dialog's defaults (the engine reduces by 6.283185308, not 2 pi) and takes
one sine per sample per signal, two for QAM. bench_engine loads this file in
an embedded Python and times plain_run call by call beside the engine.

run(p, scheme) is the exact formulation, ASK, FSK, PSK and 4-QAM only, with
the engine's formulas array by array:
  - t accumulates SAMPLE_STEP (np.cumsum adds in order, as the engine does);
  - every sine is taken of the reduced phase theta - trunc(theta / P) * P;
  - the bit clock: s = sin of the reduced t * bitRate * cp; a sample opens a
    bit when s > 0 and the last non-zero s before it was negative; the train
    ends with the sample that opens the period after the last bit, at most
    3000 samples (the clock is computed over 3000 samples and then cut);
  - carrier A sin(t fp cp); ASK (sin(t cp fp) (m + 1) / 2) A; FSK
    sin(f t cp) A with f = (fp - df) - (m df) (-2); PSK sin(t cp fp + m shift) A;
    4-QAM Q sin + I cos of fp tau cp, tau restarting on each symbol.
So NumPy takes three sines per sample (clock, carrier, modulated) and four
for QAM, the sines of the formulas as written.

Check: with --check FILE (written by `bench_engine --write_signals=FILE`)
every sample of the engine's records is compared with the exact
formulation's; the largest difference must stay below 1e-9. Run as a script
it also prints the median time of single calls of both formulations at n =
3000. Run it with the Python that has numpy (on Debian, /usr/bin/python3
with python3-numpy).
"""
import argparse
import csv
import statistics
import time

import numpy as np

SAMPLE_STEP = 0.25132741232
PHASE_PERIOD = 6.283185308
INV_PHASE_PERIOD = 0.15915494307111402
MAX_SAMPLES = 3000
RAD_PER_DEG = 0.01745329237161969


def defaults(sim_time):
    return dict(sequence="10101010", fp=1500.0, sim_time=sim_time, amplitude=1.0,
                deviation=500.0, shift=180.0 * RAD_PER_DEG)


def reduced(theta):
    return theta - np.trunc(theta * INV_PHASE_PERIOD) * PHASE_PERIOD


def pulse_train(p, t, cp):
    """Bit of each sample, whether it opens its bit, and the sample count."""
    length = len(p["sequence"])
    bit_rate = 1.0 / (p["sim_time"] / length)
    s = np.sin(reduced(t * bit_rate * cp))
    signed = np.flatnonzero((s > 0.0) | (s < 0.0))
    # Index of the last signed sample before each sample (-1: none yet).
    last = np.full(len(t), -1)
    last[signed] = signed
    last = np.maximum.accumulate(np.concatenate(([-1], last[:-1])))
    before_negative = (last >= 0) & (s[np.maximum(last, 0)] < 0.0)
    opens = (s > 0.0) & before_negative
    bits = np.cumsum(opens)
    ends = np.flatnonzero(bits == length)
    count = ends[0] + 1 if len(ends) else len(t)
    return bits[:count], opens[:count], count


def run(p, scheme):
    t = np.cumsum(np.concatenate(([0.0], np.full(MAX_SAMPLES - 1, SAMPLE_STEP))))
    fp, amplitude = p["fp"], p["amplitude"]
    cp = 1.0 / fp
    bits, opens, count = pulse_train(p, t, cp)
    t = t[:count]
    values = np.frombuffer(p["sequence"].encode(), dtype=np.uint8) - ord("0")
    levels = values[np.minimum(bits, len(values) - 1)].astype(float)
    carrier = np.sin(reduced(t * fp * cp)) * amplitude
    if scheme == "ASK":
        modulated = (np.sin(reduced(t * cp * fp)) * ((levels - (-1.0)) * 0.5)) * amplitude
    elif scheme == "FSK":
        f = (fp - p["deviation"]) - (levels * p["deviation"]) * (-2.0)
        modulated = np.sin(reduced(f * (t * cp) + 0.0)) * amplitude
    elif scheme == "PSK":
        modulated = np.sin(reduced(t * cp * fp + levels * p["shift"])) * amplitude
    else:
        pairs = values[: len(values) // 2 * 2].reshape(-1, 2)
        inphase = np.where(pairs[:, 0] == 1, -1.0, 1.0)
        quadrature = np.where(pairs[:, 1] == 1, -1.0, 1.0)
        starts = np.concatenate(([0], np.flatnonzero(opens)))
        # Sample m of a symbol has tau = t[m]: both add the step m times to 0.
        phi = reduced(fp * t[np.arange(count) - starts[bits]] * cp)
        on = bits < len(inphase)
        k = np.minimum(bits, len(inphase) - 1)
        modulated = np.where(on, np.sin(phi) * quadrature[k] + np.cos(phi) * inphase[k], 0.0)
    return levels, carrier, modulated


QAM16_LEVELS = np.array([  # I, Q of the symbols 0000 .. 1111
    (-1 / 3, -1 / 3), (-1 / 3, -1), (-1, -1 / 3), (-1, -1), (-1 / 3, 1 / 3), (-1, 1 / 3), (-1 / 3, 1), (-1, 1),
    (1 / 3, -1 / 3), (1, -1 / 3), (1 / 3, -1), (1, -1), (1 / 3, 1 / 3), (1 / 3, 1), (1, 1 / 3), (1, 1)])


def plain_run(p, scheme):
    """Pulse levels, carrier and modulated signal, the plain NumPy way."""
    bits = np.frombuffer(p["sequence"].encode(), dtype=np.uint8) - ord("0")
    length, fp, amplitude = len(bits), p["fp"], p["amplitude"]
    n = min(int(25.0 * fp * p["sim_time"]) + 1, MAX_SAMPLES)
    j = np.arange(n, dtype=float)
    t = j * SAMPLE_STEP  # radians of carrier phase: fp * t in seconds * 2 pi
    per_bit = 25.0 * fp * p["sim_time"] / length
    bit = np.minimum((j / per_bit).astype(np.int64), length - 1)
    levels = bits[bit].astype(float)
    carrier = amplitude * np.sin(t)
    if scheme in ("ASK", "OOK"):
        modulated = carrier * np.where(levels == 1.0, 1.0, 0.5 if scheme == "ASK" else 0.0)
    elif scheme in ("FSK", "CPFSK"):
        ratio = 1.0 + p["deviation"] / fp * (2.0 * levels - 1.0)
        if scheme == "FSK":
            modulated = amplitude * np.sin(ratio * t)
        else:
            modulated = amplitude * np.sin(np.concatenate(([0.0], np.cumsum(ratio[1:] * SAMPLE_STEP))))
    elif scheme == "PSK":
        modulated = amplitude * np.sin(t + levels * p["shift"])
    elif scheme == "DPSK":
        differential = np.bitwise_xor.accumulate(bits)
        turns = np.concatenate(([0], np.cumsum(differential[1:] != differential[:-1])))
        modulated = amplitude * np.sin(t + turns[bit] * p["shift"])
    else:
        width = 2 if scheme == "QAM4" else 4
        symbols = bits[: length // width * width].reshape(-1, width) @ (1 << np.arange(width)[::-1])
        if width == 2:
            inphase, quadrature = 1.0 - 2.0 * (symbols >> 1), 1.0 - 2.0 * (symbols & 1)
        else:
            inphase, quadrature = QAM16_LEVELS[symbols, 0], QAM16_LEVELS[symbols, 1]
        k = np.minimum(bit, len(symbols) - 1)
        tau = (j - np.ceil(bit * per_bit)) * SAMPLE_STEP
        modulated = np.where(bit < len(symbols), inphase[k] * np.cos(tau) + quadrature[k] * np.sin(tau), 0.0)
    return levels, carrier, modulated


def check(path):
    records = {}
    with open(path, newline="") as f:
        for row in csv.DictReader(f):
            records.setdefault(row["record"], []).append(row)
    worst = 0.0
    for name, rows in records.items():
        scheme, points = name.split("/")
        p = defaults(0.02 if points == "751" else 0.1)
        ours = np.array([[float(r[c]) for c in ("modulating", "carrier", "modulated")] for r in rows])
        levels, carrier, modulated = run(p, "QAM" if scheme == "QAM4" else scheme)
        assert len(levels) == len(ours), f"{name}: {len(levels)} samples, the engine wrote {len(ours)}"
        difference = np.max(np.abs(np.column_stack((levels, carrier, modulated)) - ours))
        assert difference < 1e-9, f"{name}: differs by {difference}"
        worst = max(worst, difference)
    print(f"numpy agrees with the engine on {len(records)} records (largest difference {worst:.1e})")


def median_microseconds(call, calls=500):
    """Median time of one call, each timed on its own, as bench_engine times a run."""
    for _ in range(20):
        call()
    times = []
    for _ in range(calls):
        start = time.perf_counter_ns()
        call()
        times.append(time.perf_counter_ns() - start)
    return statistics.median(times) / 1e3


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--check", metavar="FILE", help="signals written by bench_engine --write_signals")
    args = parser.parse_args()
    if args.check:
        check(args.check)
    p = defaults(0.1)
    for scheme in ("ASK", "FSK", "PSK", "QAM"):
        assert len(run(p, scheme)[0]) == MAX_SAMPLES
        print(f"numpy engine run, {scheme}, 3000 samples: {median_microseconds(lambda: run(p, scheme)):.1f} us per run")
    for scheme in ("ASK", "OOK", "FSK", "CPFSK", "PSK", "DPSK", "QAM4", "QAM16"):
        assert len(plain_run(p, scheme)[0]) == MAX_SAMPLES
        print(f"numpy plain run, {scheme}, 3000 samples: {median_microseconds(lambda: plain_run(p, scheme)):.1f} us per run")


if __name__ == "__main__":
    main()
