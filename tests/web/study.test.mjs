// The study history in the browser: kept only when asked, across reloads and tabs; the due and
// missed runs on the screen; export, import and forget; storage that refuses.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { readFileSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { launch, open, readScreen, summaryFigures, type } from './support.mjs';

let browser;
before(async () => { browser = await launch(); });
after(() => browser.close());

const day = 86400000;
const keepBox = (page) => page.getByRole('checkbox', { name: 'Keep my study history on this device' });
const button = (page, name) => page.getByRole('button', { name });

// A page whose history setting a student's earlier visit left on; more pages of the same
// browser profile come from another().
async function studying(options = {}) {
  const opened = await open(browser, options);
  await opened.page.addInitScript(() => {
    if (!sessionStorage.getItem('study placed')) {
      sessionStorage.setItem('study placed', 'yes');
      localStorage.setItem('neurodrill.study', 'on');
    }
  });
  await opened.page.reload();
  await ready(opened.page);
  return opened;
}

async function ready(page) {
  await page.waitForSelector('#screen[data-painted]', { state: 'attached' });
  await page.waitForSelector('#study-tools:not([hidden])');
}

async function another(page) {
  const second = await page.context().newPage();
  await second.goto(page.url());
  await ready(second);
  return second;
}

// The boxed letter of the feedback band: the question's key.
function rightLetter(screen) {
  return screen.rows[23].match(/\u2502(\w)\u2502/)[1];
}

// The first questions of a subject as its run puts them, with their keys.
const probed = new Map();
async function subjectQuestions(letter, count) {
  if ((probed.get(letter)?.length ?? 0) < count) {
    const { page, close } = await open(browser);
    await type(page, ['s', letter]);
    const questions = [];
    for (let i = 0; i < count; ++i) {
      const screen = await readScreen(page);
      await type(page, ['a']);
      questions.push({ screen, key: rightLetter(await readScreen(page)) });
      await type(page, [' ']);
    }
    await close();
    probed.set(letter, questions);
  }
  return probed.get(letter).slice(0, count);
}

// Questions 1 to count.
const introductionQuestions = (count) => subjectQuestions('i', Math.max(count, 6)).then(
  (questions) => questions.slice(0, count));

const wrongLetter = (key) => (key === 'A' ? 'B' : 'A');

function historyCsv(rows) {
  return 'answered_at,question,chosen,right,kind,took_ms\r\n' +
    rows.map(([at, question, chosen, right]) =>
      `${new Date(at).toISOString()},${question},${chosen},${right},subject,1500\r\n`).join('');
}

async function importCsv(page, text, name = 'history.csv') {
  await page.setInputFiles('#study-import', { name, mimeType: 'text/csv', buffer: Buffer.from(text) });
}

// Questions 3, 1 and 2 answered wrong 20, 10 and 5 days ago: all three are due, the longest
// unseen the least likely recalled.
async function seedWrongAnswers(page) {
  const [q1, q2, q3] = await introductionQuestions(3);
  const now = Date.now();
  await importCsv(page, historyCsv([
    [now - 20 * day, 3, wrongLetter(q3.key), q3.key],
    [now - 10 * day, 1, wrongLetter(q1.key), q1.key],
    [now - 5 * day, 2, wrongLetter(q2.key), q2.key],
  ]));
  await page.waitForSelector('#study-status:has-text("Imported 3 answers")');
}

// Checks that each question on the screen is the one expected, as its subject run puts it, and
// answers it right or wrong.
async function answerInOrder(page, questions, numbers, right) {
  for (const number of numbers) {
    const { screen, key } = questions[number - 1];
    assert.deepEqual(await readScreen(page), screen, `question ${number}`);
    await type(page, [(right(number) ? key : wrongLetter(key)).toLowerCase(), ' ']);
  }
}

async function exported(page) {
  const [download] = await Promise.all([page.waitForEvent('download'),
    button(page, 'Export history').click()]);
  return (await readFile(await download.path(), 'utf8')).split('\r\n').filter((line) => line);
}

// The answers the history holds, as the exported file gives them: question, chosen, right, kind.
async function keptAnswers(page) {
  return (await exported(page)).slice(1).map((line) => line.split(',').slice(1, 5));
}

