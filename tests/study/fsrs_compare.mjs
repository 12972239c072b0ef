// Replays a table of answer sequences, and many drawn at random, through the schedule (the
// replay program named on the command line) and through the reference package ts-fsrs, and fails
// on any difference over 1e-6 in stability, difficulty, due time or predicted recall.
import { spawnSync } from 'node:child_process';

const replay = process.argv[2];
if (!replay) {
  console.error('usage: node fsrs_compare.mjs FSRS_REPLAY_PROGRAM');
  process.exit(2);
}

let reference;
try {
  reference = await import('ts-fsrs');
} catch {
  console.error(
    'The schedule comparison needs the npm package ts-fsrs in tests/study/node_modules: ' +
      'run scripts/ensure-study-tests (npm ci in tests/study).'
  );
  process.exit(1);
}
const { fsrs, createEmptyCard, Rating } = reference;

const day = 86_400_000;
const hour = 3_600_000;
const tolerance = 1e-6;

// Each step is [right, how, amount]: 'at' a time in ms (the first answer), 'due' days after the
// card's due time (negative: early), 'share' of the interval after the latest answer, 'after'
// days after the latest answer.
const streak = (count, how = 'due', amount = 0) =>
  Array.from({ length: count }, () => [true, how, amount]);
const monday = Date.UTC(2027, 0, 4, 10);

const table = [
  { name: 'first answer right, then on time', steps: [[true, 'at', monday], ...streak(12)] },
  { name: 'first answer wrong, then on time', steps: [[false, 'at', monday], ...streak(8)] },
  {
    name: 'lapses after a streak',
    steps: [[true, 'at', monday], ...streak(5), [false, 'due', 0], ...streak(3), [false, 'due', 2],
      [false, 'after', 1], ...streak(4)],
  },
  { name: 'early reviews', steps: [[true, 'at', monday], ...streak(8, 'share', 0.4)] },
  { name: 'late reviews', steps: [[true, 'at', monday], ...streak(8, 'share', 2.3)] },
  {
    name: 'months late',
    steps: [[true, 'at', monday], [true, 'after', 120], [false, 'after', 200], [true, 'after', 95]],
  },
  {
    name: 'several a day',
    steps: [[false, 'at', monday], [true, 'after', 0.01], [false, 'after', 0.1], [true, 'after', 0.2],
      [true, 'after', 1], [true, 'after', 0.05], [false, 'after', 0.01]],
  },
  {
    name: 'across midnight, minutes apart',
    steps: [[true, 'at', Date.UTC(2027, 5, 1, 23, 58, 59, 123)], [true, 'after', 3 / 1440],
      [false, 'after', 1 - 4 / 1440], [true, 'after', 5 / 1440], [true, 'due', -1 / 1440]],
  },
  { name: 'times not on whole days', steps: [[true, 'at', monday + 1234567], ...streak(6, 'due', 0.37)] },
  { name: 'long streak at 0.8', retention: 0.8, steps: [[true, 'at', monday], ...streak(20)] },
  { name: 'long streak at 0.95', retention: 0.95, steps: [[true, 'at', monday], ...streak(20)] },
  {
    name: 'lapses at 0.7 and 0.99',
    retention: 0.7,
    steps: [[false, 'at', monday], ...streak(4), [false, 'due', 1], ...streak(3)],
  },
  {
    name: 'lapses at 0.99',
    retention: 0.99,
    steps: [[false, 'at', monday], ...streak(4), [false, 'due', 1], ...streak(3)],
  },
  { name: 'a maximum interval of 30 days', maximum: 30, steps: [[true, 'at', monday], ...streak(10)] },
  {
    name: 'before 1970',
    steps: [[true, 'at', Date.UTC(1969, 11, 31, 23, 0)], [true, 'after', 0.1], ...streak(3)],
  },
];

