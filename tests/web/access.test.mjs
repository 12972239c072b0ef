// Assistive technology: what the accessibility tree holds on each kind of screen, and axe-core's
// rules, the phone's reading view included.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { after, before, test } from 'node:test';
import { launch, open, type } from './support.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

let browser;
before(async () => { browser = await launch(); });
after(() => browser.close());

const boxOrBlock = /[\u2500-\u259f]/;

const screens = [
  ['the title', []],
  ['the subject menu', ['s']],
  ['a question', ['s', 'e']],
  ['the feedback', ['s', 'e', 'a']],
  ['the end', ['s', 'e', 'a', 'q']],
];

const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

for (const [layout, contextOptions] of [['a desktop window', {}], ["a phone's reading view", phone]]) {
  for (const [name, keys] of screens) {
    test(`${name} on ${layout}: no box or block character is read, and axe finds nothing`, async () => {
      const { page, log, close } = await open(browser, { contextOptions: { ...contextOptions, bypassCSP: true } });
      await type(page, keys);
      const tree = await page.locator('body').ariaSnapshot();
      assert.doesNotMatch(tree, boxOrBlock, tree);
      assert.doesNotMatch(await page.textContent('#announcer'), boxOrBlock);
      await page.addScriptTag({ content: axeSource });
      const violations = await page.evaluate(async () =>
        (await window.axe.run(document)).violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`));
      assert.deepEqual(violations, []);
      assert.deepEqual(log.errors, []);
      await close();
    });
  }
}

test('the title and the subject list are given as lists of choices, and each screen is announced', async () => {
  const { page, close } = await open(browser);
  const reading = page.getByRole('region', { name: 'The screen in words' });
  const choices = await reading.getByRole('listitem').allTextContents();
  assert.deepEqual(choices, ['Q: Quit now', 'R: A random selection of questions', 'S: The list of subjects']);
  assert.match(await page.textContent('#announcer'), /^NEURODRILL.*Q: Quit now\. R: A random selection of questions\. S: The list of subjects\.$/);
  await type(page, ['s']);
  const subjects = await reading.getByRole('listitem').allTextContents();
  assert.equal(subjects.length, 14);
  assert.equal(subjects[13], 'C: Cells of nervous system');
  assert.match(await page.textContent('#announcer'), /I: Introduction\. .*C: Cells of nervous system\.$/);
  await type(page, ['e', 'a']);
  assert.match(await page.textContent('#announcer'),
    /^Wrong\. The right answer was C: Ectoderm lying over the notochord\. Q to quit now/);
  await type(page, ['q']);
  assert.match(await page.textContent('#announcer'), /Start again with Enter or the Start again button\.$/);
  await close();
});

test('every control shows where the focus is', async () => {
  const { page, close } = await open(browser);
  await type(page, ['s', 'e', 'a', 'q']);
  for (let i = 0; i < 8; ++i) {
    await page.keyboard.press('Tab');
    const outline = await page.evaluate(() => {
      const focused = document.activeElement;
      if (!focused || focused === document.body) {
        return 'none';
      }
      const style = getComputedStyle(focused);
      return `${focused.tagName} ${style.outlineStyle} ${style.outlineWidth}`;
    });
    if (outline !== 'none') {
      assert.doesNotMatch(outline, / none | 0px$/, outline);
    }
  }
  await close();
});
