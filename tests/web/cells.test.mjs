// The screen as its canvas's pixels show it, over window sizes and zooms: each cell's glyph
// drawn whole from the font that fits the cell (read here from the font files), lines and blocks
// joined across cells, the whole screen in the window at the largest cells that fit, and its size
// kept through the end, the review and a new run.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { pathToFileURL } from 'node:url';
import { after, before, test } from 'node:test';
import { chromium } from 'playwright-core';
import { screenFonts } from './bitmap_fonts.mjs';
import {
  answerAll, differences, launch, open, readFixture, readScreen, testPage, type,
} from './support.mjs';

const fonts = screenFonts();
const palette = [0x000000, 0x0000aa, 0x00aa00, 0x00aaaa, 0xaa0000, 0xaa00aa, 0xaa5500, 0xaaaaaa,
  0x555555, 0x5555ff, 0x55ff55, 0x55ffff, 0xff5555, 0xff55ff, 0xffff55, 0xffffff];
// Up, down, left and right of the line glyphs the screens show.
const lineArms = {
  '─': [0, 0, 1, 1], '│': [1, 1, 0, 0], '┌': [0, 1, 0, 1], '┐': [0, 1, 1, 0], '└': [1, 0, 0, 1],
  '┘': [1, 0, 1, 0], '├': [1, 1, 0, 1], '┤': [1, 1, 1, 0], '┬': [0, 1, 1, 1], '┴': [1, 0, 1, 1],
  '┼': [1, 1, 1, 1],
};

// The font a cell should show and its device pixels to each font pixel: the largest whole
// multiple that fits, the taller the better and the larger font at a tie; below the smallest
// font, that font shrunk to the cell.
function fontFor(width, height) {
  let best = null;
  for (const font of fonts) {
    const scale = Math.floor(Math.min(width / font.width, height / font.height));
    if (scale >= 1 && (!best || scale * font.height >= best.scale * best.font.height)) {
      best = { font, scale };
    }
  }
  return best ?? { font: fonts[0], scale: Math.min(width / fonts[0].width, height / fonts[0].height) };
}

// What each cell of a fixture should show.
function expectedCells(fixture, font) {
  return fixture.glyphs.flatMap((line, row) => [...Array(80).keys()].map((column) => {
    const character = line[column] ?? ' ';
    const attribute = fixture.attributes[row][column];
    const cell = { row, column, character, fg: palette[attribute & 15], bg: palette[attribute >> 4] };
    if (lineArms[character]) {
      return { ...cell, arms: lineArms[character] };
    }
    return character === '█' ? { ...cell, block: true } : { ...cell, rows: font.glyph(character) };
  }));
}

