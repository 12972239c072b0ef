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

test('keys the program takes are kept from the browser, others are not', async () => {
  const { page, close } = await open(browser);
  await page.evaluate(() => {
    window.kept = {};
    window.addEventListener('keydown', (event) => { window.kept[event.key] = event.defaultPrevented; });
  });
  await type(page, ['s', 'e', 'ArrowDown', 'Tab', 'F5', 'Control+r', 'F7', 'PageDown', 'Shift',
    'Meta']);
  const kept = await page.evaluate(() => window.kept);
  assert.deepEqual(kept, { s: true, e: true, ArrowDown: true, Tab: true, F5: true, Control: false,
    r: true, F7: true, PageDown: true, Shift: false, Meta: false });
  await close();
});
