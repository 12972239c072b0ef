// The screen's bitmap fonts read straight from their X11 PCF files, apart from the build, with the
// rows that it mends (src/web/mended_glyphs.txt): each glyph's rows by Unicode character, the
// leftmost pixel in the highest of the font's width bits.
import { readFileSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gunzipSync } from 'node:zlib';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const metricsTable = 1 << 2;
const bitmapsTable = 1 << 3;
const encodingsTable = 1 << 5;
const acceleratorsTable = 1 << 8;

// The fonts that the page's build embeds, as src/web/fonts.cmake names them.
export function screenFontNames() {
  const cmake = readFileSync(resolve(root, 'src/web/fonts.cmake'), 'utf8');
  return cmake.match(/set\(web_fonts ([^)]*)\)/)[1].trim().split(/\s+/);
}

// The rows that the build mends, by font name: character, row and its pixels.
function mendedRows(name) {
  return readFileSync(resolve(root, 'src/web/mended_glyphs.txt'), 'utf8').split('\n')
    .filter((line) => line.trim() && !line.startsWith('#'))
    .map((line) => line.trim().split(/\s+/))
    .filter(([font]) => font === name)
    .map(([, character, row, pixels]) => ({ character, row: Number(row), pixels }));
}

function readFont(name) {
  const path = `/usr/share/fonts/X11/misc/${name}.pcf.gz`;
  const data = gunzipSync(readFileSync(path));
  const view = new DataView(data.buffer, data.byteOffset, data.byteLength);
  const tables = {};
  for (let i = 0; i < view.getUint32(4, true); ++i) {
    tables[view.getUint32(8 + 16 * i, true)] = view.getUint32(20 + 16 * i, true);
  }
  // Each table starts with its format; bit 2 of it says whether it is big-endian.
  const format = (kind) => view.getUint32(tables[kind], true);
  const little = (kind) => (format(kind) & 4) === 0;

  const metrics = [];
  {
    const at = tables[metricsTable];
    const le = little(metricsTable);
    if (format(metricsTable) & 0x100) {
      for (let i = 0; i < view.getUint16(at + 4, le); ++i) {
        const field = (k) => data[at + 6 + 5 * i + k] - 0x80;
        metrics.push({ left: field(0), right: field(1), width: field(2), ascent: field(3), descent: field(4) });
      }
    } else {
      for (let i = 0; i < view.getUint32(at + 4, le); ++i) {
        const field = (k) => view.getInt16(at + 8 + 12 * i + 2 * k, le);
        metrics.push({ left: field(0), right: field(1), width: field(2), ascent: field(3), descent: field(4) });
      }
    }
  }

  const bitmaps = tables[bitmapsTable];
  const bitmapFormat = format(bitmapsTable);
  const count = view.getUint32(bitmaps + 4, little(bitmapsTable));
  const offsets = (i) => view.getUint32(bitmaps + 8 + 4 * i, little(bitmapsTable));
  const bitmapStart = bitmaps + 8 + 4 * count + 16;
  const pad = 1 << (bitmapFormat & 3);
  const highBitFirst = (bitmapFormat & 8) !== 0;

  const encodings = tables[encodingsTable];
  const le = little(encodingsTable);
  const [minByte2, maxByte2, minByte1] = [0, 2, 4].map((k) => view.getUint16(encodings + 4 + k, le));
  const columns = maxByte2 - minByte2 + 1;
  const glyphIndex = (codePoint) => {
    const row = (codePoint >> 8) - minByte1;
    const column = (codePoint & 0xff) - minByte2;
    if (row < 0 || column < 0 || column >= columns) {
      return undefined;
    }
    const index = view.getUint16(encodings + 14 + 2 * (row * columns + column), le);
    return index === 0xffff ? undefined : index;
  };

  const accelerators = tables[acceleratorsTable];
  const fontAscent = view.getInt32(accelerators + 12, little(acceleratorsTable));
  const fontDescent = view.getInt32(accelerators + 16, little(acceleratorsTable));
  const width = metrics[glyphIndex('M'.codePointAt(0))].width;
  const height = fontAscent + fontDescent;

  const glyph = (character) => {
    const rows = new Array(height).fill(0);
    const index = glyphIndex(character.codePointAt(0));
    if (character === ' ' || character === '\u00a0' || index === undefined) {
      return rows;
    }
    const { left, right, ascent, descent } = metrics[index];
    const stride = Math.ceil(Math.ceil((right - left) / 8) / pad) * pad;
    for (let y = 0; y < ascent + descent; ++y) {
      for (let x = 0; x < right - left; ++x) {
        const byte = data[bitmapStart + offsets(index) + y * stride + (x >> 3)];
        const bit = highBitFirst ? (byte >> (7 - (x & 7))) & 1 : (byte >> (x & 7)) & 1;
        const row = fontAscent - ascent + y;
        const column = left + x;
        if (bit && row >= 0 && row < height && column >= 0 && column < width) {
          rows[row] |= 1 << (width - 1 - column);
        }
      }
    }
    for (const mend of mendedRows(name)) {
      if (mend.character === character) {
        rows[mend.row] = parseInt(mend.pixels.replaceAll('#', '1').replaceAll('.', '0'), 2);
      }
    }
    return rows;
  };
  return { width, height, glyph };
}

// The page's fonts, smallest first.
export function screenFonts() {
  return screenFontNames()
    .map(readFont)
    .sort((a, b) => a.height - b.height);
}
