#!/usr/bin/env python3
"""Writes batch requests whose answers need a whole walk over 2^30 rows: the perfect
conjunctive form of (F) or not (F), a tautology of 30 variables whose F has 29 binary
operators of every kind (60 operators in all with the "or" and the "not" between the copies),
so no clause is ever found and the walk cannot stop early.

  python3 bench/walk_request.py /tmp/walk.req
  hyperfine -w 1 -r 5 'build/truvex /WEB /tmp/walk.req'
  TRUVEX_THREADS=1 hyperfine -w 1 -r 5 'build/truvex /WEB /tmp/walk.req'

The answer, /tmp/walk.tvr, holds the data code and "-1" (no perfect conjunctive form).
"""

import random
import sys

OPERATORS = [b"\xD2", b"\xD3", b"\xD4", b"\xD5", b"\xD6", b"\xD7", b"\xD8"]  # and … xor
NOT = b"\xD1"


def name(k):
    return b"V" + bytes([ord("A") + k % 26, ord("A") + k // 26])


def random_formula(variables, operators, seed):
    generator = random.Random(seed)
    used = 0

    def operand():
        nonlocal used
        if used < variables:
            index = used
            used += 1
        else:
            index = generator.randrange(variables)
        return (NOT if generator.randrange(4) == 0 else b"") + name(index)

    text = operand()
    for _ in range(operators):
        op = generator.choice(OPERATORS)
        if generator.randrange(3) == 0:
            text = b"(" + text + b")" + op + operand()
        else:
            text += op + operand()
    while used < variables:
        text += OPERATORS[0] + operand()
    return text


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    f = random_formula(30, 29, 7)
    tautology = b"(" + f + b")" + OPERATORS[1] + NOT + b"(" + f + b")"
    with open(sys.argv[1], "wb") as request:
        request.write(b"1\r\n" + tautology + b"\r\n2\r\n")


if __name__ == "__main__":
    main()
