// The browser edition's figures, measured in headless Chromium: key press to painted frame,
// navigation to the title painted, main-thread time while waiting at the title, and the page's
// size. Prints them in the benchmark's table; with --json FILE adds them to that file's figures.
import { readFileSync, writeFileSync, existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { pathToFileURL } from 'node:url';
import { launch, launchProfile, open, releasePage } from '../tests/web/support.mjs';

const url = pathToFileURL(releasePage).href;

function percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))];
}

// From each key press to the end of the next frame painted after it, over a random practice;
// and whether the page had handled the key before that frame began, so that the frame shows it.
async function keyToFrame(page, presses) {
  await page.evaluate(() => {
    window.latencies = [];
    window.handling = [];
    window.handled = 0;
    window.onTime = 0;
    let started = 0;
    window.addEventListener('keydown', () => {
      window.handling.push(performance.now() - started);
      window.handled += 1;
    });
    window.addEventListener('keydown', (event) => {
      started = performance.now();
      const pressed = event.timeStamp;
      const count = window.handled + 1;
      requestAnimationFrame(() => {
        window.onTime += window.handled >= count ? 1 : 0;
        const channel = new MessageChannel();
        channel.port1.onmessage = () => window.latencies.push(performance.now() - pressed);
        channel.port2.postMessage(0);
      });
    }, true);
  });
  // After an answer the page drops keys for 250 ms, so that a bounce cannot skip the verdict.
  for (let i = 0; i < presses; ++i) {
    await page.keyboard.press(i % 2 ? 'Space' : 'a');
    await page.waitForTimeout(i % 2 ? 20 + (i * 7) % 13 : 260);
  }
  return page.evaluate(() => ({ latencies: window.latencies, handling: window.handling,
    onTime: window.onTime }));
}

async function quizKeyToFrame(browser, presses) {
  const { page, close } = await open(browser, { url });
  await page.keyboard.press('r');
  const result = await keyToFrame(page, presses);
  await close();
  return result;
}

// The floor that the browser itself sets: a page that only fills a rectangle on each key.
async function floorKeyToFrame(browser, presses) {
  const { page, close } = await open(browser, { url: 'about:blank', program: false });
  await page.setContent('<canvas width="720" height="450"></canvas><script>' +
    'const context = document.querySelector("canvas").getContext("2d"); let shade = 0;' +
    'document.addEventListener("keydown", () => { shade = (shade + 40) % 256;' +
    'context.fillStyle = `rgb(${shade},0,0)`; context.fillRect(0, 0, 720, 450); });</script>');
  const result = await keyToFrame(page, presses);
  await close();
  return result;
}

// From the start of navigation to the next frame after the title screen is drawn (the page
// marks that moment, once its module is unpacked and running).
async function navigationToTitle(browser, runs) {
  const times = [];
  for (let i = 0; i < runs; ++i) {
    const { page, close } = await open(browser, { url });
    times.push(await page.evaluate(() => new Promise((resolve) => {
      const drawn = performance.getEntriesByName('neurodrill-title')[0].startTime;
      requestAnimationFrame((frame) => resolve(Math.max(frame, drawn)));
    })));
    await close();
  }
  return times;
}

// A study history of 100,000 answers over the last two years, each stored on its own as the page
// stores an answer.
async function storeHistory(page, count) {
  await page.evaluate((total) => new Promise((resolve, reject) => {
    const opening = indexedDB.open('neurodrill', 1);
    opening.onupgradeneeded = () => {
      opening.result.createObjectStore('answers', { keyPath: ['answered_at', 'question'] });
    };
    opening.onsuccess = () => {
      const store = opening.result.transaction('answers', 'readwrite').objectStore('answers');
      const start = Date.now() - 730 * 86400000;
      for (let i = 0; i < total; ++i) {
        const question = 1 + (i * 37) % 142;
        store.add({ answered_at: start + i * 630000, question, chosen: 'ABCDE'[i % 5],
          right: 'ABCDE'[(i * 7) % 5], kind: 1 + i % 4, took_ms: 800 + i % 5000 });
      }
      store.transaction.oncomplete = () => { opening.result.close(); resolve(); };
      store.transaction.onerror = () => reject(store.transaction.error);
    };
  }), count);
}