test('with the history off, a run stores nothing and shows no study controls', async () => {
  const { page, log, close } = await open(browser);
  assert.equal(await keepBox(page).isChecked(), false);
  assert.equal(await page.isVisible('#study-progress'), false);
  assert.equal(await button(page, /Practice what is due/).count(), 0);
  await type(page, ['s', 'i', 'a', ' ', 'b', 'q']);
  assert.equal(summaryFigures((await readScreen(page)).rows).answered, 2);
  await page.waitForTimeout(200);
  assert.deepEqual(await page.evaluate(() => indexedDB.databases()), []);
  assert.deepEqual(await page.evaluate(() => Object.keys(localStorage)), []);
  assert.deepEqual(log.errors, []);
  await close();
});

test('turned on, every answer is kept across a reload and shows in the progress', async () => {
  const [q1, q2] = await introductionQuestions(2);
  const { page, log, close } = await open(browser);
  await keepBox(page).check();
  await page.waitForSelector('#study-tools:not([hidden])');
  assert.equal(await page.isVisible('#study-progress'), false);
  assert.equal(await button(page, /Practice what is due/).textContent(), 'Practice what is due (20)');
  await type(page, ['s', 'i', q1.key.toLowerCase(), ' ', wrongLetter(q2.key).toLowerCase(), 'q']);
  await page.waitForSelector('#study-progress:not([hidden])');
  await page.reload();
  await ready(page);
  assert.equal(await keepBox(page).isChecked(), true);
  const region = page.getByRole('region', { name: 'Progress' });
  const introductionRow = region.getByRole('row', { name: /^Introduction/ });
  assert.deepEqual(await introductionRow.getByRole('cell').allTextContents(),
    ['2 of 12', '1', '0', '100%']);
  assert.match(await region.getByRole('row', { name: /^All subjects/ }).textContent(), /2 of 142/);
  assert.equal(await region.locator('svg rect.seen').count(), 15);
  assert.equal(await region.getByRole('listitem').count(), 7);
  assert.equal(await button(page, /Retry missed/).textContent(), 'Retry missed (1)');
  assert.equal(await button(page, /Practice what is due/).textContent(), 'Practice what is due (18)');
  assert.deepEqual(await keptAnswers(page),
    [['1', q1.key, q1.key, 'subject'], ['2', wrongLetter(q2.key), q2.key, 'subject']]);
  assert.deepEqual(log.errors, []);
  await close();
});

test('Practice what is due puts the due questions lowest recall first, then new ones in bank order', async () => {
  const questions = await introductionQuestions(6);
  const { page, log, close } = await studying();
  await seedWrongAnswers(page);
  // Three due and twenty new, none of them answered today.
  assert.equal(await button(page, /Practice what is due/).textContent(), 'Practice what is due (23)');
  await button(page, /Practice what is due/).click();
  await answerInOrder(page, questions, [3, 1, 2, 4, 5], () => true);
  await type(page, [wrongLetter(questions[5].key).toLowerCase(), 'q']);
  assert.deepEqual(summaryFigures((await readScreen(page)).rows),
    { answered: 6, right: 5, wrong: 1, percentage: 83 });
  // Three new questions answered today leave seventeen for today.
  await page.waitForSelector('#study-due:has-text("(17)")');
  assert.equal(await button(page, /Retry missed/).textContent(), 'Retry missed (1)');
  await page.reload();
  await ready(page);
  const kinds = (await keptAnswers(page)).slice(3).map(([, , , kind]) => kind);
  assert.deepEqual(kinds, ['due', 'due', 'due', 'due', 'due', 'due']);
  assert.deepEqual(log.errors, []);
  await close();
});

test('Retry missed puts the questions last answered wrong in bank order, then the summary', async () => {
  const questions = await introductionQuestions(3);
  const { page, log, close } = await studying();
  await seedWrongAnswers(page);
  await button(page, 'Retry missed (3)').click();
  await answerInOrder(page, questions, [1, 2, 3], (number) => number !== 2);
  const screen = await readScreen(page);
  assert.equal(screen.ended, true);
  assert.deepEqual(summaryFigures(screen.rows), { answered: 3, right: 2, wrong: 1, percentage: 66 });
  await page.waitForSelector('#study-missed:has-text("(1)")');
  assert.deepEqual(log.errors, []);
  await close();
});

