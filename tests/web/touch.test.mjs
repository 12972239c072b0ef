// Phones and touch: the keys each screen takes, taps on the screen's own lines, the reading view
// of a narrow upright screen, and taps that come too soon after a change.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { launch, open, readScreen, summaryFigures } from './support.mjs';

let browser;
before(async () => { browser = await launch(); });
after(() => browser.close());

const upright = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const sideways = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// The Embryology keys, from the answer key of the bank.
const embryologyKeys = 'CBDCDCAE';

const keyNames = (page) => page.locator('#touch-keys button').evaluateAll(
  (buttons) => buttons.map((button) => button.getAttribute('aria-label') || button.textContent));

// Waits out the moment after a change in which taps are ignored.
const settle = (page) => page.waitForTimeout(320);

// Taps the middle of a cell of the screen.
async function tapCell(page, row, column) {
  const box = await page.locator('canvas').boundingBox();
  await page.touchscreen.tap(box.x + (column + 0.5) * box.width / 80, box.y + (row + 0.5) * box.height / 25);
}

// The row where an option's letter stands at a question.
function optionRow(rows, letter) {
  return rows.findIndex((row) => new RegExp(`^\\s+${letter}\\. `).test(row));
}

test('the on-screen keys are those the screen takes, named, and none after the end', async () => {
  const { page, log, close } = await open(browser, { contextOptions: sideways });
  assert.deepEqual(await keyNames(page), ['Q: Quit now', 'R: A random selection of questions', 'S: The list of subjects']);
  await settle(page);
  await page.locator('#touch-keys').getByRole('button', { name: 'S: The list of subjects' }).tap();
  const subjects = await keyNames(page);
  assert.equal(subjects.length, 14);
  assert.equal(subjects[1], 'E: Embryology');
  await settle(page);
  await page.locator('#touch-keys button', { hasText: 'E Embryology' }).tap();
  assert.deepEqual((await keyNames(page)).map((name) => name.slice(0, 8)),
    ['Answer A', 'Answer B', 'Answer C', 'Answer D', 'Answer E']);
  await settle(page);
  await page.locator('#touch-keys button', { hasText: /^C$/ }).tap();
  assert.deepEqual(await keyNames(page), ['Continue to the next question', 'Quit now and see the score']);
  // Sideways the keys take at most a fifth of the height.
  const keys = await page.locator('#touch-keys').boundingBox();
  assert.ok(keys.height <= 390 / 5 + 0.5, `keys ${keys.height} px high`);
  const screen = await page.locator('canvas').boundingBox();
  assert.ok(screen.y + screen.height <= keys.y + 0.5, 'the keys stand below the screen');
  await settle(page);
  await page.locator('#touch-keys button', { hasText: 'Quit' }).tap();
  assert.equal((await readScreen(page)).ended, true);
  assert.deepEqual(await keyNames(page), []);
  assert.deepEqual(log.errors, []);
  await close();
});

test('sideways, a whole subject is run by taps on the options on the screen', async () => {
  const { page, log, close } = await open(browser, { contextOptions: sideways });
  await settle(page);
  await tapCell(page, 21, 6);  // "Type S for list of" on the title
  await settle(page);
  await tapCell(page, 17, 6);  // "Embryology" on the subject menu
  for (const letter of embryologyKeys) {
    await settle(page);
    const rows = (await readScreen(page)).rows;
    await tapCell(page, optionRow(rows, letter), 12);
    await settle(page);
    await tapCell(page, 5, 40);  // anywhere at the feedback goes on
  }
  const screen = await readScreen(page);
  assert.equal(screen.ended, true);
  assert.deepEqual(summaryFigures(screen.rows), { answered: 8, right: 8, wrong: 0, percentage: 100 });
  assert.deepEqual(log.errors, []);
  await close();
});

test('upright, the screen keeps the full width and the reading view below runs a whole subject', async () => {
  const { page, log, close } = await open(browser, { contextOptions: upright });
  const screen = await page.locator('canvas').boundingBox();
  // As wide as whole device pixels a cell allow, at the top.
  assert.ok(screen.y < 1 && screen.width >= 0.95 * 390 && screen.x >= 0, JSON.stringify(screen));
  const reading = page.getByRole('region', { name: 'The screen in words' });
  assert.ok(await reading.isVisible());
  assert.ok((await reading.boundingBox()).y >= screen.y + screen.height - 1);
  assert.equal(await page.locator('#touch-keys').isVisible(), false);
  await settle(page);
  await reading.getByRole('button', { name: 'S: The list of subjects' }).tap();
  await settle(page);
  await reading.getByRole('button', { name: 'E: Embryology' }).tap();
  for (const letter of embryologyKeys) {
    await settle(page);
    const option = reading.getByRole('button', { name: new RegExp(`^Answer ${letter}:`) });
    const size = await option.evaluate((button) => parseFloat(getComputedStyle(button).fontSize));
    assert.ok(size >= 16, `option text at ${size} px`);
    await option.tap();
    assert.match(await reading.textContent(), new RegExp(`^CorrectThe right answer was ${letter}: `));
    await settle(page);
    await reading.getByRole('button', { name: 'Continue to the next question' }).tap();
  }
  const shown = await readScreen(page);
  assert.equal(shown.ended, true);
  assert.match(await reading.textContent(), /Questions answered: 8.*About 100% right/);
  assert.deepEqual(log.errors, []);
  await close();
});

test('a second tap within 300 ms of the change does not skip the verdict', async () => {
  const { page, close } = await open(browser, { contextOptions: sideways });
  await page.keyboard.press('s');
  await page.keyboard.press('e');
  await settle(page);
  const rows = (await readScreen(page)).rows;
  await tapCell(page, optionRow(rows, 'C'), 12);
  await tapCell(page, optionRow(rows, 'C'), 12);
  assert.match((await readScreen(page)).rows[23], /was the right answer/);
  await close();
});