// With the history kept, each visit in a browser started afresh on the same profile: navigation
// to the title painted and to the history loaded (the page marks both), and a press of
// "Practice what is due" to the next frame after its first question.
async function withHistory(runs) {
  const profile = mkdtempSync(join(tmpdir(), 'neurodrill-bench-'));
  const visit = async (work) => {
    const context = await launchProfile(profile, { viewport: { width: 800, height: 600 } });
    // The frame that follows the title's drawing, before the history is loaded after it.
    await context.addInitScript(() => {
      const mark = performance.mark.bind(performance);
      performance.mark = (name, ...rest) => {
        if (name === 'neurodrill-title') {
          requestAnimationFrame((frame) => { window.titleFrame = frame; });
        }
        return mark(name, ...rest);
      };
    });
    const page = context.pages()[0] ?? await context.newPage();
    await page.goto(url);
    const result = await work(page);
    await context.close();
    return result;
  };
  await visit(async (page) => {
    await page.evaluate(() => localStorage.setItem('neurodrill.study', 'on'));
    await storeHistory(page, 100000);
    // A first visit packs the answers into chunks, as the page does after every few hundred.
    await page.reload();
    await page.waitForSelector('#study-tools:not([hidden])');
    await page.waitForTimeout(3000);
  });
  const title = [];
  const loaded = [];
  const due = [];
  for (let i = 0; i < runs; ++i) {
    await visit(async (page) => {
      await page.waitForSelector('#study-tools:not([hidden])');
      const [drawn, history] = await page.evaluate(() => [
        Math.max(window.titleFrame, performance.getEntriesByName('neurodrill-title')[0].startTime),
        performance.getEntriesByName('neurodrill-history')[0].startTime]);
      title.push(drawn);
      loaded.push(history);
      due.push(await page.evaluate(() => new Promise((resolve) => {
        const start = performance.now();
        document.getElementById('study-due').click();
        requestAnimationFrame(() => {
          const channel = new MessageChannel();
          channel.port1.onmessage = () => resolve(performance.now() - start);
          channel.port2.postMessage(0);
        });
      })));
    });
  }
  rmSync(profile, { recursive: true, force: true });
  return { title, loaded, due };
}

// Main-thread task time over 5 s at the title, with the cursor blinking.
async function idleMainThread(browser) {
  const { page, close } = await open(browser, { url });
  const session = await page.context().newCDPSession(page);
  await session.send('Performance.enable');
  await page.waitForTimeout(500);
  const taskTime = async () => (await session.send('Performance.getMetrics')).metrics
    .find((metric) => metric.name === 'TaskDuration').value;
  const before = await taskTime();
  await page.waitForTimeout(5000);
  const after = await taskTime();
  await close();
  return (after - before) * 1000;
}

const browser = await launch();
const { latencies, handling, onTime } = await quizKeyToFrame(browser, 400);
const floor = await floorKeyToFrame(browser, 400);
const navigations = await navigationToTitle(browser, 15);
const idle = await idleMainThread(browser);
const studied = await withHistory(9);
await browser.close();
const page = readFileSync(releasePage);
const raw = page.length / 1024;
const gzipped = gzipSync(page, { level: 9 }).length / 1024;

const p50 = percentile(latencies, 0.5);
const p99 = percentile(latencies, 0.99);
const navigation = percentile(navigations, 0.5);
const figures = [
  ['web: key press to painted frame, median of ' + latencies.length, p50, 'ms',
    'a page that only fills a rectangle, median', percentile(floor.latencies, 0.5), '-', true],
  ['web: key press to painted frame, 99th percentile', p99, 'ms',
    'a page that only fills a rectangle, p99', percentile(floor.latencies, 0.99),
    'at most 16.7 ms', p99 <= 16.7],
  ['web: keys handled before the next frame began', (100 * onTime) / latencies.length, '%',
    'a page that only fills a rectangle', (100 * floor.onTime) / floor.latencies.length,
    'every key', onTime === latencies.length],
  ['web: the page handling a key (program and painting), p99', percentile(handling, 0.99), 'ms',
    '-', 0, '-', true],
  ['web: navigation to the title painted, median of 15', navigation, 'ms', '-', 0, 'under 200 ms',
    navigation < 200],
  ['web: main-thread time over 5 s at the title', idle, 'ms', '-', 0, 'under 50 ms', idle < 50],
  ['web: navigation to the title, 100,000 answers kept, median of 9',
    percentile(studied.title, 0.5), 'ms', '-', 0, 'under 200 ms', percentile(studied.title, 0.5) < 200],
  ['web: navigation to the history loaded, 100,000 answers, median', percentile(studied.loaded, 0.5),
    'ms', '-', 0, '-', true],
  ['web: Practice what is due to its first question, median of 9', percentile(studied.due, 0.5),
    'ms', '-', 0, 'under 50 ms', percentile(studied.due, 0.5) < 50],
  ['web: size of neurodrill.html, explanations included', raw, 'KiB', '-', 0, 'under 256 KB',
    raw * 1024 < 256000],
  ['web: size of neurodrill.html gzipped', gzipped, 'KiB', '-', 0, 'under 100 KB',
    gzipped * 1024 < 100000],
];

const pad = (text, width) => String(text).padEnd(width);
const number = (value) => value.toFixed(1).padStart(10);
for (const [name, value, unit, reference, referenceValue, goal, met] of figures) {
  console.log(`${pad(name, 58)} ${number(value)} ${pad(unit, 5)} | ${pad(reference, 44)} ` +
    `${number(referenceValue)} | ${pad(goal, 30)} ${met ? 'yes' : 'NO'}`);
}

const jsonAt = process.argv.indexOf('--json');
if (jsonAt > 0) {
  const file = process.argv[jsonAt + 1];
  const all = existsSync(file) ? JSON.parse(readFileSync(file, 'utf8')) : [];
  for (const [figure, value, unit, reference, referenceValue, goal, met] of figures) {
    all.push({ figure, value, unit, reference, reference_value: referenceValue, goal, met });
  }
  writeFileSync(file, JSON.stringify(all, null, 2) + '\n');
}
