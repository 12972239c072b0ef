// Bursts of random keys from fixed seeds at each kind of screen: no error on the console, and
// the page still answers afterwards.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { launch, open, readScreen, summaryFigures, type } from './support.mjs';

const named = ['Enter', 'Escape', 'Backspace', 'Tab', 'Space', 'ArrowUp', 'ArrowDown', 'ArrowLeft',
  'ArrowRight', 'Home', 'End', 'PageUp', 'PageDown', 'Insert', 'Delete', 'Shift', 'Control', 'Alt',
  ...Array.from({ length: 12 }, (_, i) => `F${i + 1}`)];
const typed = [...'abcdeqrsABCDEQRSfgijkmnotxz0123456789-=[];\',./`\\'];
const modifiers = ['', '', '', 'Shift+', 'Control+', 'Alt+', 'Control+Alt+', 'Alt+Shift+'];

// A small linear congruential generator, so that each seed gives the same keys every time.
function randomKeys(seed, count) {
  let state = seed;
  const next = (n) => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return state % n;
  };
  return Array.from({ length: count }, () => {
    const pool = next(3) ? typed : named;
    return modifiers[next(modifiers.length)] + pool[next(pool.length)];
  });
}

const screens = [
  ['the title', []],
  ['the subject menu', ['s']],
  ['a question', ['s', 'b']],
  ['the feedback', ['s', 'b', 'a']],
  ['the summary at the end', ['s', 'b', 'a', 'q']],
];

let browser;
before(async () => { browser = await launch(); });
after(() => browser.close());

describe('bad input', { concurrency: true }, () => {
  for (const [index, [name, path]] of screens.entries()) {
    test(`3,000 random keys at ${name}`, async () => {
      const { page, log, close } = await open(browser);
      await type(page, path);
      for (const key of randomKeys(1000 + index, 3000)) {
        await page.keyboard.press(key);
      }
      // From any screen, S I A Q reaches a summary; after the end, Start again comes first.
      if ((await readScreen(page)).ended) {
        await page.click('#again');
      }
      await type(page, ['s', 'i', 'a', 'q']);
      const screen = await readScreen(page);
      assert.equal(screen.ended, true);
      const { answered, right, wrong, percentage } = summaryFigures(screen.rows);
      assert.ok(answered >= 1);
      assert.equal(right + wrong, answered);
      assert.equal(percentage, Math.floor(right * 100 / answered));
      assert.deepEqual(log.errors, []);
      await close();
    });
  }
});
