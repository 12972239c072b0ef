// The page itself: what it loads, its policy, what it paints at a fixed size, what it gives
// screen readers, its cursor and its keys for touch screens.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { dirname } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, test } from 'node:test';
import {
  differences, launch, open, readFixture, readScreen, releasePage, serve, type,
} from './support.mjs';

let browser;
before(async () => { browser = await launch(); });
after(() => browser.close());

async function checkAlone(url) {
  const { page, log, close } = await open(browser, { url });
  assert.deepEqual(differences(await readScreen(page), readFixture('title')), []);
  await type(page, ['s', 'e', 'c', ' ', 'q']);
  assert.deepEqual(log.requests, [url]);
  assert.deepEqual(log.errors, []);
  const policy = await page.getAttribute('meta[http-equiv="Content-Security-Policy"]', 'content');
  const sources = policy.split(';').map((part) => part.trim().split(/\s+/));
  assert.deepEqual(sources.find(([name]) => name === 'default-src'), ['default-src', "'none'"]);
  for (const [name, ...allowed] of sources) {
    for (const source of allowed) {
      assert.match(source, /^'(none|wasm-unsafe-eval|sha256-[A-Za-z0-9+/=]+)'$/, name);
    }
  }
  // Anything from outside the page is refused.
  const refused = await page.evaluate(() => new Promise((resolve) => {
    document.addEventListener('securitypolicyviolation', (event) => resolve(event.violatedDirective));
    const image = document.createElement('img');
    image.src = 'http://127.0.0.1:9/x.png';
    document.body.append(image);
  }));
  assert.match(refused, /img-src|default-src/);
  assert.equal(await page.title(), 'NEURODRILL - neuroanatomy drill and practice');
  assert.equal(await page.getAttribute('html', 'lang'), 'en');
  await close();
}

test('from disk, the page loads nothing but itself', async () => {
  await checkAlone(pathToFileURL(releasePage).href);
});

test('from a loopback server, the page loads nothing but itself', async () => {
  const server = await serve(dirname(releasePage), 18080, 'neurodrill.html');
  try {
    await checkAlone(server.url);
  } finally {
    server.stop();
  }
});

// A screenshot decoded into pixels by the browser, outside the page's policy.
async function screenshotPixels(page) {
  const png = (await page.screenshot()).toString('base64');
  const box = await page.locator('canvas').boundingBox();
  const ratio = await page.evaluate(() => window.devicePixelRatio);
  const decoder = await page.context().newPage();
  const pixels = await decoder.evaluate(async (data) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    return { width: image.width, data: [...context.getImageData(0, 0, image.width, image.height).data] };
  }, png);
  await decoder.close();
  const left = Math.round(box.x * ratio);
  const top = Math.round(box.y * ratio);
  const cellWidth = Math.round(box.width * ratio) / 80;
  const cellHeight = Math.round(box.height * ratio) / 25;
  const at = (x, y) => {
    const i = (y * pixels.width + x) * 4;
    return '#' + pixels.data.slice(i, i + 3).map((v) => v.toString(16).padStart(2, '0')).join('');
  };
  // The colour of a pixel of a cell, counted from the cell's top left.
  return { cellWidth, cellHeight, pixel: (row, column, x, y) =>
    at(left + column * cellWidth + x, top + row * cellHeight + y) };
}

for (const deviceScaleFactor of [1, 1.5]) {
  test(`a screenshot at ${deviceScaleFactor}x shows the title's colours and joined glyphs`, async () => {
    const { page, close } = await open(browser, { contextOptions: { deviceScaleFactor } });
    const { cellWidth, cellHeight, pixel } = await screenshotPixels(page);
    assert.ok(Number.isInteger(cellWidth) && cellHeight === 2 * cellWidth);
    assert.equal(pixel(0, 40, 3, 3), '#00aaaa', 'the title is cyan');
    // The banner's full block at row 3, column 5 is black to every edge of its cell.
    for (let y = 0; y < cellHeight; ++y) {
      for (let x = 0; x < cellWidth; ++x) {
        assert.equal(pixel(3, 5, x, y), '#000000', `full block pixel ${x}, ${y}`);
      }
    }
    // The menu frame's top left corner at row 14, column 2 is yellow, and its strokes run on
    // across both edges into the frame's next cells.
    const across = [...Array(cellHeight).keys()].find((y) => pixel(14, 2, cellWidth - 1, y) === '#ffff55');
    const down = [...Array(cellWidth).keys()].find((x) => pixel(14, 2, x, cellHeight - 1) === '#ffff55');
    assert.ok(across !== undefined && down !== undefined, 'the corner reaches both edges');
    assert.equal(pixel(14, 3, 0, across), '#ffff55', 'joined on the right');
    assert.equal(pixel(15, 2, down, 0), '#ffff55', 'joined below');
    assert.equal(pixel(14, 2, down, across), '#ffff55', 'the corner itself');
    await close();
  });
}