test('Export history downloads every answer as CSV, oldest first', async () => {
  const [q1, q2, q3] = await introductionQuestions(3);
  const { page, log, close } = await studying();
  assert.deepEqual(await exported(page), ['answered_at,question,chosen,right,kind,took_ms']);
  await seedWrongAnswers(page);
  await type(page, ['s', 'i', q1.key.toLowerCase(), 'q']);
  await page.waitForSelector('#study-missed:has-text("(2)")');
  const lines = await exported(page);
  assert.equal(lines.length, 5);
  assert.equal(lines[0], 'answered_at,question,chosen,right,kind,took_ms');
  const rows = lines.slice(1).map((line) => line.split(','));
  assert.deepEqual(rows.map((row) => row.slice(1, 5)), [
    ['3', wrongLetter(q3.key), q3.key, 'subject'], ['1', wrongLetter(q1.key), q1.key, 'subject'],
    ['2', wrongLetter(q2.key), q2.key, 'subject'], ['1', q1.key, q1.key, 'subject']]);
  for (const [at] of rows) {
    assert.match(at, /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/);
  }
  assert.ok(Date.now() - Date.parse(rows[3][0]) < 60000);
  assert.match(rows[3][5], /^\d+$/);

  // The same file imported again adds nothing.
  await importCsv(page, lines.join('\r\n'));
  await page.waitForSelector('#study-status:has-text("Imported 0 answers")');
  assert.equal((await keptAnswers(page)).length, 4);
  await page.reload();
  await ready(page);
  assert.deepEqual(await exported(page), lines);
  assert.deepEqual(log.errors, []);
  await close();
});

