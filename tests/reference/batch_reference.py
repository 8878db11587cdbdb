#!/usr/bin/env python3
"""A slow, literal reference of the batch mode, written independently of the C++ engine.

It reads a request file and writes the answer file "<request without extension>.tvr", or, as a
library, turns request bytes into answer bytes (`answer_request`). Everything works on code
page 1251 bytes, exactly as the program does:

- evaluation rewrites the formula text (double negations, substitution of values, innermost
  groups, then rank by rank, leftmost operator first);
- minimization is Quine-McCluskey with merging passes, essential primes and Petrick's product
  expanded in full, with the orders and tie-breaks of the program;
- the equation solver enumerates every assignment for the line with the most variables and
  filters the survivors by the other lines.

Where the request format leaves things open, this file follows the batch mode's public header
(engine/batch.h): codes are whole numbers after dropping spaces and tabs, a request that ends
early stops with the lines echoed so far, an unknown data code is echoed alone.

Usage: batch_reference.py REQUEST [ANSWER]
"""

import os
import sys

# Operator bytes in rank order.
NEG, AND, OR, IMP, EQV, NAND, NOR, XOR = (bytes([c]) for c in range(0xD1, 0xD9))
OPERATORS = [NEG, AND, OR, IMP, EQV, NAND, NOR, XOR]
BINARY = set(range(0xD2, 0xD9))
LETTERS = set(range(ord("A"), ord("Z") + 1))
NAME_CHARS = LETTERS | set(b"*+23456789")
PLACEHOLDER = ord("@")
MAX_NAMES = 30

TRUTH = {  # (a, b) -> value for each binary operator byte
    0xD2: lambda a, b: a & b,
    0xD3: lambda a, b: a | b,
    0xD4: lambda a, b: (1 - a) | b,
    0xD5: lambda a, b: 1 if a == b else 0,
    0xD6: lambda a, b: 1 - (a & b),
    0xD7: lambda a, b: 1 - (a | b),
    0xD8: lambda a, b: a ^ b,
}


def cp1251(text):
    return text.encode("cp1251")


def upper_latin(text):
    return bytes(c - 32 if ord("a") <= c <= ord("z") else c for c in text)


# ---------------------------------------------------------------- variables and checks


def extract_variables(text):
    """(success, sorted names). Fails when a 31st distinct name is met."""
    names = []
    i = 0
    while i < len(text):
        if text[i] not in LETTERS:
            i += 1
            continue
        j = i
        while j < len(text) and text[j] in NAME_CHARS:
            j += 1
        run = text[i:j]
        if run not in names:
            if len(names) == MAX_NAMES:
                return False, names
            names.append(run)
        i = j
    # Stable insertion sort by length, then byte order.
    ordered = []
    for name in names:
        k = len(ordered)
        while k > 0 and (len(ordered[k - 1]), ordered[k - 1]) > (len(name), name):
            k -= 1
        ordered.insert(k, name)
    return True, ordered


def check_parentheses(text):
    work = bytearray(text)
    while True:
        # Positions counted from 1; 0 means none.
        a = len(work) - work[::-1].index(b"(") if b"(" in work else 0
        b = work.index(b")") + 1 if b")" in work else 0
        if a == 0 and b == 0:
            return True
        c = 0
        if a != 0:
            k = work.find(b")", a - 1)
            c = k - (a - 1) + 1 if k >= 0 else 0
        if a == 0 or c == 0 or c == 2:
            return False
        del work[a - 1 + c - 1]
        del work[a - 1]


