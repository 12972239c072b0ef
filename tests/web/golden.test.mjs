// The golden screens of the quiz tests, read back from the page after the same key paths.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { answerAll, differences, launch, open, readFixture, readScreen, type } from './support.mjs';

const cases = [
  ['explain_correct_13', ['s', 'e', 'c'], false, true],
  ['explain_wrong_13', ['s', 'e', 'a'], false, true],
  ['explain_correct_112', ['s', 'm', ...answerAll('baedb'), 'd'], false, true],
  ['explain_wrong_112', ['s', 'm', ...answerAll('baedb'), 'a'], false, true],
  ['title', [], false],
  ['title', ['q'], true],
  ['subject_menu_first', ['s'], false],
  ['subject_menu_again', ['s', 'q'], false],
  ['embryology_first_question', ['s', 'e'], false],
  ['embryology_first_question', ['S', 'E'], false],
  ['feedback_correct', ['s', 'e', 'c'], false],
  ['feedback_wrong', ['s', 'e', 'a'], false],
  ['summary_5_of_12', ['s', 'i', ...answerAll('EEABDAAAAABA')], true],
  ['summary_all_right', ['s', 'i', ...answerAll('eeabddbebdae')], true],
  ['summary_none_right', ['s', 'i', ...answerAll('AAEAAAAAAAEA')], true],
];

let browser;
before(async () => { browser = await launch(); });
after(() => browser.close());

for (const [fixture, keys, ends, explain = false] of cases) {
  test(`${fixture} after "${keys.join('')}"`, async () => {
    const { page, log, close } = await open(browser, { explain });
    await type(page, keys);
    const screen = await readScreen(page);
    assert.deepEqual(differences(screen, readFixture(fixture)), []);
    assert.equal(screen.ended, ends);
    assert.deepEqual(log.errors, []);
    await close();
  });
}