// A fixed pseudo-random draw, so that every run replays the same sequences.
function draws(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

function drawn_sequences(count) {
  const next = draws(20270104);
  const retentions = [0.7, 0.75, 0.8, 0.85, 0.9, 0.93, 0.95, 0.99];
  const sequences = [];
  for (let i = 0; i < count; ++i) {
    const start = Date.UTC(2026, 0, 1) + Math.floor(next() * 3 * 365 * day);
    const steps = [[next() < 0.7, 'at', start]];
    const length = 5 + Math.floor(next() * 25);
    for (let s = 0; s < length; ++s) {
      const right = next() < 0.75;
      const kind = next();
      if (kind < 0.15) {
        steps.push([right, 'after', next() * 0.5]);
      } else if (kind < 0.8) {
        steps.push([right, 'share', next() * 2.5]);
      } else if (kind < 0.95) {
        steps.push([right, 'due', next() * 3 - 1]);
      } else {
        steps.push([right, 'after', 30 + next() * 300]);
      }
    }
    sequences.push({
      name: `drawn sequence ${i}`,
      retention: retentions[Math.floor(next() * retentions.length)],
      steps,
    });
  }
  return sequences;
}

// Moments after an answer at which the recall is compared.
function probe_times(card) {
  const last = card.last_review.getTime();
  const interval = card.scheduled_days * day;
  return [0, 0.4 * day, day - 1, day, 2.5 * day + 17, interval, 2 * interval + 0.3 * day,
    400 * day].map((offset) => last + Math.round(offset));
}

// The reference's answers and states, and the input that replays them.
function run_reference(sequence) {
  const retention = sequence.retention ?? 0.9;
  const maximum = sequence.maximum ?? 36500;
  const scheduler = fsrs({
    enable_fuzz: false,
    enable_short_term: false,
    request_retention: retention,
    maximum_interval: maximum,
  });
  const lines = [`card ${retention} ${maximum}`];
  const expected = [];
  let card = createEmptyCard(new Date(sequence.steps[0][2]));
  for (const [right, how, amount] of sequence.steps) {
    let at;
    if (how === 'at') {
      at = amount;
    } else if (how === 'due') {
      at = card.due.getTime() + Math.round(amount * day);
    } else if (how === 'share') {
      at = card.last_review.getTime() + Math.round(amount * card.scheduled_days * day);
    } else {
      at = card.last_review.getTime() + Math.round(amount * day);
    }
    at = Math.max(at, card.last_review ? card.last_review.getTime() : at);
    card = scheduler.next(card, new Date(at), right ? Rating.Good : Rating.Again).card;
    lines.push(`review ${at} ${right ? 1 : 0}`);
    expected.push({
      what: `review at ${new Date(at).toISOString()} ${right ? 'right' : 'wrong'}`,
      fields: [card.stability, card.difficulty, card.due.getTime(), card.scheduled_days, card.reps,
        card.lapses],
    });
    for (const probe of probe_times(card)) {
      lines.push(`recall ${probe}`);
      expected.push({
        what: `recall at ${new Date(probe).toISOString()}`,
        fields: [scheduler.get_retrievability(card, new Date(probe), false)],
      });
    }
  }
  return { input: lines.join('\n') + '\n', expected };
}

const names = ['stability', 'difficulty', 'due', 'interval', 'reps', 'lapses'];
const sequences = [...table, ...drawn_sequences(400)];
let compared = 0;
const faults = [];
for (const sequence of sequences) {
  const { input, expected } = run_reference(sequence);
  const result = spawnSync(replay, [], { input, encoding: 'utf8' });
  if (result.status !== 0) {
    console.error(`${replay} failed (${result.status ?? result.error}): ${result.stderr}`);
    process.exit(1);
  }
  const lines = result.stdout.trim().split('\n');
  expected.forEach((want, i) => {
    const got = (lines[i] ?? '').split(' ').slice(1).map(Number);
    want.fields.forEach((value, f) => {
      ++compared;
      if (!(Math.abs(got[f] - value) <= tolerance)) {
        faults.push(`${sequence.name}, ${want.what}: ${want.fields.length > 1 ? names[f] : 'recall'} ` +
          `${got[f]} where ts-fsrs gives ${value}`);
      }
    });
  });
}

if (faults.length > 0) {
  console.error(faults.slice(0, 40).join('\n'));
  console.error(`${faults.length} of ${compared} figures differ from ts-fsrs by more than ${tolerance}`);
  process.exit(1);
}
console.log(`${sequences.length} sequences, ${compared} figures, all within ${tolerance} of ts-fsrs`);