def check_syntax(text, names):
    if PLACEHOLDER in text:
        # "@" is not part of the notation; unguarded it would pass as a name placeholder and
        # the evaluation of the formula could never end.
        return False
    s = text
    for name in reversed(names):
        while name in s:
            s = s.replace(name, b"@", 1)
    if not s:
        return False
    if s[0] in BINARY or s[0] in b"*+23456789":
        return False
    for i in range(1, len(s)):
        x, y = s[i - 1], s[i]
        if x == ord("(") or x in BINARY:
            ok = y in (PLACEHOLDER, ord("0"), ord("1"), 0xD1, ord("("))
        elif x == ord(")"):
            ok = y in BINARY or y == ord(")")
        elif x in (ord("0"), ord("1"), PLACEHOLDER):
            ok = y in BINARY or y == ord(")")
        elif x == 0xD1:
            ok = y in (0xD1, PLACEHOLDER, ord("0"), ord("1"), ord("("))
        else:
            ok = False
        if not ok:
            return False
    return s[-1] in (PLACEHOLDER, ord("0"), ord("1"), ord(")"))


def check_formula(text):
    """(passed, names) for text already in upper case."""
    ok, names = extract_variables(upper_latin(text))
    if not ok:
        return False, names
    if not check_parentheses(text):
        return False, names
    if not check_syntax(upper_latin(text), names):
        return False, names
    return True, names


# ---------------------------------------------------------------- evaluation


def row_assignment(row, count):
    bits = format(row & 0xFFFFFFFF, "032b")
    return bits[32 - count :] if count else ""


def reduce_flat(text):
    text = bytearray(text)
    for rank, op in enumerate(OPERATORS):
        while op in text:
            i = text.index(op)
            if rank == 0:
                value = b"0" if text[i + 1 : i + 2] == b"1" else b"1"
                text[i : i + 2] = value
            else:
                a = 0 if text[i - 1] == ord("0") else 1
                b = 0 if text[i + 1] == ord("0") else 1
                text[i - 1 : i + 2] = b"1" if TRUTH[op[0]](a, b) else b"0"
    assert len(text) == 1 and text in (b"0", b"1"), text
    return bytes(text)


def evaluate(text, names, assignment):
    """The value byte string b"0"/b"1" of a checked formula."""
    work = bytearray(text)
    # 1. Double negations, from the first negation on.
    if NEG in work:
        i = work.index(NEG)
        while i < len(work) - 1:
            if work[i] == 0xD1 and work[i + 1] == 0xD1:
                del work[i : i + 2]
            else:
                i += 1
    # 2. Substitution, longest names first.
    work = bytes(work)
    for k in range(len(names), 0, -1):
        while names[k - 1] in work:
            work = work.replace(names[k - 1], assignment[k - 1].encode(), 1)
    # 3. Innermost groups.
    while b"(" in work:
        a = work.rindex(b"(")
        b = work.index(b")", a)
        work = work[:a] + reduce_flat(work[a + 1 : b]) + work[b + 1 :]
    # 4./5. What is left.
    return reduce_flat(work)


def truth_values(text, names):
    n = len(names)
    return [evaluate(text, names, row_assignment(r, n)) for r in range(2**n)]


# ---------------------------------------------------------------- perfect forms


def perfect_clauses(values, names, taken):
    """Clauses of the form taking rows whose value is `taken` (b"0": conjunctive, b"1":
    disjunctive), or None when no row is taken."""
    inner, outer = (OR, AND) if taken == b"0" else (AND, OR)
    n = len(names)
    out = b""
    first = True
    for r, v in enumerate(values):
        if v != taken:
            continue
        clause = b"(" if first else outer + b"("
        first = False
        bits = row_assignment(r, n)
        for k, name in enumerate(names):
            literal = name if bits[k].encode() == taken else NEG + name
            clause += literal + inner
        clause = clause[: -len(inner)] + b")"
        out += clause
    return None if first else out


# ---------------------------------------------------------------- minimization


def covers(pattern, assignment):
    return all(p == "*" or p == a for p, a in zip(pattern, assignment))


def merge(p, q):
    diff = [i for i in range(len(p)) if p[i] != q[i]]
    if len(diff) != 1:
        return None
    i = diff[0]
    if {p[i], q[i]} != {"0", "1"}:
        return None
    return p[:i] + "*" + p[i + 1 :]