test('an import with a bad row is refused whole, in an alert naming its line and fault', async () => {
  const [q1, q2] = await introductionQuestions(2);
  const now = Date.now();
  const good = historyCsv([[now - 2 * day, 1, q1.key, q1.key], [now - day, 2, q2.key, q2.key]]);
  const cases = [
    [good + 'yesterday,3,A,A\r\n', 4, /not a time/],
    [good.replace(',2,', ',143,'), 3, /not a number from 1 to 142/],
    [good.replace(`,2,${q2.key},`, ',2,F,'), 3, /chosen is not one of A to E/],
    [good.replace(`,1,${q1.key},${q1.key}`, `,1,${q1.key},${wrongLetter(q1.key)}`), 2, /not the question's key/],
    ['question,answered_at\r\n', 1, /header/],
    [good + '2027-01-04T10:00:00.000Z,3\r\n', 4, /column is missing/],
  ];
  const { page, log, close } = await studying();
  for (const [text, line, fault] of cases) {
    await importCsv(page, text, 'old.csv');
    const alert = page.getByRole('alert');
    await alert.waitFor();
    const said = await alert.textContent();
    assert.match(said, new RegExp(`line ${line} of old\\.csv`));
    assert.match(said, fault);
    assert.deepEqual(await keptAnswers(page), []);
    assert.equal(await page.isVisible('#study-progress'), false);
  }
  await importCsv(page, good);
  await page.waitForSelector('#study-status:has-text("Imported 2 answers")');
  assert.equal(await page.getByRole('alert').count(), 0);
  assert.equal(await page.isVisible('#study-progress'), true);
  assert.deepEqual(log.errors, []);
  await close();
});

test('Forget my history empties it after a confirmation, and only then', async () => {
  const { page, log, close } = await studying();
  await seedWrongAnswers(page);
  for (const accept of [false, true]) {
    page.once('dialog', (dialog) => (accept ? dialog.accept() : dialog.dismiss()));
    await button(page, 'Forget my history').click();
    await page.waitForTimeout(200);
    assert.equal((await keptAnswers(page)).length, accept ? 0 : 3);
    assert.equal(await page.isVisible('#study-progress'), !accept);
  }
  assert.equal(await button(page, /Retry missed/).textContent(), 'Retry missed (0)');
  await page.reload();
  await ready(page);
  assert.equal(await page.isVisible('#study-progress'), false);
  assert.deepEqual(await keptAnswers(page), []);
  assert.deepEqual(log.errors, []);
  await close();
});

test('two tabs answering at once keep every answer of both', async () => {
  const { page, log, close } = await studying();
  const second = await another(page);
  await type(page, ['s', 'i']);
  await type(second, ['s', 'e']);
  for (let i = 0; i < 6; ++i) {
    await Promise.all([type(page, ['a', ' ']), type(second, ['b', ' '])]);
  }
  await page.waitForSelector('#study-due:has-text("(8)")');
  await second.waitForSelector('#study-due:has-text("(8)")');
  await page.reload();
  await ready(page);
  const kept = await keptAnswers(page);
  assert.deepEqual(kept.map(([question]) => Number(question)).sort((a, b) => a - b),
    [1, 2, 3, 4, 5, 6, 13, 14, 15, 16, 17, 18]);
  const region = second.getByRole('region', { name: 'Progress' });
  assert.match(await region.getByRole('row', { name: /^All subjects/ }).textContent(), /12 of 142/);
  assert.deepEqual(log.errors, []);
  await close();
});

test('storage that refuses leaves a note, and the quiz goes on', async () => {
  const refusals = {
    'no database': () => {
      IDBFactory.prototype.open = function open() {
        throw new DOMException('The user denied permission to access the database.', 'SecurityError');
      };
    },
    'storage full': () => {
      IDBObjectStore.prototype.add = function add() {
        throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      };
    },
  };
  for (const [name, refusal] of Object.entries(refusals)) {
    const { page, log, close } = await open(browser);
    await page.addInitScript(refusal);
    await keepBox(page).check();
    await page.reload();
    await ready(page);
    await type(page, ['s', 'e', 'a', ' ', 'a', ' ', 'a', 'q']);
    assert.equal(summaryFigures((await readScreen(page)).rows).answered, 3, name);
    await page.waitForSelector(name === 'no database' ? '#study-note:has-text("cannot be kept")' :
      '#study-note:has-text("3 answers were not kept")');
    // This visit's answers still count until the page closes.
    await page.waitForSelector('#study-missed:not(:has-text("(0)"))');
    assert.deepEqual(log.errors, [], name);
    await close();
  }
});

test('Tab reaches the study controls, and Space on one acts on it', async () => {
  const [q1, q2] = await introductionQuestions(2);
  const { page, log, close } = await studying();
  const focused = [];
  for (let i = 0; i < 12 && focused.at(-1) !== 'Practice what is due (20)'; ++i) {
    await page.keyboard.press('Tab');
    focused.push(await page.evaluate(() => {
      const control = document.activeElement;
      return (control.labels?.[0] ?? control).textContent;
    }));
  }
  assert.ok(focused.includes('Keep my study history on this device'), focused.join(' | '));
  await type(page, [' ']);
  assert.deepEqual(await readScreen(page), q1.screen);
  // The run's own Space goes on from the feedback rather than starting the run again.
  await type(page, ['a', ' ']);
  assert.deepEqual(await readScreen(page), q2.screen);
  await type(page, ['a', 'q']);
  assert.equal(summaryFigures((await readScreen(page)).rows).answered, 2);
  assert.deepEqual(log.errors, []);
  await close();
});

test('on a phone the study controls are in the flow of the page, large enough to tap', async () => {
  const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true,
    hasTouch: true };
  const [q1] = await introductionQuestions(1);
  const { page, log, close } = await studying({ contextOptions: phone });
  await importCsv(page, historyCsv([[Date.now() - 3 * day, 1, wrongLetter(q1.key), q1.key]]));
  await page.waitForSelector('#study-progress:not([hidden])');
  const small = await page.evaluate(() => [...document.querySelectorAll(
    '#study button, #study label')].map((control) => [control.textContent,
    control.getBoundingClientRect()]).filter(([, box]) => box.height < 44 || box.width < 44 ||
    box.left < 0 || box.right > window.innerWidth).map(([text]) => text));
  assert.deepEqual(small, []);
  await page.tap('#study-missed');
  assert.deepEqual((await readScreen(page)).rows, q1.screen.rows);
  assert.equal(await page.isVisible('#study-progress'), true);
  assert.deepEqual(log.errors, []);
  await close();
});

