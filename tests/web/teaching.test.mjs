// Explain each answer, remembered between visits, and the review of the run's misses.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { answerAll, launch, open, readScreen, type } from './support.mjs';

let browser;
before(async () => { browser = await launch(); });
after(() => browser.close());

const control = (page) => page.getByRole('checkbox', { name: 'Explain each answer' });

// The explanation as the feedback screen shows it: the rows below the record, joined.
function shownExplanation(rows, firstRow) {
  return rows.slice(firstRow, 20).map((row) => row.trim()).filter((row) => row).join(' ');
}

test('Explain each answer is off at first and remembered across a reload', async () => {
  const { page, log, close } = await open(browser);
  assert.equal(await control(page).isChecked(), false);
  await type(page, ['s', 'e', 'a']);
  assert.equal(shownExplanation((await readScreen(page)).rows, 10), '');
  await control(page).check();
  await page.reload();
  await page.waitForSelector('#screen[data-painted]', { state: 'attached' });
  assert.equal(await control(page).isChecked(), true);
  await type(page, ['s', 'e', 'a']);
  const rows = (await readScreen(page)).rows;
  assert.match(rows[4], /^\s+X A\. Endoderm/);
  assert.match(rows[6], /^\s+\u221a C\. Ectoderm/);
  assert.notEqual(shownExplanation(rows, 10), '');
  assert.deepEqual(log.errors, []);
  await close();
});

test('the setting takes effect from the next answer', async () => {
  const { page, close } = await open(browser, { explain: false });
  await type(page, ['s', 'e']);
  await control(page).check();
  await type(page, ['c']);
  assert.notEqual(shownExplanation((await readScreen(page)).rows, 10), '');
  await control(page).uncheck();
  await type(page, [' ', 'b']);
  assert.equal(shownExplanation((await readScreen(page)).rows, 10), '');
  await close();
});

test('the feedback is announced with the right option, and with the explanation in explain mode', async () => {
  let explanation = '';
  for (const explain of [true, false]) {
    const { page, close } = await open(browser, { explain });
    await type(page, ['s', 'e', 'a']);
    const announced = await page.textContent('#announcer');
    assert.match(announced, /^Wrong\. The right answer was C: Ectoderm lying over the notochord\. /);
    if (explain) {
      explanation = shownExplanation((await readScreen(page)).rows, 10);
      assert.ok(explanation.length > 40);
    }
    assert.equal(announced.includes(explanation), explain);
    assert.match(announced, /Q to quit now, or any other key to continue\.$/);
    await close();
  }
});

test('after the end the misses are listed under the screen, in order, above Start again', async () => {
  const { page, log, close } = await open(browser, { explain: false });
  // Embryology: 13 wrong with A, 14 right, 15 wrong with E, then Q.
  await type(page, ['s', 'e', 'a', ' ', 'b', ' ', 'e', 'q']);
  assert.equal((await readScreen(page)).ended, true);
  const review = page.getByRole('region', { name: 'Questions missed in this run' });
  assert.ok(await review.isVisible());
  const items = review.getByRole('listitem');
  assert.equal(await items.count(), 2);
  const first = await items.nth(0).locator('p').allTextContents();
  assert.equal(await items.nth(0).getByRole('heading').textContent(), 'Question 13, Embryology');
  assert.equal(first[0], 'The neural plate forms as a thickening of which embryonic tissue?');
  assert.equal(first[1], 'You chose A: Endoderm lining the yolk sac');
  assert.equal(first[2], 'The right answer was C: Ectoderm lying over the notochord');
  assert.ok(first[3].length > 40, 'the explanation');
  assert.match(await items.nth(1).getByRole('heading').textContent(), /^Question 15, Embryology$/);
  assert.match(await items.nth(1).locator('p').nth(1).textContent(), /^You chose E: /);
  const reviewBox = await review.boundingBox();
  const againBox = await page.getByRole('button', { name: 'Start again' }).boundingBox();
  assert.ok(reviewBox.y + reviewBox.height <= againBox.y, 'the review stands above Start again');
  assert.match(await page.textContent('#announcer'), /Questions missed: 2/);
  // A new run takes the review away.
  await page.getByRole('button', { name: 'Start again' }).click();
  assert.equal(await review.isVisible(), false);
  assert.deepEqual(log.errors, []);
  await close();
});

test('a run without a miss says so', async () => {
  const { page, close } = await open(browser);
  await type(page, ['s', 'e', ...answerAll('cbdcdcae')]);
  assert.equal((await readScreen(page)).ended, true);
  const review = page.getByRole('region', { name: 'Questions missed in this run' });
  assert.equal(await review.getByRole('listitem').count(), 0);
  assert.equal(await review.getByText('No question missed').isVisible(), true);
  await close();
});