def minimize(text, kind):
    """All minimal forms: kind 0 disjunctive, 1 conjunctive."""
    text = upper_latin(text)
    _, names = extract_variables(text)
    n = len(names)
    target = "1" if kind == 0 else "0"
    plain = target
    inside, between = (AND, OR) if kind == 0 else (OR, AND)
    # 1. Collect.
    m_list = []
    current = []
    for k in range(2**n):
        a = row_assignment(k, n)
        if evaluate(text, names, a).decode() == target:
            m_list.append(a)
            current.append(a)
    # 2. Constant cases.
    if n == 0:
        return [evaluate(text, names, "")]
    if len(m_list) == 2**n:
        return [evaluate(text, names, "0" * n)]
    if not m_list:
        return [b"0" if kind == 0 else b"1"]
    # 3. Merging passes.
    while True:
        nxt = []
        merged = [False] * len(current)
        any_merged = False
        for i in range(len(current) - 1):
            for j in range(i + 1, len(current)):
                m = merge(current[i], current[j])
                if m is not None:
                    if m not in nxt:
                        nxt.append(m)
                    merged[i] = merged[j] = True
                    any_merged = True
        for i, p in enumerate(current):
            if not merged[i]:
                nxt.append(p)
        if any_merged:
            current = nxt
            continue
        primes = nxt
        break
    # 4. Essentials.
    essential = []
    for a in m_list:
        covering = [p for p in primes if covers(p, a)]
        if len(covering) == 1 and covering[0] not in essential:
            essential.append(covering[0])
    for e in essential:
        m_list = [a for a in m_list if not covers(e, a)]

    def term(pattern):
        out = b"("
        for k, ch in enumerate(pattern):
            if ch == "*":
                continue
            out += (names[k] if ch == plain else NEG + names[k]) + inside
        return out[: -len(inside)] + b")"

    essential_text = between.join(term(e) for e in essential)
    if not m_list:
        return [essential_text]
    # 5. Petrick.
    primes = [p for p in primes if p not in essential]
    table = [[i for i, p in enumerate(primes) if covers(p, a)] for a in m_list]
    # Products are bit masks of prime indices; a mask's bits read in increasing order are the
    # product's increasing index list.
    products = [1 << i for i in table[0]]
    for row in table[1:]:
        new = []
        seen = set()
        for prod in products:
            for idx in row:
                candidate = prod | (1 << idx)
                if candidate not in seen:  # drop a product equal to an earlier one
                    seen.add(candidate)
                    new.append(candidate)
        products = absorb(new)
    products = [[i for i in range(len(primes)) if prod >> i & 1] for prod in products]
    costs = [sum(sum(1 for ch in primes[i] if ch != "*") for i in prod) for prod in products]
    best = []
    best_cost = None
    for prod, cost in zip(products, costs):
        if best_cost is None or cost < best_cost:
            best, best_cost = [prod], cost
        elif cost == best_cost:
            best.append(prod)
    forms = []
    for prod in best:
        terms = between.join(term(primes[i]) for i in prod)
        forms.append(essential_text + between + terms if essential else terms)
    return forms


def absorb(products):
    """Walks from the front; a product compared with a later one of another size loses when it
    is the larger and holds every index of the smaller. Equal sizes are never compared."""
    products = list(products)
    sizes = [bin(p).count("1") for p in products]
    i = 0
    while i < len(products):
        j = i + 1
        walked_deleted = False
        while j < len(products):
            p, q = products[i], products[j]
            if sizes[i] != sizes[j]:
                if sizes[i] < sizes[j] and p & q == p:
                    del products[j], sizes[j]
                    continue
                if sizes[j] < sizes[i] and p & q == q:
                    del products[i], sizes[i]
                    walked_deleted = True  # its successor is examined in its place
                    break
            j += 1
        if not walked_deleted:
            i += 1
    return products