test('every few hundred answers are packed together, none lost and in time order', async () => {
  const { page, log, close } = await studying();
  // 700 answers stored on their own, newest first, as tabs may leave them.
  await page.evaluate(async (days) => {
    const opening = indexedDB.open('neurodrill', 1);
    await new Promise((resolve) => { opening.onsuccess = resolve; });
    const store = opening.result.transaction('answers', 'readwrite').objectStore('answers');
    for (let i = 0; i < 700; ++i) {
      store.add({ answered_at: Date.now() - (i + 1) * days * 60000, question: 1 + (i % 142),
        chosen: 'A', right: 'ABCDE'[i % 5], kind: 1, took_ms: i });
    }
    await new Promise((resolve) => { store.transaction.oncomplete = resolve; });
    opening.result.close();
  }, 1);
  await page.reload();
  await ready(page);
  const first = await exported(page);
  assert.equal(first.length, 701);
  const times = first.slice(1).map((line) => Date.parse(line.split(',')[0]));
  assert.deepEqual(times, [...times].sort((a, b) => a - b));
  await page.waitForFunction(() => new Promise((resolve) => {
    const opening = indexedDB.open('neurodrill', 1);
    opening.onsuccess = () => {
      const count = opening.result.transaction('answers').objectStore('answers').count();
      count.onsuccess = () => { opening.result.close(); resolve(count.result === 0); };
    };
  }));
  await page.reload();
  await ready(page);
  assert.deepEqual(await exported(page), first);
  assert.deepEqual(log.errors, []);
  await close();
});

test('the progress reads as a region with its figures as a table, and axe finds nothing', async () => {
  const { page, log, close } = await studying({ contextOptions: { bypassCSP: true } });
  await seedWrongAnswers(page);
  await importCsv(page, 'not a history\r\n', 'other.csv');
  await page.getByRole('alert').waitFor();
  const tree = await page.getByRole('region', { name: 'Progress' }).ariaSnapshot();
  assert.match(tree, /table "Progress by subject"/);
  assert.match(tree, /row "Introduction 3 of 12 0 3 \d+%"/);
  assert.doesNotMatch(tree, /img|rect/);
  await page.addScriptTag({ content: readFileSync(
    createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8') });
  const violations = await page.evaluate(async () => (await window.axe.run(document)).violations
    .map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`));
  assert.deepEqual(violations, []);
  assert.deepEqual(log.errors, []);
  await close();
});

test('with nothing due and the new questions of the day used up, the page says when the next falls due', async () => {
  const keys = [...await subjectQuestions('i', 12), ...await subjectQuestions('e', 8)]
    .map(({ key }) => key);
  const at = Date.now() - 60000;
  const { page, log, close } = await studying();
  await importCsv(page, historyCsv(keys.map((key, i) => [at + i, i + 1, wrongLetter(key), key])));
  await page.waitForSelector('#study-status:has-text("Imported 20 answers")');
  const due = button(page, /Practice what is due/);
  assert.equal(await due.textContent(), 'Practice what is due (0)');
  assert.equal(await due.isDisabled(), true);
  assert.equal(await button(page, /Retry missed/).textContent(), 'Retry missed (20)');
  // A wrong answer falls due a day after it, told in the browser's own words for dates.
  const [date, time] = await page.evaluate((next) => [new Date(next).toLocaleDateString(undefined,
    { weekday: 'short', day: 'numeric', month: 'short' }), new Date(next).toLocaleTimeString(
    undefined, { hour: '2-digit', minute: '2-digit' })], at + day);
  assert.equal(await page.textContent('#study-next'),
    `Nothing is due now; the next question falls due ${date} at ${time}.`);
  assert.deepEqual(log.errors, []);
  await close();
});

test('the forecast counts local days, across a change of clock', async () => {
  const [q1] = await introductionQuestions(1);
  const { page, log, close } = await open(browser, { contextOptions: { timezoneId: 'Europe/London' } });
  // Late on Saturday 27 March 2027, the night before the clocks go forward.
  await page.clock.setFixedTime(new Date('2027-03-27T23:45:00Z'));
  await page.evaluate(() => localStorage.setItem('neurodrill.study', 'on'));
  await page.reload();
  await ready(page);
  // Wrong a quarter of an hour ago: due a day later, at 00:30 on Monday by the clock then.
  await importCsv(page, historyCsv([[Date.parse('2027-03-27T23:30:00Z'), 1, wrongLetter(q1.key),
    q1.key]]));
  await page.waitForSelector('#study-status:has-text("Imported 1 answer")');
  const days = await page.evaluate(() => ['2027-03-28T12:00:00Z', '2027-03-29T12:00:00Z'].map(
    (noon) => new Intl.DateTimeFormat(undefined, { weekday: 'short', day: 'numeric', month: 'short' })
      .format(new Date(noon))));
  const forecast = await page.locator('#study-forecast li').allTextContents();
  assert.deepEqual(forecast.slice(0, 2), [`${days[0]}: 0`, `${days[1]}: 1`]);
  assert.equal(forecast.length, 7);
  assert.deepEqual(log.errors, []);
  await close();
});