// In the page: the canvas's cells against what they should show; each mismatch in a line.
function checkCanvas({ cells, font, scale }) {
  const canvas = document.querySelector('canvas');
  const { width, height } = canvas;
  const copy = document.createElement('canvas');
  copy.width = width;
  copy.height = height;
  const copyContext = copy.getContext('2d', { willReadFrequently: true });
  copyContext.drawImage(canvas, 0, 0);
  const pixels = copyContext.getImageData(0, 0, width, height).data;
  const cellWidth = width / 80;
  const cellHeight = height / 25;
  const left = Math.floor((cellWidth - font.width * scale) / 2);
  const top = Math.floor((cellHeight - font.height * scale) / 2);
  const stroke = Math.max(1, Math.floor(scale));
  const whole = Number.isInteger(scale);
  const channels = (colour) => [colour >> 16, (colour >> 8) & 255, colour & 255];
  const overlap = (a0, a1, b0, b1) => Math.max(0, Math.min(a1, b1) - Math.max(a0, b0));
  // The share of device pixel x, y of a glyph's box that its pixels cover.
  const share = (rows, x, y) => {
    if (whole) {
      const [column, row] = [Math.floor(x / scale), Math.floor(y / scale)];
      return x >= 0 && y >= 0 && column < font.width && row < font.height &&
        (rows[row] >> (font.width - 1 - column)) & 1 ? 1 : 0;
    }
    let sum = 0;
    for (let row = 0; row < font.height; ++row) {
      for (let column = 0; column < font.width; ++column) {
        if ((rows[row] >> (font.width - 1 - column)) & 1) {
          sum += overlap(x, x + 1, column * scale, (column + 1) * scale) *
            overlap(y, y + 1, row * scale, (row + 1) * scale);
        }
      }
    }
    return sum;
  };
  const found = [];
  const edges = [undefined, undefined, undefined, undefined];
  for (const cell of cells) {
    const x0 = cell.column * cellWidth;
    const y0 = cell.row * cellHeight;
    const at = (x, y) => {
      const i = ((y0 + y) * width + x0 + x) * 4;
      return [pixels[i], pixels[i + 1], pixels[i + 2]];
    };
    const isColour = (x, y, colour) => at(x, y).join() === channels(colour).join();
    const where = `row ${cell.row}, column ${cell.column} '${cell.character}'`;
    if (cell.rows) {
      let wrong = null;
      for (let y = 0; y < cellHeight && !wrong; ++y) {
        for (let x = 0; x < cellWidth && !wrong; ++x) {
          const ink = share(cell.rows, x - left, y - top);
          const expected = channels(cell.bg).map((b, k) => b + (channels(cell.fg)[k] - b) * ink);
          const seen = at(x, y);
          if (expected.some((value, k) => Math.abs(value - seen[k]) > (whole ? 0 : 4))) {
            wrong = `pixel ${x}, ${y} is ${seen}, not ${expected.map(Math.round)}`;
          }
        }
      }
      if (wrong) {
        found.push(`${where}: ${wrong}`);
      }
    } else if (cell.block) {
      for (let y = 0; y < cellHeight; ++y) {
        for (let x = 0; x < cellWidth; ++x) {
          if (!isColour(x, y, cell.fg)) {
            found.push(`${where}: pixel ${x}, ${y} is not the foreground`);
            y = cellHeight;
            break;
          }
        }
      }
    } else {
      // A line: its ink along each edge is the same in every cell that has an arm there, a
      // stroke wide, and none where it has no arm.
      for (let side = 0; side < 4; ++side) {
        const length = side < 2 ? cellWidth : cellHeight;
        let ink = '';
        for (let i = 0; i < length; ++i) {
          const x = side < 2 ? i : (side === 2 ? 0 : cellWidth - 1);
          const y = side >= 2 ? i : (side === 0 ? 0 : cellHeight - 1);
          ink += isColour(x, y, cell.fg) ? '#' : isColour(x, y, cell.bg) ? '.' : '?';
        }
        const inked = ink.split('#').length - 1;
        if (cell.arms[side] ? inked !== stroke || ink.includes('?') : ink !== '.'.repeat(length)) {
          found.push(`${where}: side ${side} shows ${ink}`);
        } else if (cell.arms[side]) {
          edges[side] ??= ink;
          if (edges[side] !== ink) {
            found.push(`${where}: side ${side} shows ${ink}, other cells ${edges[side]}`);
          }
        }
      }
    }
  }
  if (edges[0] !== edges[1] || edges[2] !== edges[3]) {
    found.push(`lines end at ${edges[0]} and ${edges[1]}, ${edges[2]} and ${edges[3]}`);
  }
  return found.slice(0, 12);
}

// The screen's place and size in the window.
function screenBox(page) {
  return page.evaluate(() => {
    const canvas = document.querySelector('canvas');
    const box = canvas.getBoundingClientRect();
    return {
      left: box.left, top: box.top, right: box.right, bottom: box.bottom, width: box.width,
      canvasWidth: canvas.width, canvasHeight: canvas.height, ratio: window.devicePixelRatio,
      pageWidth: document.documentElement.getBoundingClientRect().width,
      windowHeight: window.innerHeight,
    };
  });
}

let browser;
before(async () => { browser = await launch(); });
after(() => browser.close());

const sizes = [[320, 480], [500, 300], [640, 440], [760, 600], [800, 600], [1280, 460],
  [1920, 1080]];
