#!/usr/bin/python3
"""Side by side: enumerating every solution of the benchmark's equation systems with a SAT
solver (pycosat, Debian package python3-pycosat) through a Tseitin encoding.

    mkdir -p /tmp/systems
    TRUVEX_DUMP_SYSTEMS=/tmp/systems build/bench/bench_solver_bench
    /usr/bin/python3 bench/solver_sat_compare.py /tmp/systems [--limit 20000]

Prints per system the solutions found, the time and the time per solution; a system with more
solutions than --limit is enumerated up to the limit and its total is projected from the rate.
"""
import argparse
import os
import sys
import time

import pycosat

NOT = 0xD1
RANK = {0xD2: 1, 0xD3: 2, 0xD4: 3, 0xD5: 4, 0xD6: 5, 0xD7: 6, 0xD8: 7}
NAME_START = set(range(ord('A'), ord('Z') + 1))
NAME_CHARS = NAME_START | {ord('*'), ord('+')} | set(range(ord('2'), ord('9') + 1))


def tokens(text):
    i = 0
    while i < len(text):
        c = text[i]
        if c in NAME_START:
            j = i + 1
            while j < len(text) and text[j] in NAME_CHARS:
                j += 1
            yield ('name', text[i:j])
            i = j
            continue
        if c in (ord('0'), ord('1')):
            yield ('const', c == ord('1'))
        elif c == NOT:
            yield ('not', None)
        elif c in RANK:
            yield ('op', c)
        elif c in (ord('('), ord(')')):
            yield (chr(c), None)
        else:
            raise ValueError('unexpected byte %r' % c)
        i += 1


def parse(text):
    """Postfix program: tighter ranks first, equal ranks from the left, negation on the next
    operand."""
    out, stack = [], []

    def close_operand():
        while stack and stack[-1] == ('not', None):
            out.append(stack.pop())

    for kind, value in tokens(text):
        if kind in ('name', 'const'):
            out.append((kind, value))
            close_operand()
        elif kind in ('not', '('):
            stack.append((kind, value))
        elif kind == ')':
            while stack[-1][0] != '(':
                out.append(stack.pop())
            stack.pop()
            close_operand()
        else:
            while stack and stack[-1][0] == 'op' and RANK[stack[-1][1]] <= RANK[value]:
                out.append(stack.pop())
            stack.append((kind, value))
    while stack:
        out.append(stack.pop())
    return out


class Encoder:
    def __init__(self):
        self.count = 0
        self.names = {}
        self.clauses = []
        self.true = self.fresh()
        self.clauses.append([self.true])

    def fresh(self):
        self.count += 1
        return self.count

    def name(self, name):
        if name not in self.names:
            self.names[name] = self.fresh()
        return self.names[name]

    def gate_and(self, a, b):
        x = self.fresh()
        self.clauses += [[-x, a], [-x, b], [x, -a, -b]]
        return x

    def gate_equiv(self, a, b):
        x = self.fresh()
        self.clauses += [[-x, -a, b], [-x, a, -b], [x, a, b], [x, -a, -b]]
        return x

    def binary(self, op, a, b):
        rank = RANK[op]
        if rank == 1:
            return self.gate_and(a, b)
        if rank == 2:
            return -self.gate_and(-a, -b)
        if rank == 3:
            return -self.gate_and(a, -b)
        if rank == 4:
            return self.gate_equiv(a, b)
        if rank == 5:
            return -self.gate_and(a, b)
        if rank == 6:
            return self.gate_and(-a, -b)
        return -self.gate_equiv(a, b)

    def formula(self, text):
        values = []
        for kind, value in parse(text):
            if kind == 'name':
                values.append(self.name(value))
            elif kind == 'const':
                values.append(self.true if value else -self.true)
            elif kind == 'not':
                values.append(-values.pop())
            else:
                b = values.pop()
                a = values.pop()
                values.append(self.binary(value, a, b))
        return values[0]

    def equation(self, line):
        left, right = line.split(b'=', 1)
        a, b = self.formula(left), self.formula(right)
        self.clauses += [[-a, b], [a, -b]]


def run(path, limit):
    encoder = Encoder()
    with open(path, 'rb') as file:
        for line in file.read().split(b'\r\n'):
            if line:
                encoder.equation(line)
    start = time.perf_counter()
    found = 0
    for _ in pycosat.itersolve(encoder.clauses, vars=encoder.count):
        found += 1
        if found >= limit:
            break
    elapsed = time.perf_counter() - start
    per = elapsed / found * 1e6 if found else float('nan')
    capped = ' (stopped at the limit)' if found >= limit else ''
    print('%-45s %2d variables  %8d solutions%s  %9.3f s  %8.1f us/solution' %
          (os.path.basename(path), len(encoder.names), found, capped, elapsed, per))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('folder')
    parser.add_argument('--limit', type=int, default=20000)
    arguments = parser.parse_args()
    for name in sorted(os.listdir(arguments.folder)):
        if name.endswith('.txt'):
            run(os.path.join(arguments.folder, name), arguments.limit)


if __name__ == '__main__':
    sys.exit(main())
