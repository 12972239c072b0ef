#!/usr/bin/env python3
"""Writes the screen fonts as a C++ header: the 256 code page 437 glyphs of each, taken by their
Unicode characters (from the glyph table of src/console/cp437.hpp) out of X11 PCF bitmap fonts.

Usage: make_font.py cp437.hpp MENDED.txt OUTPUT.hpp FONT.pcf.gz...
"""
import os
import gzip
import re
import struct
import sys

PCF_METRICS = 1 << 2
PCF_BITMAPS = 1 << 3
PCF_BDF_ENCODINGS = 1 << 5
PCF_BDF_ACCELERATORS = 1 << 8
# Shades, lines and blocks, which the page draws at the cell's size so that they join.
DRAWN = range(176, 224)


def tables(data):
    count = struct.unpack_from('<I', data, 4)[0]
    found = {}
    for i in range(count):
        kind, fmt, size, offset = struct.unpack_from('<IIII', data, 8 + 16 * i)
        found[kind] = (fmt, offset)
    return found


def order(fmt):
    return '>' if fmt & 4 else '<'


def read_metrics(data, fmt, offset):
    fmt = struct.unpack_from('<I', data, offset)[0]
    e = order(fmt)
    if fmt & 0x100:  # compressed
        count = struct.unpack_from(e + 'H', data, offset + 4)[0]
        result = []
        for i in range(count):
            l, r, w, a, d = struct.unpack_from('5B', data, offset + 6 + 5 * i)
            result.append((l - 0x80, r - 0x80, w - 0x80, a - 0x80, d - 0x80))
        return result
    count = struct.unpack_from(e + 'I', data, offset + 4)[0]
    return [struct.unpack_from(e + '5h', data, offset + 8 + 12 * i)[:5] for i in range(count)]


def read_bitmaps(data, offset):
    fmt = struct.unpack_from('<I', data, offset)[0]
    e = order(fmt)
    count = struct.unpack_from(e + 'I', data, offset + 4)[0]
    offsets = struct.unpack_from(e + '%dI' % count, data, offset + 8)
    sizes = struct.unpack_from(e + '4I', data, offset + 8 + 4 * count)
    start = offset + 8 + 4 * count + 16
    pad = 1 << (fmt & 3)
    blob = data[start:start + sizes[fmt & 3]]
    return offsets, blob, pad, bool(fmt & 8)


