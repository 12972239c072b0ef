// Whole runs: a subject answered with its key, random practice on scripted ticks, the end of a
// run and a new one.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  answerAll, differences, launch, open, questionDrawn, readFixture, readScreen, subjects,
  summaryFigures, tickDrawing, type,
} from './support.mjs';

let browser;
before(async () => { browser = await launch(); });
after(() => browser.close());

// The boxed letter of the feedback band.
function rightLetter(screen) {
  return screen.rows[23].match(/\u2502(\w)\u2502/)[1];
}

test('a whole subject answered with its key ends with 100 %', async () => {
  const longest = subjects().reduce((a, b) => (b.last - b.first > a.last - a.first ? b : a));
  const count = longest.last - longest.first + 1;
  // The key, as the feedback of a first run shows it.
  const probe = await open(browser);
  await type(probe.page, ['s', longest.letter]);
  let key = '';
  for (let i = 0; i < count; ++i) {
    await type(probe.page, ['a']);
    key += rightLetter(await readScreen(probe.page));
    await type(probe.page, [' ']);
  }
  await probe.close();

  const { page, log, close } = await open(browser);
  await type(page, ['s', longest.letter.toLowerCase(), ...answerAll(key.toLowerCase())]);
  const screen = await readScreen(page);
  assert.equal(screen.ended, true);
  assert.deepEqual(summaryFigures(screen.rows),
    { answered: count, right: count, wrong: 0, percentage: 100 });
  assert.match(await page.textContent('#announcer'), /You answered 14 questions.*about 100%/);
  assert.deepEqual(log.errors, []);
  await close();
});

test('random practice puts the questions that the scripted ticks draw', async () => {
  const table = subjects();
  const questions = [13, 2, 140, 13];
  const { page, log, close } = await open(browser, { ticks: questions.map(tickDrawing) });
  await type(page, ['r']);
  for (const [turn, question] of questions.entries()) {
    const screen = await readScreen(page);
    if (question === 13) {
      assert.deepEqual(differences(screen, readFixture('embryology_first_question')), []);
    }
    // The same question reached through its subject.
    const subject = table.find((s) => s.first <= question && question <= s.last);
    const direct = await open(browser);
    await type(direct.page, ['s', subject.letter, ...answerAll('a'.repeat(question - subject.first))]);
    assert.deepEqual(screen, await readScreen(direct.page), `turn ${turn}, question ${question}`);
    await direct.close();
    await type(page, [turn % 2 ? 'b' : 'a', ' ']);
  }
  await type(page, ['a', 'q']);
  const figures = summaryFigures((await readScreen(page)).rows);
  assert.equal(figures.answered, questions.length + 1);
  assert.equal(figures.right + figures.wrong, figures.answered);
  assert.equal(questionDrawn(tickDrawing(140)), 140);
  assert.deepEqual(log.errors, []);
  await close();
});

test('Start again gives the title screen and a whole new run', async () => {
  const { page, log, close } = await open(browser);
  await type(page, ['s', 'e', 'c', 'q']);
  let screen = await readScreen(page);
  assert.equal(screen.ended, true);
  assert.equal(summaryFigures(screen.rows).answered, 1);
  await page.click('#again');
  screen = await readScreen(page);
  assert.equal(screen.ended, false);
  assert.deepEqual(differences(screen, readFixture('title')), []);
  await type(page, ['s', 'e', 'a', 'q']);
  screen = await readScreen(page);
  assert.deepEqual(summaryFigures(screen.rows), { answered: 1, right: 0, wrong: 1, percentage: 0 });

  // Enter starts again too, once a second has passed since the end.
  await type(page, ['Enter']);
  assert.equal((await readScreen(page)).ended, true);
  await page.waitForTimeout(1000);
  await type(page, ['Enter']);
  screen = await readScreen(page);
  assert.deepEqual(differences(screen, readFixture('title')), []);
  assert.equal(screen.ended, false);
  assert.deepEqual(log.errors, []);
  await close();
});
