#!/usr/bin/env python3
"""Finds the player's timeline in a picture of its window and says where it stands.

usage: convert SHOT ppm:- | timeline.py MARK R,G,B...

The colours are the design's blocks in order. The timeline is the lowest row in which
runs of those colours, in that order and nothing else of theirs, cover half the width;
printed are its rows, each block's span, and where the position marker (colour MARK,
reaching above the bar) stands:
    bar TOP BOTTOM
    block R,G,B LEFT RIGHT      (one a block, RIGHT exclusive)
    marker X                    (its leftmost column; "marker none" without one)
Exits 1 when no row is a timeline of those colours.
"""
import sys


def read_ppm(stream):
    data = stream.buffer.read()
    fields, position = [], 0
    while len(fields) < 4:
        while data[position:position + 1].isspace():
            position += 1
        if data[position:position + 1] == b"#":
            position = data.index(b"\n", position)
            continue
        end = position
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[position:end])
        position = end
    if fields[0] != b"P6" or fields[3] != b"255":
        sys.exit("timeline.py: not an 8-bit PPM")
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[position + 1:]


def colour(text):
    return tuple(int(part) for part in text.split(","))


def runs(pixels, width, y):
    row = pixels[y * width * 3:(y + 1) * width * 3]
    found, start = [], 0
    for x in range(1, width + 1):
        if x == width or row[x * 3:x * 3 + 3] != row[start * 3:start * 3 + 3]:
            found.append((tuple(row[start * 3:start * 3 + 3]), start, x))
            start = x
    return found


def blocks_of(row_runs, wanted, width):
    """The row's spans of the wanted colours, merged where only a tick parts them; None
    unless they are the wanted colours in order and cover half the row."""
    spans = []
    for rgb, left, right in row_runs:
        if rgb not in wanted:
            continue
        if spans and spans[-1][0] == rgb:
            spans[-1][2] = right
        else:
            spans.append([rgb, left, right])
    if [span[0] for span in spans] != wanted:
        return None
    if sum(right - left for _, left, right in spans) * 2 < width:
        return None
    return spans


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    mark = colour(sys.argv[1])
    wanted = [colour(argument) for argument in sys.argv[2:]]
    width, height, pixels = read_ppm(sys.stdin)
    bottom = next((y for y in range(height - 1, -1, -1) if blocks_of(runs(pixels, width, y), wanted, width)), None)
    if bottom is None:
        print("no timeline")
        return 1
    top = bottom
    while top > 0 and blocks_of(runs(pixels, width, top - 1), wanted, width):
        top -= 1
    print(f"bar {top} {bottom + 1}")
    for rgb, left, right in blocks_of(runs(pixels, width, (top + bottom) // 2), wanted, width):
        print(f"block {','.join(map(str, rgb))} {left} {right}")
    above = [left for rgb, left, _ in runs(pixels, width, top - 1) if rgb == mark] if top > 0 else []
    print(f"marker {above[0]}" if above else "marker none")
    return 0


sys.exit(main())