test('screen readers get the rows as text and hear each question, verdict and summary', async () => {
  const { page, close } = await open(browser);
  const rows = await page.locator('#rows div').allTextContents();
  assert.equal(rows.length, 25);
  assert.ok(rows.every((row) => [...row].length === 80));
  assert.match(rows[11], /NEUROANATOMY DRILL AND PRACTICE/);
  assert.equal(await page.getAttribute('#announcer', 'aria-live'), 'polite');
  await type(page, ['s', 'e']);
  assert.match(await page.textContent('#announcer'), /^The neural plate forms[^]*E\. Lateral plate mesoderm$/);
  await type(page, ['a']);
  assert.match(await page.textContent('#announcer'), /^Wrong\. The right answer was C/);
  await type(page, ['q']);
  assert.match(await page.textContent('#announcer'), /You answered 1 questions\..*about 0%\./);
  await close();
});

test('the cursor blinks, and stays still for reduced motion', async () => {
  const blinking = async (reducedMotion) => {
    const { page, close } = await open(browser, { contextOptions: { reducedMotion } });
    const animation = await page.$eval('#cursor', (cursor) => getComputedStyle(cursor).animationName);
    await close();
    return animation;
  };
  assert.equal(await blinking('no-preference'), 'blink');
  assert.equal(await blinking('reduce'), 'none');
});

test('on a touch screen, keys under the screen work every screen', async () => {
  const { page, log, close } = await open(browser, { contextOptions: { hasTouch: true, isMobile: true } });
  const tap = async (label) => {
    await page.waitForTimeout(320);
    await page.locator('#touch-keys button', { hasText: new RegExp(`^${label}`) }).tap();
  };
  assert.ok(await page.isVisible('#touch-keys'));
  await tap('S');
  await tap('E Embryology');
  assert.deepEqual(differences(await readScreen(page), readFixture('embryology_first_question')), []);
  await tap('C');
  assert.deepEqual(differences(await readScreen(page), readFixture('feedback_correct')), []);
  await tap('Continue');
  await tap('A');
  await tap('Q');
  assert.equal((await readScreen(page)).ended, true);
  assert.deepEqual(log.errors, []);
  await close();
});

// Whether the page still cancels a key, and what it says, where the program cannot run.
async function failedPage(page) {
  await page.evaluate(() => {
    window.cancelled = [];
    window.addEventListener('keydown', (event) => window.cancelled.push(event.defaultPrevented));
  });
  await page.keyboard.press('s');
  await page.keyboard.press('F5');
  return {
    cancelled: await page.evaluate(() => window.cancelled),
    message: (await page.isVisible('#failure')) ? await page.textContent('#failure') : '',
  };
}

test('where WebAssembly is missing, the page says so and leaves the keys to the browser', async () => {
  const context = await browser.newContext();
  await context.addInitScript(() => { delete globalThis.WebAssembly; });
  const page = await context.newPage();
  await page.goto(pathToFileURL(releasePage).href);
  const { cancelled, message } = await failedPage(page);
  assert.deepEqual(cancelled, [false, false]);
  assert.match(message, /cannot run here.*WebAssembly/);
  await context.close();
});

test('where a policy blocks WebAssembly, the page says so and leaves the keys to the browser', async () => {
  const context = await browser.newContext();
  const page = await context.newPage();
  const html = readFileSync(releasePage, 'utf8');
  await page.route('http://neurodrill.test/', (route) => route.fulfill({
    body: html, contentType: 'text/html',
    headers: { 'Content-Security-Policy': "script-src 'unsafe-inline'" },
  }));
  await page.goto('http://neurodrill.test/');
  const { cancelled, message } = await failedPage(page);
  assert.deepEqual(cancelled, [false, false]);
  assert.match(message, /cannot run here.*wasm-unsafe-eval/);
  await context.close();
});

test('without JavaScript the page says that it needs it', async () => {
  const context = await browser.newContext({ javaScriptEnabled: false });
  const page = await context.newPage();
  await page.goto(pathToFileURL(releasePage).href);
  assert.match(await page.textContent('noscript'), /needs JavaScript/);
  const box = await page.locator('noscript p').boundingBox();
  assert.ok(box && box.width > 0 && box.height > 0);
  await context.close();
});

test('in a frame the page says that a click gives it the keys, and then takes them', async () => {
  const context = await browser.newContext({ viewport: { width: 1000, height: 800 } });
  const page = await context.newPage();
  const html = readFileSync(releasePage, 'utf8');
  await page.route('http://site.test/neurodrill.html', (route) => route.fulfill({ body: html, contentType: 'text/html' }));
  await page.route('http://site.test/', (route) => route.fulfill({
    contentType: 'text/html',
    body: '<!doctype html><title>A site</title><button id="outside">outside</button>' +
      '<iframe src="/neurodrill.html" width="900" height="700"></iframe>',
  }));
  await page.goto('http://site.test/');
  await page.focus('#outside');
  const frame = page.frameLocator('iframe');
  await frame.locator('#screen[data-painted]').waitFor({ state: 'attached' });
  const note = frame.locator('#framed');
  assert.equal(await note.isVisible(), true);
  assert.equal(await note.textContent(), 'Click the screen to give it the keys.');
  await frame.locator('#screen').click({ position: { x: 5, y: 5 } });
  assert.equal(await note.isVisible(), false);
  await page.keyboard.press('s');
  assert.match(await frame.locator('#announcer').textContent(), /^Type the first letter of a subject/);
  await context.close();
});