for (const [width, height] of sizes) {
  for (const deviceScaleFactor of [1, 1.5, 2, 3]) {
    test(`at ${width} x ${height}, ${deviceScaleFactor}x, every cell shows its whole glyph`, async () => {
      const { page, log, close } = await open(browser, {
        contextOptions: { viewport: { width, height }, deviceScaleFactor },
      });
      const box = await screenBox(page);
      const cellWidth = box.canvasWidth / 80;
      assert.ok(Number.isInteger(cellWidth) && box.canvasHeight === 25 * 2 * cellWidth,
        `cells ${cellWidth} wide`);
      // In the window and one canvas pixel to each device pixel, at the largest cells that fit.
      assert.ok(box.left >= 0 && box.top >= 0 && box.right <= box.pageWidth &&
        box.bottom <= box.windowHeight, JSON.stringify(box));
      assert.ok(Math.abs(box.width * box.ratio - box.canvasWidth) < 0.5, JSON.stringify(box));
      assert.ok((cellWidth + 1) * 80 > box.pageWidth * box.ratio ||
        (cellWidth + 1) * 50 > box.windowHeight * box.ratio, JSON.stringify(box));
      const { font, scale } = fontFor(cellWidth, 2 * cellWidth);
      for (const [fixture, keys] of [['title', []], ['embryology_first_question', ['s', 'e']]]) {
        await type(page, keys);
        const cells = expectedCells(readFixture(fixture), font);
        const found = await page.evaluate(checkCanvas,
          { cells, font: { width: font.width, height: font.height }, scale });
        assert.deepEqual(found, [], `${fixture}, ${font.width}x${font.height} at ${scale}`);
      }
      assert.deepEqual(log.errors, []);
      await close();
    });
  }
}

// With scroll bars that take room, as on most desktops, the review makes the page scroll.
test('the screen keeps its size and place through the end, the review and a new run', async () => {
  const executablePath = execFileSync('sh', ['-c', 'command -v chromium']).toString().trim();
  const scrolling = await chromium.launch({ executablePath, ignoreDefaultArgs: ['--hide-scrollbars'] });
  try {
    for (const [width, height, deviceScaleFactor] of [[760, 600, 1], [760, 600, 2], [320, 480, 1],
      [1280, 460, 1.5]]) {
      const context = await scrolling.newContext({ viewport: { width, height }, deviceScaleFactor });
      const page = await context.newPage();
      await page.goto(pathToFileURL(testPage).href);
      const place = async () => {
        const { left, top, width: shown, canvasWidth, canvasHeight } = await screenBox(page);
        return { left, top, shown, canvasWidth, canvasHeight };
      };
      const first = await place();
      const box = await screenBox(page);
      assert.ok(box.right <= box.pageWidth && box.bottom <= box.windowHeight, JSON.stringify(box));
      // Embryology: 13 wrong, 14 wrong, then Q: two misses under the screen.
      await type(page, ['s', 'e', 'a', ' ', 'a', 'q']);
      assert.ok(await page.isVisible('#review'));
      assert.ok(await page.evaluate(() => document.documentElement.scrollHeight > window.innerHeight));
      assert.deepEqual(await place(), first, `at ${width} x ${height}, ${deviceScaleFactor}x`);
      await page.click('#again');
      assert.deepEqual(await place(), first, `again at ${width} x ${height}, ${deviceScaleFactor}x`);
      await context.close();
    }
  } finally {
    await scrolling.close();
  }
});

test('a new run is laid out for the window as it is then', async () => {
  const { page, close } = await open(browser);
  await type(page, ['s', 'e', 'a', 'q']);
  const before = (await screenBox(page)).canvasWidth;
  // The window changes while the page is not told of it.
  await page.evaluate(() => { window.holdResize = true; });
  await page.setViewportSize({ width: 640, height: 440 });
  assert.equal((await screenBox(page)).canvasWidth, before);
  await page.click('#again');
  const box = await screenBox(page);
  assert.equal(box.canvasWidth, 7 * 80);
  assert.ok(box.right <= box.pageWidth && box.bottom <= box.windowHeight, JSON.stringify(box));
  await close();
});

test('after the end, the last screen is drawn anew at a new size', async () => {
  const { page, log, close } = await open(browser);
  await type(page, ['s', 'i', ...answerAll('AAEAAAAAAAEA')]);
  await page.setViewportSize({ width: 1280, height: 1000 });
  await page.waitForFunction(() => document.querySelector('canvas').width === 15 * 80);
  const screen = await readScreen(page);
  assert.equal(screen.ended, true);
  assert.deepEqual(differences(screen, readFixture('summary_none_right')), []);
  assert.deepEqual(log.errors, []);
  await close();
});
