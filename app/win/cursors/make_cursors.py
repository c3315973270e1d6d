#!/usr/bin/env python3
"""Writes the program's cursors as monochrome 32 x 32 .cur files.

right_arrow.cur: an arrow pointing up and to the right, shown over the left
margin where a click selects whole rows; its hot spot is the tip.
drag_sel_copy.cur: the ordinary arrow with a dotted box (the dragged text)
and a small box holding a "+" (a copy), shown while the selection is
dragged to be copied; its hot spot is the arrow's tip.
drag.cur: the same without the "+" box, the window layer's drag cursor
(shown while the selection is dragged to be moved).

In the pictures "X" is black, "o" white and anything else transparent.
Run it from this folder after changing a picture; the .cur files are kept
beside it.
"""
import struct

ARROW = [
    "X",
    "XX",
    "XoX",
    "XooX",
    "XoooX",
    "XooooX",
    "XoooooX",
    "XooooooX",
    "XoooooooX",
    "XooooooooX",
    "XoooooXXXXX",
    "XooXooX",
    "XoX XooX",
    "XX  XooX",
    "X    XooX",
    "     XooX",
    "      XX",
]


def blank():
    return [[" "] * 32 for _ in range(32)]


def put(canvas, picture, left, top, mirror=False):
    for y, line in enumerate(picture):
        for x, ch in enumerate(line):
            if ch == " ":
                continue
            cx = left - x if mirror else left + x
            canvas[top + y][cx] = ch


def right_arrow():
    canvas = blank()
    tip = (20, 2)
    put(canvas, ARROW, tip[0], tip[1], mirror=True)
    return canvas, tip


def drag():
    canvas = blank()
    tip = (1, 1)
    put(canvas, ARROW, tip[0], tip[1])
    # The dragged text: a dotted box below the arrow's tail.
    for x in range(8, 20):
        if x % 2 == 0:
            canvas[19][x] = "X"
            canvas[26][x] = "X"
    for y in range(19, 27):
        if y % 2 == 1:
            canvas[y][8] = "X"
            canvas[y][19] = "X"
    return canvas, tip


def drag_sel_copy():
    canvas, tip = drag()
    # The copy mark: a white box with a black frame and a "+" in it.
    for y in range(21, 31):
        for x in range(17, 27):
            edge = y in (21, 30) or x in (17, 26)
            canvas[y][x] = "X" if edge else "o"
    for i in range(19, 25):
        canvas[25][i] = "X"
        canvas[25 + 1][i] = "X"
    for i in range(23, 29):
        canvas[i][21] = "X"
        canvas[i][22] = "X"
    return canvas, tip


def cur_file(canvas, hotspot):
    """One monochrome image: the colour (XOR) mask, then the AND mask."""
    size = 32
    stride = size // 8  # 32 bits, already a whole number of 4-byte words
    xor_rows, and_rows = [], []
    for row in reversed(canvas):  # bottom-up rows
        xor_bits = and_bits = 0
        for x, ch in enumerate(row):
            bit = 1 << (size - 1 - x)
            if ch == "o":
                xor_bits |= bit
            elif ch != "X":
                and_bits |= bit
        xor_rows.append(xor_bits.to_bytes(stride, "big"))
        and_rows.append(and_bits.to_bytes(stride, "big"))
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 1, 0,
                         stride * size * 2, 0, 0, 2, 0)
    palette = bytes([0, 0, 0, 0, 255, 255, 255, 0])  # black, white
    image = header + palette + b"".join(xor_rows) + b"".join(and_rows)
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", size, size, 0, 0, hotspot[0], hotspot[1],
                        len(image), 6 + 16)
    return directory + entry + image


def main():
    for name, make in (("right_arrow.cur", right_arrow),
                       ("drag_sel_copy.cur", drag_sel_copy),
                       ("drag.cur", drag)):
        canvas, hotspot = make()
        with open(name, "wb") as f:
            f.write(cur_file(canvas, hotspot))
        print(name)
        print("\n".join("".join(r).rstrip() for r in canvas))


if __name__ == "__main__":
    main()
