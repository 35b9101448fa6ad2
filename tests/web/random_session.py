#!/usr/bin/env python3
"""Writes a long random session of the headless player: seeded moves,
clicks and waits over the whole 800 x 600 frame, a few screenshots. The same
seed gives the same session on every machine."""
import random
import sys


def main():
    seed, count = int(sys.argv[1]), int(sys.argv[2])
    pick = random.Random(seed)
    lines = [f"# random session, seed {seed}, {count} commands"]
    for number in range(1, count + 1):
        roll = pick.random()
        x, y = pick.randrange(800), pick.randrange(600)
        if roll < 0.45:
            lines.append(f"move {x} {y}")
        elif roll < 0.70:
            lines.append(f"click {x} {y}")
        elif roll < 0.998:
            lines.append(f"wait {pick.choice([10, 40, 100, 250, 700, 1500, 3000])}")
        else:
            # The exit question now and then; a later click may answer it.
            lines.append("key esc")
        if number % (count // 6) == 0:
            lines.append(f"shot seed{seed}-{number}.png")
    print("\n".join(lines))


if __name__ == "__main__":
    main()
