#!/usr/bin/env python3
"""Makes DefPlanExt from resources/numbering-plans.txt.

The file is made of little-endian 32-bit words: the number of models, then for each model and each of its three plans
the model code, the plan, the first and last default number, and the first and last number that can be given.
"""

import struct
import sys
from pathlib import Path

PLANS = (1, 2, 3)


def bounds(text):
    first, _, last = text.partition('-')
    return int(first), int(last or first)


def read_plans(path):
    plans = {}
    for line in path.read_text(encoding='utf-8').splitlines():
        if line.strip() and not line.startswith('#'):
            models, plan, defaults, available = line.split()
            first, last = bounds(models)
            for model in range(first, last + 1):
                plans[model, int(plan)] = bounds(defaults) + bounds(available)
    return plans


def main(source, target):
    plans = read_plans(source)
    count = max(model for model, _ in plans) + 1
    records = (struct.pack('<6I', model, plan, *plans[model, plan]) for model in range(count) for plan in PLANS)
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(struct.pack('<I', count) + b''.join(records))


if __name__ == '__main__':
    main(*map(Path, sys.argv[1:]))