# ---------------------------------------------------------------- equation solver

NO_SOLUTIONS = cp1251("Немає розв'язків")
SYSTEM_HOLDS = cp1251("Система вірна")


def solve_system(lines):
    """The solution table indexed column first, or None when a check stopped the solver."""
    order = []  # (count, index)
    system = []
    sides = {}
    for i, line in enumerate(lines):
        if line == b"":
            order.insert(i, (0, i))
            continue
        if b"=" not in line:
            return None
        cut = line.index(b"=")
        left, right = upper_latin(line[:cut]), upper_latin(line[cut + 1 :])
        line_names = []
        for side in (left, right):
            if side == b"":
                return None
            ok, side_names = check_formula(side)
            if not ok:
                return None
            for name in side_names:
                if name not in system:
                    system.append(name)
                if name not in line_names:
                    line_names.append(name)
        sides[i] = (left, right)
        count = len(line_names)
        pos = next((k for k, (c, _) in enumerate(order) if c < count), len(order))
        order.insert(pos, (count, i))
    ok, names = extract_variables(b"\xd2".join(system))  # sorts into the variable order
    if not ok:
        return None  # more names than a variable list holds: refused like a formula
    n = len(names)
    if n == 0:
        holds = all(
            evaluate(l, [], "") == evaluate(r, [], "") for l, r in sides.values()
        )
        return [[b"", SYSTEM_HOLDS if holds else NO_SOLUTIONS]]

    def satisfies(index, assignment):
        left, right = sides[index]
        return evaluate(left, names, assignment) == evaluate(right, names, assignment)

    first = order[0][1]
    rows = [row_assignment(c, n) for c in range(2**n) if satisfies(first, row_assignment(c, n))]
    for count, index in order[1:]:
        if lines[index] == b"":
            continue
        if not rows:
            break
        rows = [a for a in rows if satisfies(index, a)]
    if not rows:
        columns = [[name] for name in names]
        columns[0].append(NO_SOLUTIONS)
        return columns
    return [[name] + [a[j].encode() for a in rows] for j, name in enumerate(names)]


# ---------------------------------------------------------------- the batch job

VERDICTS = {
    6: ("Ці дві формули є рівносильними", "Ці дві формули не є рівносильними"),
    7: ("Друга формула є логічним наслідком першої", "Друга формула не є логічним наслідком першої"),
    "n7": (
        "Остання формула є логічним наслідком попередніх",
        "Остання формула не є логічним наслідком попередніх",
    ),
}


class Malformed(Exception):
    pass


def split_lines(data):
    lines = []
    i = 0
    while i < len(data):
        j = i
        while j < len(data) and data[j] not in (10, 13):
            j += 1
        lines.append(data[i:j])
        if j < len(data) and data[j] == 13 and j + 1 < len(data) and data[j + 1] == 10:
            j += 1
        i = j + 1
    return lines


def parse_code(line):
    text = line.strip(b" \t")
    digits = text[1:] if text[:1] in (b"+", b"-") else text
    if not digits or not digits.isdigit():
        raise Malformed
    value = int(text)
    if not -(2**31) <= value < 2**31:
        raise Malformed
    return value


