#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""How sharp the text in a part of a screenshot is drawn.

edge_width.py PPM X Y WIDTH HEIGHT   prints the mean width, in device pixels, of the edges of the
                                     dark glyphs on the light background within that rectangle:
                                     the pixels between background and ink that a row or column
                                     passes through from one to the other. A glyph drawn at the
                                     screen's own pixels has edges of one or two pixels at any
                                     scale; one drawn smaller and blown up has them as many times
                                     wider as it is blown up.
"""
import sys


def read_ppm(path):
    with open(path, 'rb') as ppm:
        data = ppm.read()
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b'#':
            at = data.index(b'\n', at)
            continue
        start = at
        while not data[at:at + 1].isspace():
            at += 1
        fields.append(data[start:at])
    if fields[0] != b'P6' or fields[3] != b'255':
        sys.exit('edge_width.py: %s is no 8-bit binary PPM' % path)
    return int(fields[1]), int(fields[2]), data[at + 1:]


def main():
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    width, height, pixels = read_ppm(sys.argv[1])
    x0, y0, w, h = (int(v) for v in sys.argv[2:])
    if x0 < 0 or y0 < 0 or x0 + w > width or y0 + h > height:
        sys.exit('edge_width.py: the rectangle is not within the %dx%d picture' % (width, height))

    def light(x, y):
        at = 3 * (y * width + x)
        r, g, b = pixels[at], pixels[at + 1], pixels[at + 2]
        return (299 * r + 587 * g + 114 * b) / 1000

    rows = [[light(x, y) for x in range(x0, x0 + w)] for y in range(y0, y0 + h)]
    lightest = max(max(row) for row in rows)
    darkest = min(min(row) for row in rows)
    if lightest - darkest < 128:
        sys.exit('edge_width.py: no dark text on a light background there')
    background = lightest - 0.1 * (lightest - darkest)
    ink = darkest + 0.1 * (lightest - darkest)

    def edges(line):
        """The widths of the runs between background and ink, from one to the other."""
        found, state, run = [], None, 0
        for value in line:
            kind = 'background' if value >= background else 'ink' if value <= ink else None
            if kind is None:
                run += 1
                continue
            if state is not None and kind != state:
                found.append(run)
            state, run = kind, 0
        return found

    widths = [width for row in rows for width in edges(row)]
    widths += [width for column in zip(*rows) for width in edges(column)]
    if not widths:
        sys.exit('edge_width.py: no edge there')
    print('%.3f' % (sum(widths) / len(widths)))


if __name__ == '__main__':
    main()
