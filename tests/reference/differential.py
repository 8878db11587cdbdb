#!/usr/bin/env python3
"""Differential check of the batch mode: random requests answered by the program and by
batch_reference.py, compared byte for byte.

Usage: differential.py [--program build/truvex] [--count 2000] [--seed 1] [--jobs 2]
                       [--only DATA[:TASK]] [--no-minimize] [--out DIR] [--no-reduce]

Every disagreement is stored under DIR (default: a fresh temporary folder) as
<n>.req, <n>.expected.tvr (the reference) and <n>.got.tvr (the program), with a reduced
request <n>.min.req beside it when reduction is on. The summary counts the requests per data
code and task code, and the disagreements among them.
"""

import argparse
import collections
import concurrent.futures
import os
import random
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import batch_reference as ref  # noqa: E402

NEG, AND, OR, IMP, EQV, NAND, NOR, XOR = (bytes([c]) for c in range(0xD1, 0xD9))
BINARY_OPS = [AND, OR, IMP, EQV, NAND, NOR, XOR]

# Name pools: plain letters, names with name digits, and names that contain shorter names.
NAME_POOLS = [
    [b"A", b"B", b"C", b"D", b"E", b"F", b"G", b"H"],
    [b"X", b"Y", b"Z", b"P", b"Q", b"W"],
    [b"A", b"AB", b"B", b"ABA", b"BA", b"A2B"],
    [b"X+*", b"X*", b"X+", b"X2", b"X", b"Y9"],
    [b"A", b"A2", b"A22", b"A2A", b"AA", b"Z"],
    [b"Q", b"QQ", b"Q+", b"QQ+", b"K7", b"KK"],
]
JUNK = [b" ", b"@", b"%", b"=", b"\xf2", b"\xc0", b"(", b")", b"0", b"1", b"2", b"*", b"+", b"()",
        NEG, AND, b"a", b"\xd9", b"\xd0", b"\t", b",", b"|"]