def answer_request(data):
    """The answer file's bytes for the request file's bytes."""
    out = []  # pieces of the answer
    lines = split_lines(data)
    pos = [0]

    def read():
        if pos[0] >= len(lines):
            raise Malformed
        pos[0] += 1
        return lines[pos[0] - 1]

    def line(text):
        out.append(text + b"\r\n")

    def task_code():
        raw = read()
        line(raw)
        return parse_code(raw)

    try:
        raw = read()
        line(raw)
        code = parse_code(raw)
        if code == 1:
            formula = upper_latin(read())
            task = task_code()
            answer_formula(formula, task, out, line)
        elif code == -5:
            equation = upper_latin(read())
            task_code()
            answer_system([equation], out, line)
        elif code == 2:
            f1, f2 = upper_latin(read()), upper_latin(read())
            task = task_code()
            if task == 6 and f1 and f2:
                answer_verdict(b"(" + f1 + b")" + EQV + b"(" + f2 + b")", VERDICTS[6], line)
            elif task == 7 and f1 and f2:
                answer_verdict(b"(" + f1 + b")" + IMP + b"(" + f2 + b")", VERDICTS[7], line)
            elif task == 8:
                answer_system([f1, f2], out, line)
        elif code > 2:
            texts = [upper_latin(read()) for _ in range(code)]
            task = task_code()
            if task == 7:
                premises = b"".join(b"(" + p + b")" + AND for p in texts[:-1] if p)
                conclusion = texts[-1]
                if premises and conclusion:
                    composed = b"(" + premises[:-1] + b")" + IMP + b"(" + conclusion + b")"
                    answer_verdict(composed, VERDICTS["n7"], line)
            elif task == 8:
                answer_system(texts, out, line)
        elif code == -1:
            header, values = read(), read()
            task = task_code()
            answer_table(header, values, task, out, line)
    except Malformed:
        pass
    return b"".join(out)


def answer_formula(formula, task, out, line):
    if not formula:
        return
    ok, names = check_formula(formula)
    if not ok:
        return
    n = len(names)
    if task == 1:
        values = truth_values(formula, names)
        if n:
            line(b"".join(name + b"|" for name in names))
            line(b"".join(values))
        else:
            line(b"-")
            line(values[0])
    elif task in (2, 3) and n:
        taken = b"0" if task == 2 else b"1"
        clauses = perfect_clauses(truth_values(formula, names), names, taken)
        if clauses is None:
            line(b"-1" if task == 2 else b"-0")
        else:
            line(b"F(" + b",".join(names) + b")=" + clauses)
    elif task in (9, 10):
        for form in minimize(formula, 1 if task == 9 else 0):
            line(form)


def answer_verdict(composed, verdicts, line):
    ok, names = check_formula(composed)
    if not ok:
        return
    n = len(names)
    holds = all(evaluate(composed, names, row_assignment(r, n)) == b"1" for r in range(2**n))
    line(cp1251(verdicts[0] if holds else verdicts[1]))


def answer_system(equations, out, line):
    table = solve_system(equations)
    if table is None:
        return
    if len(table[0]) > 1 and table[0][1] in (SYSTEM_HOLDS, NO_SOLUTIONS):
        out.append(table[0][1])
        return
    for column in table:
        line(column[0] + b"|" + b"".join(column[1:]))


def answer_table(header, values, task, out, line):
    pieces = header.split(b"|")[:-1]  # the texts before each bar
    if not pieces:
        pieces = [b""]
    function, names = pieces[-1], pieces[:-1]
    n = len(names)
    out.append(function + b"(" + b",".join(names) + b")=")
    if task not in (4, 5):
        return
    taken = b"0" if task == 4 else b"1"
    row_values = [values[r : r + 1] for r in range(2**n)]
    if n == 0:
        # A constant function: its form is the constant itself, when it exists.
        clauses = taken if row_values[0] == taken else None
    else:
        clauses = perfect_clauses(row_values, names, taken)
    if clauses is None:
        sentence = (
            "ДКНФ не існує, тому що дана формула є тотожно істинною."
            if task == 4
            else "ДДНФ не існує, тому що дана формула є тотожно хибною."
        )
        line(cp1251(sentence))
    else:
        line(clauses)


def answer_path(request):
    folder, name = os.path.split(request)
    stem = name[: name.rindex(".")] if "." in name else name
    return os.path.join(folder, stem + ".tvr")


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    with open(argv[1], "rb") as f:
        data = f.read()
    target = argv[2] if len(argv) > 2 else answer_path(argv[1])
    with open(target, "wb") as f:
        f.write(answer_request(data))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