def read_encodings(data, offset):
    fmt = struct.unpack_from('<I', data, offset)[0]
    e = order(fmt)
    min2, max2, min1, max1, default = struct.unpack_from(e + '5H', data, offset + 4)
    columns = max2 - min2 + 1
    count = columns * (max1 - min1 + 1)
    indices = struct.unpack_from(e + '%dH' % count, data, offset + 14)
    glyphs = {}
    for i, index in enumerate(indices):
        if index != 0xFFFF:
            glyphs[((i // columns + min1) << 8) | (i % columns + min2)] = index
    return glyphs


def read_ascent(data, offset):
    fmt = struct.unpack_from('<I', data, offset)[0]
    e = order(fmt)
    return struct.unpack_from(e + '2i', data, offset + 12)


def cp437_characters(header):
    text = open(header, encoding='utf-8').read()
    table = text[text.index('cp437_glyphs = {'):]
    table = table[:table.index('};')]
    chars = [c.encode().decode('unicode_escape') if c.startswith('\\') else c
             for c in re.findall(r"U'(\\.|[^'])'", table)]
    if len(chars) != 256:
        sys.exit('make_font: expected 256 glyphs in %s, found %d' % (header, len(chars)))
    return chars


def read_font(font, chars):
    """The glyph rows of each code, the leftmost pixel in the highest bit, and the font's size."""
    data = gzip.open(font).read()
    found = tables(data)
    metrics = read_metrics(data, *found[PCF_METRICS])
    offsets, blob, pad, msb_bit = read_bitmaps(data, found[PCF_BITMAPS][1])
    encodings = read_encodings(data, found[PCF_BDF_ENCODINGS][1])
    ascent, descent = read_ascent(data, found[PCF_BDF_ACCELERATORS][1])
    width = metrics[encodings[ord('M')]][2]
    height = ascent + descent
    glyphs = []
    for code, char in enumerate(chars):
        rows = [0] * height
        if char not in (' ', '\u00a0') and code not in DRAWN:
            index = encodings.get(ord(char))
            if index is None:
                sys.exit('make_font: %s has no glyph for U+%04X' % (font, ord(char)))
            left, right, _, glyph_ascent, glyph_descent = metrics[index]
            stride = ((right - left + 7) // 8 + pad - 1) // pad * pad
            for y in range(glyph_ascent + glyph_descent):
                row = ascent - glyph_ascent + y
                for x in range(right - left):
                    byte = blob[offsets[index] + y * stride + x // 8]
                    bit = (byte >> (7 - x % 8)) & 1 if msb_bit else (byte >> (x % 8)) & 1
                    column = left + x
                    if bit and 0 <= row < height and 0 <= column < width:
                        rows[row] |= 1 << (width - 1 - column)
        glyphs.append(rows)
    return width, height, glyphs


def font_name(font):
    return os.path.basename(font).removesuffix('.pcf.gz')


def read_mends(path):
    """The mended rows of mended_glyphs.txt: font name to a list of (character, row, pixels)."""
    mends = {}
    for line in open(path, encoding='utf-8'):
        if line.strip() and not line.startswith('#'):
            font, char, row, pixels = line.split()
            mends.setdefault(font, []).append((char, int(row), pixels))
    return mends


def mend(font, width, height, glyphs, chars, mends):
    for char, row, pixels in mends.get(font_name(font), []):
        if len(pixels) != width or set(pixels) - set('#.') or not 0 <= row < height:
            sys.exit('make_font: the mended row %d of %r does not fit %s' % (row, char, font))
        glyphs[chars.index(char)][row] = int(pixels.replace('#', '1').replace('.', '0'), 2)


class Bits:
    def __init__(self):
        self.bytes = bytearray()
        self.used = 0

    def put(self, value, count):
        for shift in range(count - 1, -1, -1):
            if self.used % 8 == 0:
                self.bytes.append(0)
            self.bytes[-1] |= ((value >> shift) & 1) << (7 - self.used % 8)
            self.used += 1


def packed(width, height, glyphs):
    """Each glyph as its first inked row and its number of rows, in as many bits as the height
    takes, then each row as a 1 when it repeats the row above, else a 0 and its pixels, leftmost
    first; the font from a whole byte. cell_masks.cpp reads it."""
    field = height.bit_length()
    if width > 16 or height > 31:
        sys.exit('make_font: a %dx%d font does not fit the packing' % (width, height))
    bits = Bits()
    for rows in glyphs:
        inked = [y for y, row in enumerate(rows) if row]
        top = inked[0] if inked else 0
        count = inked[-1] + 1 - top if inked else 0
        bits.put(top, field)
        bits.put(count, field)
        for y in range(top, top + count):
            if y > top and rows[y] == rows[y - 1]:
                bits.put(1, 1)
            else:
                bits.put(0, 1)
                bits.put(rows[y], width)
    return bits.bytes


def main():
    header, mended, output, fonts = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    chars = cp437_characters(header)
    mends = read_mends(mended)
    read = []
    for font in fonts:
        width, height, glyphs = read_font(font, chars)
        mend(font, width, height, glyphs, chars, mends)
        read.append((width, height, glyphs))
    read.sort(key=lambda f: (f[1], f[0]))
    table = bytearray()
    starts = []
    for font in read:
        starts.append(len(table))
        table += packed(*font)
    names = ', '.join(font.split('/')[-1] for font in fonts)
    with open(output, 'w') as out:
        out.write('// Generated by make_font.py from %s; do not edit.\n' % names)
        out.write('#pragma once\n\n#include <array>\n#include <cstdint>\n\n')
        out.write('#include "web/cell_masks.hpp"\n\nnamespace neurodrill {\n\n')
        out.write('// The 256 glyphs of each screen font, packed; codes %d to %d are left blank,\n'
                  '// for the page draws them to fill the cell.\n' % (DRAWN[0], DRAWN[-1]))
        out.write('inline constexpr std::array<std::uint8_t, %d> screen_font_bytes = {{\n'
                  % len(table))
        for at in range(0, len(table), 20):
            out.write('    ' + ', '.join('%d' % b for b in table[at:at + 20]) + ',\n')
        out.write('}};\n\n// Smallest first.\n')
        out.write('inline constexpr std::array<PackedFont, %d> screen_fonts = {{\n' % len(read))
        for (width, height, _), start in zip(read, starts):
            out.write('    {%d, %d, %d},\n' % (width, height, start))
        out.write('}};\n\n}  // namespace neurodrill\n')


main()
