#!/usr/bin/env python3
"""Side by side: Truvex's minimizer (all minimal forms) and sympy's SOPform/POSform (one form)
on the same random functions, each row true with probability one half.

The functions are drawn exactly as in bench/minimize_bench.cpp: row r takes bit r % 64 of the
(r // 64)-th SplitMix64 number seeded with n * 1000003 + index.

  python3 bench/sympy_compare.py --bench build/bench/bench_minimize_bench --sizes 6,8
  python3 bench/sympy_compare.py --program build/truvex --sizes 8

With --program, Truvex's time is the whole process answering a batch request (the function
typed as the disjunction of its true rows, task 10 or 9), answer written, median of 3 runs.

Prints, per size and kind, the median time of each, their ratio, how many minimal forms
Truvex found, and on how many functions sympy's form has more literals than a minimal one.
"""

import argparse
import json
import statistics
import subprocess
import sys
import time

MASK = (1 << 64) - 1


def splitmix64(state):
    state = (state + 0x9E3779B97F4A7C15) & MASK
    z = state
    z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK
    z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK
    return state, z ^ (z >> 31)


def random_function(n, index):
    """The rows where the function of (n, index) is true."""
    state = n * 1000003 + index
    ones = []
    rows = 1 << n
    for first in range(0, rows, 64):
        state, word = splitmix64(state)
        for bit in range(min(64, rows - first)):
            if word >> bit & 1:
                ones.append(first + bit)
    return ones


def literal_count(expr):
    from sympy import Symbol, preorder_traversal
    return sum(1 for node in preorder_traversal(expr) if isinstance(node, Symbol))


def run_truvex(bench, sizes, count):
    pattern = "^BM_Minimize/(%s)/[01]/(%s)/" % (
        "|".join(str(n) for n in sizes), "|".join(str(k) for k in range(count)))
    output = subprocess.run(
        [bench, "--benchmark_filter=" + pattern, "--benchmark_format=json"],
        check=True, capture_output=True, text=True).stdout
    results = {}
    for entry in json.loads(output)["benchmarks"]:
        _, n, kind, index = entry["name"].split("/")[:4]
        results[(int(n), int(kind), int(index))] = {
            "ms": entry["real_time"] if entry["time_unit"] == "ms" else entry["real_time"] / 1e6,
            "forms": int(entry["forms"]),
            "literals": int(entry["literals"]),
        }
    return results


def function_text(n, ones):
    """The function as the disjunction of its true rows, in code page 1251."""
    names = [bytes([ord("A") + i]) for i in range(n)]
    terms = []
    for row in ones:
        literals = [(b"" if row >> (n - 1 - i) & 1 else b"\xD1") + names[i] for i in range(n)]
        terms.append(b"\xD2".join(literals))
    return b"\xD3".join(terms) if terms else b"A\xD2\xD1A"


def run_program(program, sizes, count):
    import os
    import tempfile
    results = {}
    folder = tempfile.mkdtemp()
    for n in sizes:
        for kind in (0, 1):
            for index in range(count):
                request = os.path.join(folder, "f%d_%d_%d.req" % (n, kind, index))
                with open(request, "wb") as file:
                    file.write(b"1\r\n" + function_text(n, random_function(n, index)) +
                               b"\r\n" + (b"10" if kind == 0 else b"9") + b"\r\n")
                times = []
                for _ in range(3):
                    start = time.perf_counter()
                    subprocess.run([program, "/WEB", request], check=True)
                    times.append((time.perf_counter() - start) * 1000.0)
                with open(request[:-4] + ".tvr", "rb") as file:
                    forms = file.read().split(b"\r\n")[2:]
                forms = [form for form in forms if form]
                literals = min(sum(form.count(bytes([ord("A") + i])) for i in range(n))
                               for form in forms)
                results[(n, kind, index)] = {
                    "ms": statistics.median(times), "forms": len(forms), "literals": literals}
    return results


def run_sympy(n, kind, index):
    from sympy import symbols
    from sympy.logic import POSform, SOPform
    variables = symbols(" ".join(chr(ord("A") + i) for i in range(n)))
    ones = random_function(n, index)
    start = time.perf_counter()
    expr = (SOPform if kind == 0 else POSform)(list(variables), ones)
    elapsed = (time.perf_counter() - start) * 1000.0
    return elapsed, literal_count(expr)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--bench", default="build/bench/bench_minimize_bench")
    parser.add_argument("--program", help="time this program's batch mode instead of --bench")
    parser.add_argument("--sizes", default="6,8", help="variable counts, e.g. 6,8 (10 is slow)")
    parser.add_argument("--count", type=int, default=31, help="functions per size and kind")
    args = parser.parse_args()
    sizes = [int(s) for s in args.sizes.split(",")]

    if args.program:
        truvex = run_program(args.program, sizes, args.count)
    else:
        truvex = run_truvex(args.bench, sizes, args.count)
    print("%3s %4s %12s %12s %9s %12s %14s" % (
        "n", "kind", "truvex ms", "sympy ms", "ratio", "forms med/max", "sympy >minimal"))
    for n in sizes:
        for kind in (0, 1):
            ours, theirs, forms, worse = [], [], [], 0
            for index in range(args.count):
                mine = truvex.get((n, kind, index))
                if mine is None:
                    sys.exit("benchmark BM_Minimize/%d/%d/%d is missing" % (n, kind, index))
                elapsed, literals = run_sympy(n, kind, index)
                ours.append(mine["ms"])
                theirs.append(elapsed)
                forms.append(mine["forms"])
                if literals > mine["literals"]:
                    worse += 1
                elif literals < mine["literals"]:
                    print("  sympy found fewer literals for n=%d kind=%d index=%d" % (n, kind, index))
            ours_median, theirs_median = statistics.median(ours), statistics.median(theirs)
            print("%3d %4s %12.3f %12.1f %8.0fx %7d/%-6d %8d of %d" % (
                n, "DNF" if kind == 0 else "CNF", ours_median, theirs_median,
                theirs_median / ours_median, statistics.median(forms), max(forms), worse,
                args.count))


if __name__ == "__main__":
    main()
