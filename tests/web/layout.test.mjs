// The page on a desktop: the screen at the largest cells that the whole window allows, whole in
// the first view, the controls beside or below it; the keyboard's focus never on a control that
// cannot be seen, given back to the screen by a click; a bounced key that leaves the verdict up.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { differences, launch, open, readFixture, readScreen, type } from './support.mjs';

let browser;
before(async () => { browser = await launch(); });
after(() => browser.close());

// The cells' width in device pixels for each window and pixel ratio: the largest that fits both
// the window's width (80 cells) and its height (25 rows of cells twice as high).
const windows = [
  { width: 500, height: 300, cells: { 1: 6, 1.5: 9 } },
  { width: 683, height: 384, cells: { 1: 7, 1.5: 11 } },
  { width: 1024, height: 300, cells: { 1: 6, 1.5: 9 } },
  { width: 1280, height: 460, cells: { 1: 9, 1.5: 13 } },
];

function placed(page) {
  return page.evaluate(() => {
    const box = (element) => element.getBoundingClientRect().toJSON();
    return {
      canvas: { width: document.querySelector('canvas').width, height: document.querySelector('canvas').height },
      screen: box(document.querySelector('canvas')),
      explain: box(document.getElementById('explain-control')),
      pageWidth: document.documentElement.getBoundingClientRect().width,
      windowHeight: window.innerHeight,
      scrolled: window.scrollY,
    };
  });
}

for (const { width, height, cells } of windows) {
  for (const deviceScaleFactor of [1, 1.5]) {
    test(`at ${width} x ${height}, ${deviceScaleFactor}x, the screen takes cells ${cells[deviceScaleFactor]} pixels wide, whole in the first view`, async () => {
      const { page, log, close } = await open(browser, {
        contextOptions: { viewport: { width, height }, deviceScaleFactor },
      });
      const at = await placed(page);
      assert.deepEqual(at.canvas, { width: 80 * cells[deviceScaleFactor], height: 50 * cells[deviceScaleFactor] });
      assert.ok(at.scrolled === 0 && at.screen.left >= 0 && at.screen.top >= 0 &&
        at.screen.right <= at.pageWidth && at.screen.bottom <= at.windowHeight, JSON.stringify(at));
      assert.deepEqual(differences(await readScreen(page), readFixture('title')), []);
      // The controls stand beside the screen or below it, never over it.
      assert.ok(at.explain.left >= at.screen.right || at.explain.top >= at.screen.bottom,
        JSON.stringify(at));
      await page.locator('#explain-control').scrollIntoViewIfNeeded();
      assert.ok(await page.locator('#explain').isVisible());
      assert.deepEqual(log.errors, []);
      await close();
    });
  }
}

test('a window made smaller lays the screen out afresh, whole in the view', async () => {
  const { page, close } = await open(browser, { contextOptions: { viewport: { width: 1280, height: 460 } } });
  await type(page, ['s', 'e']);
  await page.setViewportSize({ width: 500, height: 300 });
  await page.waitForFunction(() => document.querySelector('canvas').width === 6 * 80);
  const at = await placed(page);
  assert.ok(at.screen.right <= at.pageWidth && at.screen.bottom <= at.windowHeight, JSON.stringify(at));
  assert.deepEqual(differences(await readScreen(page), readFixture('embryology_first_question')), []);
  await close();
});

// Walks the page with Tab until the focus comes round again; each control it lands on must be
// seen: brought into view, its box, or that of the label it stands in, at least 8 pixels each
// way, visible, and on top at its middle.
async function tabStops(page) {
  await page.evaluate(() => document.activeElement?.blur());
  const stops = [];
  for (let i = 0; i < 40; ++i) {
    await page.keyboard.press('Tab');
    const stop = await page.evaluate(() => {
      const focused = document.activeElement;
      if (!focused || focused === document.body) {
        return null;
      }
      const seen = (element) => {
        if (!element?.checkVisibility({ visibilityProperty: true, opacityProperty: true })) {
          return false;
        }
        element.scrollIntoView({ block: 'nearest' });
        const box = element.getBoundingClientRect();
        const top = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
        return box.width >= 8 && box.height >= 8 && element.contains(top);
      };
      const name = `${focused.tagName} ${focused.id || focused.textContent.slice(0, 30)}`;
      return { name, seen: seen(focused) || seen(focused.closest('label')) };
    });
    if (!stop || stops.some((seen) => seen.name === stop.name)) {
      break;
    }
    stops.push(stop);
  }
  return stops;
}

test('Tab never lands on a control that cannot be seen', async () => {
  const { page, log, close } = await open(browser, { explain: false });
  for (const [where, keys] of [['the title', []], ['the subjects', ['s']], ['a question', ['e']],
    ['the feedback', ['c']], ['the end', ['q']]]) {
    await type(page, keys);
    const stops = await tabStops(page);
    assert.ok(stops.some((stop) => stop.name === 'INPUT explain'), `${where}: ${JSON.stringify(stops)}`);
    assert.deepEqual(stops.filter((stop) => !stop.seen), [], where);
  }
  assert.deepEqual(log.errors, []);
  await close();
});

const heading = (page) => page.textContent('#reading h2');

test('after a click on the checkbox the keys go to the quiz; reached with Tab, Space works it', async () => {
  const { page, log, close } = await open(browser, { explain: false });
  await type(page, ['s', 'e']);
  await page.click('#explain');
  assert.equal(await page.isChecked('#explain'), true);
  await type(page, ['c']);
  assert.deepEqual(differences(await readScreen(page), readFixture('explain_correct_13')), []);
  await page.click('#explain');
  await type(page, [' ']);
  assert.equal(await page.isChecked('#explain'), false, 'Space went to the quiz, not the checkbox');
  assert.equal(await heading(page), 'Embryology', 'the next question');
  // With the keyboard: Tab to the checkbox, and Space works it, not the quiz.
  await page.evaluate(() => document.activeElement?.blur());
  while (await page.evaluate(() => document.activeElement?.id !== 'explain')) {
    await page.keyboard.press('Tab');
  }
  await page.keyboard.press('Space');
  assert.equal(await page.isChecked('#explain'), true);
  assert.equal(await heading(page), 'Embryology');
  assert.deepEqual(log.errors, []);
  await close();
});

test('after a click on a study control Space goes to the quiz', async () => {
  const { page, log, close } = await open(browser);
  await type(page, ['s', 'e', 'c']);
  await page.click('#study-keep');
  await type(page, [' ']);
  assert.equal(await page.isChecked('#study-keep'), true, 'Space went to the quiz, not the checkbox');
  assert.equal(await heading(page), 'Embryology', 'the next question');
  assert.deepEqual(log.errors, []);
  await close();
});

test('a key that bounces after the answer leaves the verdict up; the next press goes on', async () => {
  for (const second of ['c', ' ', 'q']) {
    const { page, log, close } = await open(browser);
    await type(page, ['s', 'e']);
    // Two presses a few milliseconds apart, as a bouncing key or a double press gives them.
    await page.keyboard.press('c');
    await page.keyboard.press(second === ' ' ? 'Space' : second);
    const screen = await readScreen(page);
    assert.deepEqual(differences(screen, readFixture('feedback_correct')), [], `then ${second}`);
    assert.equal(screen.ended, false);
    await type(page, [' ']);
    assert.equal(await heading(page), 'Embryology', `then ${second}: the next question`);
    assert.deepEqual(log.errors, []);
    await close();
  }
});
