// Shared by the browser tests: the browser, the pages, the server, and the screen as the page
// shows it, read back from its canvas pixels, its text rows and its cursor.
import { execFileSync, spawn } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
// NEURODRILL_PAGE and NEURODRILL_TEST_PAGE name other builds of the two pages.
export const releasePage = process.env.NEURODRILL_PAGE ?? resolve(root, 'dist/neurodrill.html');
export const testPage = process.env.NEURODRILL_TEST_PAGE ??
  resolve(root, 'build-web/src/web/sealed/neurodrill_test.html');
export const goldenDir = resolve(root, 'tests/quiz/golden');

// 9 x 18 device pixels a cell, beside the scroll bar's gutter.
export const viewport = { width: 800, height: 600 };

const chromiumPath = () => execFileSync('sh', ['-c', 'command -v chromium']).toString().trim();

export function launch() {
  return chromium.launch({ executablePath: chromiumPath() });
}

// A browser on a profile kept in the folder, whose visits find what earlier ones stored.
export function launchProfile(folder, options) {
  return chromium.launchPersistentContext(folder, { executablePath: chromiumPath(), ...options });
}

// A page of the browser with its console errors, page errors and requests recorded.
export async function open(browser, { url = pathToFileURL(testPage).href, ticks, contextOptions,
  waitUntil = 'load', explain, program = true } = {}) {
  const context = await browser.newContext({ viewport, ...contextOptions });
  const page = await context.newPage();
  const log = { errors: [], requests: [] };
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning') {
      log.errors.push(message.text());
    }
  });
  page.on('pageerror', (error) => log.errors.push(error.message));
  page.on('request', (request) => log.requests.push(request.url()));
  if (ticks) {
    await page.addInitScript((list) => { globalThis.neurodrillTicks = list; }, ticks);
  }
  // Before the page's own listener, so that a test can keep a change of size from it.
  await page.addInitScript(() => {
    window.addEventListener('resize', (event) => {
      if (window.holdResize) {
        event.stopImmediatePropagation();
      }
    });
  });
  if (explain !== undefined) {
    // As a student's earlier visit left the setting.
    await page.addInitScript((on) => {
      if (!sessionStorage.getItem('setting placed')) {
        sessionStorage.setItem('setting placed', 'yes');
        localStorage.setItem('neurodrill.explain', on ? 'on' : 'off');
      }
    }, explain);
  }
  await page.goto(url, { waitUntil });
  if (waitUntil === 'load' && program) {
    // The program unpacks itself after the load; its first screen tells that it runs.
    await page.waitForSelector('#screen[data-painted]', { state: 'attached' });
  }
  return { page, log, close: () => context.close() };
}

// PC key names as the browser's keyboard names them. Each key waits until the page takes keys
// again, for it drops a second key within 250 ms of the one that answered a question.
const keyNames = { ' ': 'Space' };
export async function type(page, keys) {
  for (const key of keys) {
    await page.waitForFunction(() => {
      const answered = performance.getEntriesByName('neurodrill-answered')[0];
      return !answered || performance.now() - answered.startTime >= 260;
    });
    await page.keyboard.press(keyNames[key] ?? key);
  }
}

// What the page shows: each row's text, each cell's colours (palette indices found among its
// pixels), the cursor's cell, and whether the end line is up.
export async function readScreen(page) {
  return page.evaluate(() => {
    const palette = [0x000000, 0x0000aa, 0x00aa00, 0x00aaaa, 0xaa0000, 0xaa00aa, 0xaa5500,
      0xaaaaaa, 0x555555, 0x5555ff, 0x55ff55, 0x55ffff, 0xff5555, 0xff55ff, 0xffff55, 0xffffff];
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
    const colours = [];
    for (let row = 0; row < 25; ++row) {
      const line = [];
      for (let column = 0; column < 80; ++column) {
        const found = new Set();
        for (let y = row * cellHeight; y < (row + 1) * cellHeight; ++y) {
          for (let x = column * cellWidth; x < (column + 1) * cellWidth; ++x) {
            const at = (y * width + x) * 4;
            const rgb = (pixels[at] << 16) | (pixels[at + 1] << 8) | pixels[at + 2];
            found.add(palette.indexOf(rgb));
          }
        }
        line.push([...found].sort((a, b) => a - b));
      }
      colours.push(line);
    }
    const box = canvas.getBoundingClientRect();
    const mark = document.getElementById('cursor').getBoundingClientRect();
    const cursor = {
      row: Math.floor((mark.top - box.top) / (box.height / 25)),
      column: Math.floor((mark.left + mark.width / 2 - box.left) / (box.width / 80)),
    };
    const rows = [...document.querySelectorAll('#rows div')].map((row) => row.textContent);
    return { rows, colours, cursor, ended: !document.getElementById('ended').hidden };
  });
}

