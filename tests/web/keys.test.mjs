// Keys as the PC gives them: typed ahead, lower case, keys without a character, keys the
// program takes kept from the browser.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { after, before, test } from 'node:test';
import { differences, launch, tickDrawing, open, readFixture, readScreen, testPage, type } from './support.mjs';

let browser;
before(async () => { browser = await launch(); });
after(() => browser.close());

async function screenAfter(keys, options) {
  const { page, log, close } = await open(browser, options);
  await type(page, keys);
  const screen = await readScreen(page);
  assert.deepEqual(log.errors, []);
  await close();
  return screen;
}

// The page arrives in two parts, so that the keys come while only its first script has run.
async function serveInTwoParts(page) {
  const text = readFileSync(page, 'utf8');
  const split = text.indexOf('</script>', text.indexOf('neurodrillEarlyListener')) + '</script>'.length;
  let sendRest;
  const rest = new Promise((resolve) => { sendRest = resolve; });
  const server = createServer(async (request, response) => {
    response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
    response.write(text.slice(0, split));
    await rest;
    response.end(text.slice(split));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, sendRest,
    stop: () => new Promise((resolve) => server.close(resolve)) };
}

test('keys typed while the page loads are taken in order', async () => {
  const server = await serveInTwoParts(testPage);
  const { page, log, close } = await open(browser, { url: server.url, waitUntil: 'commit' });
  await page.waitForFunction(() => Array.isArray(window.neurodrillEarlyKeys));
  await type(page, ['s', 'e']);
  assert.equal(await page.evaluate(() => window.neurodrillEarlyKeys.length), 2);
  server.sendRest();
  await page.waitForFunction(() => document.querySelector('#rows div:nth-child(3)')?.textContent.trim());
  assert.deepEqual(differences(await readScreen(page), readFixture('embryology_first_question')), []);
  assert.deepEqual(log.errors, []);
  await close();
  await server.stop();
});

test('keys without a character act as the character of their scan code', async () => {
  const cases = [
    ['PgDn at the title quits', ['PageDown'], 'title', true],
    ['F7 answers A', ['s', 'e', 'F7'], 'feedback_wrong', false],
    ['Delete opens the subjects', ['Delete'], 'subject_menu_first', false],
  ];
  for (const [name, keys, fixture, ends] of cases) {
    const screen = await screenAfter(keys);
    assert.deepEqual(differences(screen, readFixture(fixture)), [], name);
    assert.equal(screen.ended, ends, name);
  }
});

test('Insert starts random practice', async () => {
  const screen = await screenAfter(['Insert'], { ticks: [tickDrawing(1)] });
  const introduction = await screenAfter(['s', 'i']);
  assert.deepEqual(screen.rows, introduction.rows);
});

test('PgDn at the feedback prompt goes on to the next question', async () => {
  const screen = await screenAfter(['s', 'e', 'c', 'PageDown']);
  const second = await screenAfter(['s', 'e', 'c', ' ']);
  assert.deepEqual(screen, second);
  assert.equal(screen.ended, false);
  assert.notDeepEqual(screen.rows, (await screenAfter(['s', 'e'])).rows);
});

test('keys outside A to E change nothing at a question', async () => {
  const others = ['f', 'q', 'z', 'Q', '1', '?', 'Escape', 'Enter', ' ', 'Tab', 'Backspace',
    'ArrowUp', 'ArrowDown', 'Home', 'End', 'PageUp', 'PageDown', 'Insert', 'Delete', 'F1', 'F6',
    'F11', 'F12', 'Shift+F7', 'Control+a', 'Alt+b', 'Shift', 'Control'];
  const screen = await screenAfter(['s', 'e', ...others]);
  assert.deepEqual(differences(screen, readFixture('embryology_first_question')), []);
});

// Records, for each key pressed, whether the page kept it from the browser.
async function keptFromBrowser(page, keys) {
  await page.evaluate(() => {
    window.kept = [];
    window.addEventListener('keydown', (event) => {
      window.kept.push([event.key, event.defaultPrevented]);
    });
  });
  for (const key of keys) {
    await page.keyboard.press(key);
  }
  return page.evaluate(() => window.kept);
}

test('keys the program takes are kept from the browser, and the browser keeps its own', async () => {
  const { page, close } = await open(browser);
  assert.deepEqual(await keptFromBrowser(page, ['s', 'e', 'ArrowDown', 'x', 'Home']),
    [['s', true], ['e', true], ['ArrowDown', true], ['x', true], ['Home', true]]);
  // At the question, none of the browser's keys is cancelled or reaches the quiz.
  const browserKeys = ['Control+c', 'Control+f', 'Control+p', 'Control+Minus', 'Control+Equal',
    'Control+r', 'Control+a', 'Alt+b', 'Alt+d', 'Meta+c', 'F5', 'F6', 'F11', 'F12', 'Tab',
    'Shift+Tab', 'Control+Shift+i'];
  const kept = await keptFromBrowser(page, browserKeys);
  assert.deepEqual(kept.filter(([key]) => !['Control', 'Alt', 'Meta', 'Shift'].includes(key))
    .filter(([, prevented]) => prevented), []);
  assert.deepEqual(differences(await readScreen(page), readFixture('embryology_first_question')), []);
  await close();
});

test('at the feedback prompt the browser keys do not go on to the next question', async () => {
  const { page, close } = await open(browser);
  await type(page, ['s', 'e', 'c']);
  for (const key of ['Control+c', 'Control+f', 'Control+Minus', 'F5', 'Tab']) {
    await page.keyboard.press(key);
  }
  await page.focus('body');
  assert.deepEqual(differences(await readScreen(page), readFixture('feedback_correct')), []);
  await close();
});

test('a key held down acts once', async () => {
  const { page, close } = await open(browser);
  await type(page, ['s', 'e']);
  await page.keyboard.down('c');
  for (let i = 0; i < 5; ++i) {
    await page.dispatchEvent('body', 'keydown', { key: 'c', code: 'KeyC', repeat: true, bubbles: true });
  }
  await page.keyboard.up('c');
  assert.deepEqual(differences(await readScreen(page), readFixture('feedback_correct')), []);
  await close();
});

test('text an input method commits reaches the quiz as its keys, in order', async () => {
  const { page, close } = await open(browser);
  await page.evaluate(() => {
    document.body.dispatchEvent(new CompositionEvent('compositionend', { data: 'sec', bubbles: true }));
  });
  assert.deepEqual(differences(await readScreen(page), readFixture('feedback_correct')), []);
  await close();
});