class Gen:
    def __init__(self, rng):
        self.r = rng

    def names(self, count):
        pool = self.r.choice(NAME_POOLS)
        return self.r.sample(pool, min(count, len(pool)))

    def formula(self, names, depth=None):
        r = self.r
        if depth is None:
            depth = r.randint(0, 4)
        if depth == 0 or r.random() < 0.2:
            if not names or r.random() < 0.12:
                atom = r.choice([b"0", b"1"])
            else:
                atom = r.choice(names)
            return self.wrap(atom)
        left = self.formula(names, depth - 1)
        if r.random() < 0.15:
            return self.wrap(NEG + b"(" + left + b")")
        right = self.formula(names, depth - 1)
        op = r.choice(BINARY_OPS)
        text = left + op + right
        # Chains of one operator and mixed ranks without parentheses test binding and grouping.
        if r.random() < 0.3:
            text += r.choice(BINARY_OPS) + self.formula(names, 0)
        if r.random() < 0.5:
            text = b"(" + text + b")"
        return self.wrap(text)

    def wrap(self, text):
        r = self.r
        x = r.random()
        if x < 0.15:
            return NEG + text
        if x < 0.2:
            return NEG + NEG + text
        if x < 0.23:
            return NEG * 3 + text
        if x < 0.26:
            return b"((" + text + b"))"
        return text

    def covering_formula(self, names, max_depth=4):
        """A formula that names every one of `names` (mostly)."""
        f = self.formula(names, self.r.randint(1, max_depth))
        missing = [n for n in names if n not in f]
        for n in missing:
            if self.r.random() < 0.85:
                f = b"(" + f + b")" + self.r.choice(BINARY_OPS) + self.wrap(n)
        return f

    def broken(self, text):
        r = self.r
        choice = r.random()
        if choice < 0.45 and text:
            i = r.randint(0, len(text))
            return text[:i] + r.choice(JUNK) + text[i:]
        if choice < 0.65 and len(text) > 1:
            i = r.randrange(len(text))
            return text[:i] + text[i + 1 :]
        if choice < 0.75:
            return text + r.choice(BINARY_OPS)
        if choice < 0.8:
            return r.choice(BINARY_OPS) + text
        if choice < 0.85:
            return b"(" + text
        if choice < 0.9:
            return b"(A)(B)"
        # 31 distinct names: one more than a formula may hold.
        return AND.join(bytes([65 + i // 26, 65 + i % 26]) for i in range(31))

    def maybe_lower(self, text):
        if self.r.random() < 0.1:
            return bytes(c + 32 if 65 <= c <= 90 and self.r.random() < 0.5 else c for c in text)
        return text

    def some_formula(self, max_vars=5, fail_rate=0.12):
        names = self.names(self.r.randint(0, max_vars))
        f = self.covering_formula(names) if names else self.formula([], self.r.randint(0, 3))
        if self.r.random() < fail_rate:
            f = self.broken(f)
        return self.maybe_lower(f)

    def minterm_function(self, count):
        """A random function of `count` variables written as a disjunction of full terms; such
        functions have many primes and cyclic cover tables."""
        names = sorted(self.names(count), key=lambda n: (len(n), n))
        terms = []
        density = self.r.choice([0.3, 0.5, 0.7])
        for row in range(2 ** len(names)):
            if self.r.random() < density:
                bits = format(row, "0%db" % len(names))
                terms.append(b"(" + AND.join(n if b == "1" else NEG + n
                                             for n, b in zip(names, bits)) + b")")
        return OR.join(terms) if terms else b"0"

    def equation(self, names, fail_rate=0.1):
        r = self.r
        sub = r.sample(names, r.randint(0, len(names))) if names else []
        left = self.formula(sub, r.randint(0, 3))
        right = self.formula(sub if r.random() < 0.7 else names, r.randint(0, 3))
        eq = left + b"=" + right
        if r.random() < fail_rate:
            x = r.random()
            if x < 0.2:
                eq = left + right
            elif x < 0.35:
                eq = b"=" + right
            elif x < 0.5:
                eq = left + b"="
            elif x < 0.6:
                eq = eq + b"=" + left
            else:
                eq = self.broken(left) + b"=" + right
        return self.maybe_lower(eq)

    def system(self, count):
        r = self.r
        names = self.names(r.randint(0, 5))
        lines = []
        for _ in range(count):
            lines.append(b"" if r.random() < 0.1 else self.equation(names))
        return lines

    def table(self):
        r = self.r
        n = r.randint(0, 5)
        pool = r.choice(NAME_POOLS + [[b"x", b"y", b"z", b"v", b"w", b"u"]])
        names = r.sample(pool, min(n, len(pool)))
        fname = r.choice([b"F", b"G", b"f", b"H+", b"Result"])
        header = b"".join(x + b"|" for x in names) + fname + b"|"
        kind = r.random()
        if kind < 0.15:
            values = b"0" * 2 ** len(names)
        elif kind < 0.3:
            values = b"1" * 2 ** len(names)
        else:
            values = bytes(r.choice(b"01") for _ in range(2 ** len(names)))
        return header, values


# Functions given as full terms for minimization have at most this many variables
# (--minterm-variables); with 6 the reference may need minutes for one function.
MINTERM_VARIABLES = 5

# (data code, task codes that answer, task codes that answer nothing)
PLAN = [
    ("1", [1, 2, 3, 9, 10], [0, 4, 5, 6, 7, 8, 11, -1]),
    ("2", [6, 7, 8], [1, 2, 4, 9]),
    ("N", [7, 8], [6, 1, 2]),
    ("-5", [8, 1, 2, 5], []),
    ("-1", [4, 5], [1, 2, 3, 8]),
    ("other", [], [1, 7]),
]


def c(text):
    return text.encode("cp1251")


NAMES_31 = ["%c%c" % (65 + i // 26, 65 + i % 26) for i in range(31)]

# Requests worth answering every run: the listed behaviours of the batch mode, and spots where
# a careless reading of the request or answer format goes wrong. Lines are joined by CR LF.
EDGE_CASES = [
    ["1", "AТB", "1"], ["1", "AУСA", "2"], ["1", "AТСA", "3"], ["1", "1", "1"],
    ["1", "1Ф0", "2"], ["1", "1Ф0", "3"], ["1", "(1Ф0)Х0", "1"], ["1", "", "1"], ["1", "", "2"],
    ["2", "A", "AУB", "7"], ["2", "AУB", "A", "7"], ["3", "A", "AФB", "B", "7"],
    ["-1", "X|Y|G|", "0110", "5"], ["-1", "X|Y|G|", "0110", "4"], ["-1", "A|F|", "11", "4"],
    ["-1", "A|F|", "00", "5"], ["-1", "A|F|", "01", "1"], ["-1", "x|y|g|", "0110", "5"],
    ["-1", "A|B|F", "0110", "5"], ["-1", "F|", "0", "4"], ["-1", "F|", "1", "5"],
    ["-1", "A|B|F|", "01", "5"], ["-1", "A|B|F|", "0x1?", "5"], ["-1", "A|B|F|", "011011", "4"],
    ["-1", "AB|A|F|", "0111", "4"], ["-1", "|F|", "01", "5"],
    ["-5", "A=B", "8"], ["-5", "A=A", "8"], ["-5", "1=1", "8"], ["-5", "1=0", "8"],
    ["-5", "", "8"], ["-5", "=A", "8"], ["-5", "A=", "8"], ["-5", "AB", "8"], ["-5", "A=B=C", "8"],
    ["2", "A=B", "1=0", "8"], ["2", "", "", "8"], ["2", "A=1", "B=B", "8"],
    ["3", "A=1", "", "B=B", "8"], ["3", "", "", "", "8"], ["3", "1=1", "", "0=0", "8"],
    ["2", "a=b", "AB=a", "8"], ["2", "A=(B", "B=A", "8"], ["2", "A=B", "C", "8"],
    ["2", "AТB=ССA", "AB=AТB", "8"],
    # A part that fails its check alone but whose composition passes.
    ["2", "A)Ф(B", "A", "6"], ["2", "A", "A)Ф(B", "7"], ["3", "A)Т(B", "A", "A", "7"],
    ["2", "", "A", "6"], ["2", "A", "", "7"], ["3", "", "", "A", "7"], ["3", "A", "B", "", "7"],
    ["4", "", "A", "", "AУA", "7"], ["3", "1", "0", "A", "7"], ["2", "1", "1", "6"],
    ["2", "0", "1", "7"], ["2", "1", "0", "7"],
    # Names inside names, name digits, lower case, double negations.
    ["1", "AТAB", "1"], ["1", "X+ТX2ТX*ТY", "1"], ["1", "A2BУAУB", "2"], ["1", "aтb", "1"],
    ["1", "aТb", "1"], ["1", "ССA", "1"], ["1", "СССA", "1"], ["1", "С(С(A))", "3"],
    ["1", "AФBФC", "1"], ["1", "AЦBЦC", "1"], ["1", "AУBТC", "1"], ["1", "AШBТC", "1"],
    ["1", "AХBФC", "1"], ["1", "((A))", "1"], ["1", "AТССB", "1"], ["1", "С1", "1"],
    # Deep nesting, a long name, ten variables.
    ["1", "(" * 3000 + "A" + ")" * 3000, "1"], ["1", "С" * 2001 + "(AУB)", "3"],
    ["1", "X" + "AB+*29" * 40 + "УX", "1"], ["1", "У".join("ABCDEFGHIJ"), "2"],
    ["2", "Т".join("ABCDEFGHIJ"), "С(" + "У".join("СA СB СC СD СE СF СG СH СI СJ".split()) + ")",
     "6"],
    # Formulas that fail.
    ["1", "(A)(B)", "1"], ["1", "()A", "1"], ["1", "(A", "1"], ["1", "A)", "1"], ["1", "ТA", "1"],
    ["1", "2A", "1"], ["1", "0A", "1"], ["1", "A0", "1"], ["1", "СТA", "1"], ["1", "AТТB", "1"],
    ["1", "AТ", "1"], ["1", "С", "1"], ["1", "%", "1"], ["1", "(AB)CD", "1"], ["1", "@", "1"],
    ["1", "AТ@", "1"], ["1", "A B", "1"], ["1", "A=B", "1"], ["1", "(())", "1"],
    ["1", "Т".join(NAMES_31), "1"],
    # Thirty names are the most: a composition or a system with more fails.
    ["2", "1", "Т".join(NAMES_31[:30]), "7"], ["2", "Т".join(NAMES_31[:15]),
                                              "Т".join(NAMES_31[15:]), "6"],
    ["2", "Т".join(NAMES_31[:16]) + "=1", "Т".join(NAMES_31[15:]) + "ТZZ=0", "8"],
    ["2", "@", "@", "6"], ["-5", "@=@", "8"], ["-5", "A=@", "8"],
    # Unknown data codes are echoed alone; tasks that do not fit add nothing.
    ["0", "1"], ["-2", "1"], ["-3"], ["-100", "A", "1"],
    ["1", "A", "4"], ["1", "A", "6"], ["2", "A", "A", "1"], ["3", "A", "A", "A", "6"],
    ["-1", "A|F|", "01", "9"], ["1", "A", "-7"],
]

# Requests given as raw bytes: codes written unusually, odd line ends, early ends.
RAW_EDGE_CASES = [
    b"", b"1", b"1\r\n", b"1\r\nA\r\n", b"1\r\nA", b"5\r\nA\r\nB\r\n7\r\n",
    b" 1 \r\nA\r\n 1\t\r\n", b"+2\r\nA\r\nA\r\n006\r\n", b"01\r\nA\r\n1\r\n",
    b"1\nA\n1\n", b"1\rA\r1\r", b"1\r\nA\r\n1\r\nrest\r\nmore", b"1\r\nA\r\n1",
    b"x\r\nA\r\n1\r\n", b"1\r\nA\r\nx\r\n", b"1\r\nA\r\n\r\n",
    b"2147483648\r\n", b"-2147483648\r\n1\r\n", b"1\r\nA\r\n2147483647\r\n",
    b"1\r\n\r\n1\r\n", b"3\r\nA\r\n\r\nA\r\n7\r\n",
]


def edge_requests():
    out = []
    for case in EDGE_CASES:
        code = case[0]
        data_kind = code if code in ("1", "2", "-5", "-1") else ("N" if int(code) > 2 else "other")
        task = int(case[-1]) if len(case) > 1 and data_kind != "other" else 0
        body = b"\r\n".join(c(x) for x in case) + b"\r\n"
        out.append((data_kind, task, body))
    for body in RAW_EDGE_CASES:
        out.append(("raw", 0, body))
    return out


def make_request(gen, data_kind, task):
    r = gen.r
    code = data_kind
    if data_kind == "1":
        if task in (9, 10) and r.random() < 0.4:
            lines = [gen.minterm_function(r.randint(1, MINTERM_VARIABLES))]
        else:
            lines = [gen.some_formula(8 if task in (1, 2, 3) and r.random() < 0.2 else 6)]
        if r.random() < 0.03:
            lines = [b""]
    elif data_kind == "2":
        if task == 8:
            lines = gen.system(2)
        else:
            lines = [gen.some_formula(3, 0.08), gen.some_formula(3, 0.08)]
            if r.random() < 0.5:  # related formulas make positive verdicts likely
                names = gen.names(r.randint(1, 3))
                f = gen.covering_formula(names, 3)
                g = f if r.random() < 0.3 else NEG + NEG + b"(" + f + b")"
                if r.random() < 0.3:
                    g = b"(" + f + b")" + OR + gen.formula(names, 1)
                lines = [f, g] if r.random() < 0.5 else [g, f]
            if r.random() < 0.05:
                lines[r.randrange(2)] = b""
    elif data_kind == "N":
        count = r.randint(3, 6)
        code = str(count)
        if task == 8:
            lines = gen.system(count)
        else:
            names = gen.names(r.randint(1, 4))
            lines = [gen.covering_formula(names, 2) if r.random() < 0.8 else b""
                     for _ in range(count)]
            if r.random() < 0.1:
                lines[r.randrange(count)] = gen.broken(lines[0])
            if r.random() < 0.3:  # a conclusion that follows
                lines[-1] = b"(" + lines[0] + b")" + OR + gen.formula(names, 1)
    elif data_kind == "-5":
        lines = gen.system(1)
    elif data_kind == "-1":
        lines = list(gen.table())
    else:
        code = r.choice(["0", "-2", "-3", "-4", "-100"])
        lines = []
    return code, lines


def encode(code, lines, task, style):
    end = b"\n" if style == "lf" else b"\r\n"
    code_b = code.encode()
    task_b = str(task).encode()
    if style == "spaces":
        code_b = b" " + code_b
        task_b = task_b + b" \t"
    elif style == "sign" and not code_b.startswith(b"-"):
        code_b = b"+" + code_b
        task_b = b"0" + task_b
    body = end.join([code_b] + lines + [task_b])
    if style == "trailing":
        body += end + b"ignored line" + end
    elif style != "no-final-eol":
        body += end
    return body


OUTCOMES = [
    ("positive verdict", [c("Ці дві формули є рівносильними"), c("Друга формула є логічним"),
                          c("Остання формула є логічним")]),
    ("negative verdict", [c("не є рівносильними"), c("не є логічним")]),
    ("no solutions", [ref.NO_SOLUTIONS]),
    ("system holds", [ref.SYSTEM_HOLDS]),
    ("form does not exist", [c("не існує"), b"\r\n-1\r\n", b"\r\n-0\r\n"]),
]


def outcome(answer):
    """A rough class of an answer, to show what the random requests reached."""
    for name, marks in OUTCOMES:
        if any(m in answer for m in marks):
            return name
    body = answer.split(b"\r\n", 2)[2:] if answer.count(b"\r\n") >= 2 else []
    if not body or not body[0]:
        return "echo lines only"
    if body[0].count(b"\r\n") > 1 and b"|" not in body[0]:
        return "several lines (forms)"
    return "answer lines"


def run_program(program, path, home):
    # No display at all: with one (even QT_QPA_PLATFORM=offscreen) the program shows its
    # message boxes about malformed requests and waits for a click that never comes.
    env = {k: v for k, v in os.environ.items()
           if k not in ("QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY")}
    env["TRUVEX_HOME"] = home
    answer = ref.answer_path(path)
    if os.path.exists(answer):
        os.remove(answer)
    try:
        proc = subprocess.run([program, "/WEB", path], env=env, capture_output=True, timeout=120)
    except subprocess.TimeoutExpired as e:
        proc = subprocess.CompletedProcess(e.cmd, -1, b"", b"timed out after 120 s")
    if not os.path.exists(answer):
        return None, proc
    with open(answer, "rb") as f:
        return f.read(), proc


def disagrees(program, request, work, home):
    path = os.path.join(work, "probe.req")
    with open(path, "wb") as f:
        f.write(request)
    got, _ = run_program(program, path, home)
    return got != ref.answer_request(request)


def reduce_request(program, request, work, home):
    """Greedy reduction of the request's data lines, keeping the disagreement."""
    end = b"\r\n" if b"\r\n" in request else b"\n"
    lines = request.split(end)
    try:
        code = ref.parse_code(lines[0])
    except (ref.Malformed, IndexError):
        return request
    data_lines = {1: 1, -5: 1, 2: 2, -1: 2}.get(code, code if code > 2 else 0)
    data_lines = min(data_lines, len(lines) - 2)  # the codes themselves stay as they are
    changed = True
    while changed:
        changed = False
        for li in range(1, 1 + data_lines):
            chunk = max(1, len(lines[li]) // 2)
            while chunk >= 1:
                i = 0
                while i < len(lines[li]):
                    trial = lines[li][:i] + lines[li][i + chunk :]
                    candidate = end.join(lines[:li] + [trial] + lines[li + 1 :])
                    if disagrees(program, candidate, work, home):
                        lines[li] = trial
                        changed = True
                    else:
                        i += chunk
                chunk //= 2
    return end.join(lines)


def check_fixtures(folder):
    """Compares the reference with every <name>.req / <name>.tvr pair of a folder."""
    compared = failed = 0
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".req"):
            continue
        answer = os.path.join(folder, name[:-4] + ".tvr")
        if not os.path.exists(answer):
            continue
        with open(os.path.join(folder, name), "rb") as f, open(answer, "rb") as g:
            expected, golden = ref.answer_request(f.read()), g.read()
        compared += 1
        if expected != golden:
            failed += 1
            print(f"fixture {name}: golden {golden!r}, reference {expected!r}")
    print(f"fixtures: {compared} compared, {failed} differ")
    return failed


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--program", default="build-review/truvex")
    ap.add_argument("--count", type=int, default=2000)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=2)
    ap.add_argument("--only", default=None)
    ap.add_argument("--no-minimize", action="store_true")
    ap.add_argument("--no-reduce", action="store_true")
    ap.add_argument("--out", default=None)
    ap.add_argument("--minterm-variables", type=int, default=5)
    ap.add_argument("--reference-timeout", type=float, default=None,
                    help="run the reference in its own process and skip requests it cannot "
                         "answer within this many seconds")
    ap.add_argument("--fixtures", default=None,
                    help="also hold the reference against the golden request/answer pairs of "
                         "this folder (e.g. tests/data/batch)")
    args = ap.parse_args()
    fixture_failures = check_fixtures(args.fixtures) if args.fixtures else 0
    global MINTERM_VARIABLES
    MINTERM_VARIABLES = args.minterm_variables
    program = os.path.abspath(args.program)
    out = args.out or tempfile.mkdtemp(prefix="truvex-differential-")
    os.makedirs(out, exist_ok=True)
    home = tempfile.mkdtemp(prefix="truvex-home-")
    rng = random.Random(args.seed)
    gen = Gen(rng)

    plan = []
    for data_kind, answering, silent in PLAN:
        tasks = answering + silent
        if args.no_minimize:
            tasks = [t for t in tasks if not (data_kind == "1" and t in (9, 10))]
        if args.only:
            want = args.only.split(":")
            if data_kind != want[0] or (len(want) > 1 and str(want[1]) not in map(str, tasks)):
                continue
            if len(want) > 1:
                tasks = [int(want[1])]
        plan.append((data_kind, answering, tasks))
    requests = []
    if not args.only:
        for data_kind, task, body in edge_requests():
            requests.append((len(requests), "edge " + data_kind, "", task, "edge", body))
    for k in range(args.count):
        data_kind, answering, tasks = rng.choice(plan)
        # Tasks that answer something are drawn three times as often as those that do not.
        weighted = [t for t in tasks for _ in range(3 if t in answering else 1)]
        task = rng.choice(weighted)
        code, lines = make_request(gen, data_kind, task)
        style = rng.choices(["crlf", "lf", "no-final-eol", "trailing", "spaces", "sign"],
                            [80, 5, 5, 4, 3, 3])[0]
        requests.append((len(requests), data_kind, code, task, style,
                         encode(code, lines, task, style)))

    def one(item):
        k, data_kind, code, task, style, request = item
        folder = os.path.join(out, "run", str(k % 64))
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, f"r{k}.req")
        with open(path, "wb") as f:
            f.write(request)
        got, proc = run_program(program, path, home)
        if args.reference_timeout is None:
            expected = ref.answer_request(request)
        else:
            try:
                expected = subprocess.run(
                    [sys.executable, os.path.abspath(ref.__file__), path, "/dev/stdout"],
                    capture_output=True, timeout=args.reference_timeout, check=True).stdout
            except subprocess.TimeoutExpired:
                expected = None
        return item, expected, got, proc

    counts = collections.Counter()
    bad = collections.Counter()
    outcomes = collections.Counter()
    skipped = 0
    failures = []
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for item, expected, got, proc in pool.map(one, requests):
            k, data_kind, code, task, style, request = item
            key = (data_kind, task)
            if expected is None:
                skipped += 1
                continue
            counts[key] += 1
            outcomes[outcome(expected)] += 1
            if got != expected:
                bad[key] += 1
                failures.append((item, expected, got, proc))
    shutil.rmtree(os.path.join(out, "run"), ignore_errors=True)

    for n, (item, expected, got, proc) in enumerate(failures):
        k, data_kind, code, task, style, request = item
        base = os.path.join(out, f"{n:04d}_d{data_kind}_t{task}")
        with open(base + ".req", "wb") as f:
            f.write(request)
        with open(base + ".expected.tvr", "wb") as f:
            f.write(expected)
        with open(base + ".got.tvr", "wb") as f:
            f.write(got if got is not None else b"<no answer file>")
        with open(base + ".stderr", "wb") as f:
            f.write(proc.stderr + b"\nexit status %d\n" % proc.returncode)
        if not args.no_reduce and n < 40:
            work = tempfile.mkdtemp(prefix="truvex-reduce-")
            reduced = reduce_request(program, request, work, home)
            with open(base + ".min.req", "wb") as f:
                f.write(reduced)

    print(f"{'data':>6} {'task':>5} {'compared':>9} {'differ':>7}")
    for key in sorted(counts, key=lambda k: (str(k[0]), k[1])):
        print(f"{key[0]:>6} {key[1]:>5} {counts[key]:>9} {bad[key]:>7}")
    print("reference answers: " + ", ".join(f"{k} {v}" for k, v in sorted(outcomes.items())))
    if skipped:
        print(f"{skipped} requests skipped: the reference took too long")
    print(f"total {sum(counts.values())} compared, {sum(bad.values())} differ; details in {out}")
    return 1 if failures or fixture_failures else 0


if __name__ == "__main__":
    sys.exit(main())