const attributeLetters = { '.': 0x07, y: 0x0e, w: 0x0f, b: 0x17, c: 0x30, W: 0x3f, r: 0x4e, g: 0x70 };

// A golden fixture: the cursor, 25 rows of glyphs and 25 rows of attributes.
export function readFixture(name) {
  const lines = readFileSync(resolve(goldenDir, name + '.txt'), 'utf8').split('\n')
    .filter((line) => !line.startsWith('#'));
  const [, row, column] = lines[0].split(' ');
  const glyphs = lines.slice(1, 26).map((line) => [...line]);
  const attributes = lines.slice(26, 51).map((line) => {
    const cells = [];
    for (let i = 0; i < line.length; ++i) {
      if (line[i] === '{') {
        cells.push(parseInt(line.slice(i + 1, i + 3), 16));
        i += 3;
      } else {
        cells.push(attributeLetters[line[i]]);
      }
    }
    return cells;
  });
  return { cursor: { row: Number(row), column: Number(column) }, glyphs, attributes };
}

const blanks = new Set([' ', '\u00a0']);

// The cells where the page differs from the fixture, one line each; the foreground of a blank
// cell and the background of a full block cannot be seen, so they are not judged.
export function differences(screen, fixture) {
  const found = [];
  if (screen.cursor.row !== fixture.cursor.row || screen.cursor.column !== fixture.cursor.column) {
    found.push(`cursor at ${screen.cursor.row} ${screen.cursor.column}, ` +
      `expected ${fixture.cursor.row} ${fixture.cursor.column}`);
  }
  for (let row = 0; row < 25; ++row) {
    const glyphs = [...screen.rows[row]];
    for (let column = 0; column < 80; ++column) {
      const glyph = fixture.glyphs[row][column] ?? ' ';
      const attribute = fixture.attributes[row][column];
      const foreground = attribute & 15;
      const background = attribute >> 4;
      const seen = screen.colours[row][column];
      const expected = blanks.has(glyph) ? [background]
        : glyph === '\u2588' ? [foreground] : [...new Set([foreground, background])];
      const sameGlyph = glyphs[column] === glyph ||
        (blanks.has(glyphs[column]) && blanks.has(glyph));
      if (!sameGlyph || expected.sort((a, b) => a - b).join() !== seen.join()) {
        found.push(`row ${row}, column ${column}: expected '${glyph}' colours ${expected}, ` +
          `page shows '${glyphs[column]}' colours ${seen}`);
      }
    }
  }
  return found.slice(0, 20);
}

// The quiz's own answer-and-continue key path.
export function answerAll(letters) {
  return [...letters].flatMap((letter) => [letter, ' ']);
}

// The subject table of the bank: letter, first and last question.
export function subjects() {
  const source = readFileSync(resolve(root, 'src/bank/catalogue.hpp'), 'utf8');
  return [...source.matchAll(/\{'(\w)', "[^"]*", \d+, \d+, (\d+), (\d+)\}/g)]
    .map(([, letter, first, last]) => ({ letter, first: Number(first), last: Number(last) }));
}

// The question that the random source draws from a tick count below 32768, as the program's own
// draw wrote them at build time.
let draws = null;
export function questionDrawn(tick) {
  draws ??= JSON.parse(readFileSync(resolve(root, 'build/tests/question_draws.json'), 'utf8'));
  return draws[tick];
}

// The first tick count that draws the question.
export function tickDrawing(question) {
  let tick = 0;
  while (questionDrawn(tick) !== question) {
    ++tick;
  }
  return tick;
}

// The summary's four figures.
export function summaryFigures(rows) {
  const text = rows.join('\n');
  const figure = (pattern) => Number(text.match(pattern)?.[1]);
  return {
    answered: figure(/You answered\s+(\d+)/),
    right: figure(/You got\s+(\d+)/),
    wrong: figure(/and\s+(\d+)\s+wrong/),
    percentage: figure(/about\s+(\d+)%/),
  };
}

// The server of ./web, on a port of its own choosing from the one given, with what it printed
// on starting.
export async function serve(folder, firstPort, pageName, options = []) {
  const server = spawn(process.execPath, [resolve(root, 'scripts/serve.mjs'), folder,
    String(firstPort), pageName, ...options], { stdio: ['ignore', 'pipe', 'inherit'] });
  let output = '';
  const url = await new Promise((resolveUrl, reject) => {
    server.stdout.on('data', (data) => {
      output += data.toString();
      const match = output.match(/(http:\/\/127\.0\.0\.1:\d+\/\S*).*\n/);
      if (match) {
        resolveUrl(match[1]);
      }
    });
    server.on('exit', () => reject(new Error(`the server ended: ${output}`)));
  });
  return { url, output: () => output, stop: () => server.kill() };
}
