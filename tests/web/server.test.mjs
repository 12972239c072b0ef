// The server of ./web: what it serves, what it refuses, and that no request stops it.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { request as send } from 'node:http';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { releasePage, serve } from './support.mjs';

const pageText = '<!doctype html><title>page</title>\n';
const secret = 'kept outside the folder\n';

// A served folder with a secret beside it and symbolic links out of it and within it.
let scratch;
let server;
before(async () => {
  scratch = mkdtempSync(join(tmpdir(), 'neurodrill-serve-'));
  const folder = join(scratch, 'served');
  mkdirSync(folder);
  mkdirSync(join(scratch, 'served2'));
  writeFileSync(join(folder, 'page.html'), pageText);
  writeFileSync(join(scratch, 'secret.txt'), secret);
  writeFileSync(join(scratch, 'served2', 'secret.txt'), secret);
  symlinkSync('../secret.txt', join(folder, 'outside.txt'));
  symlinkSync('..', join(folder, 'up'));
  symlinkSync('page.html', join(folder, 'alias.html'));
  server = await serve(folder, 18180, 'page.html');
});
after(() => {
  server.stop();
  rmSync(scratch, { recursive: true, force: true });
});

// One request on a connection of its own, with the request target sent as written.
function fetchRaw(url, path, method = 'GET') {
  const { hostname, port } = new URL(url);
  return new Promise((resolveReply, reject) => {
    const outgoing = send({ hostname, port, path, method, agent: false }, (reply) => {
      const chunks = [];
      reply.on('data', (chunk) => chunks.push(chunk));
      reply.on('end', () => resolveReply({
        status: reply.statusCode,
        headers: reply.headers,
        body: Buffer.concat(chunks).toString(),
      }));
    });
    outgoing.on('error', reject);
    outgoing.end();
  });
}

test('a malformed path gets 400 and the server goes on serving', async () => {
  for (const path of ['/%', '/%E0%A4%A', '/%zz', '/page%00.html', '*']) {
    assert.equal((await fetchRaw(server.url, path)).status, 400, path);
    const next = await fetchRaw(server.url, '/');
    assert.equal(next.status, 200, `after ${path}`);
    assert.equal(next.body, pageText);
  }
});

test('HEAD answers as GET does, without the body', async () => {
  for (const path of ['/', '/page.html', '/%', '/missing.html', '/../secret.txt']) {
    const got = await fetchRaw(server.url, path);
    const head = await fetchRaw(server.url, path, 'HEAD');
    assert.equal(head.status, got.status, path);
    assert.equal(head.headers['content-type'], got.headers['content-type'], path);
    assert.equal(head.headers['content-length'], String(Buffer.byteLength(got.body)), path);
    assert.equal(head.body, '', path);
  }
  assert.equal((await fetchRaw(server.url, '/')).status, 200);
});

test('nothing outside the folder is served', async () => {
  const attempts = [
    '/../secret.txt', '/%2e%2e/secret.txt', '/..%2fsecret.txt', '/%2E%2E%2F%2E%2E%2Fetc/passwd',
    '/../served2/secret.txt', '/outside.txt', '/up/secret.txt', '/up/served/../secret.txt',
  ];
  for (const path of attempts) {
    const reply = await fetchRaw(server.url, path);
    assert.equal(reply.status, 403, path);
    assert.ok(!reply.body.includes(secret.trim()), path);
  }
  for (const path of ['http://127.0.0.1/../secret.txt', '/missing.html', '/up']) {
    const reply = await fetchRaw(server.url, path);
    assert.ok(reply.status === 403 || reply.status === 404, `${path}: ${reply.status}`);
  }
  assert.equal((await fetchRaw(server.url, '/alias.html')).body, pageText);
});

test('only GET and HEAD are answered', async () => {
  const reply = await fetchRaw(server.url, '/', 'POST');
  assert.equal(reply.status, 405);
  assert.equal(reply.headers.allow, 'GET, HEAD');
});

test('the page is served as HTML, from / and under its own name', async () => {
  const page = await serve(dirname(releasePage), 18190, 'neurodrill.html');
  try {
    assert.match(page.output(), /^Serving .* at http:\/\/127\.0\.0\.1:\d+\/neurodrill\.html .*Ctrl-C/);
    assert.doesNotMatch(page.output(), /Warning/);
    for (const path of ['/', '/neurodrill.html', '/neurodrill.html?again']) {
      const reply = await fetchRaw(page.url, path);
      assert.equal(reply.status, 200, path);
      assert.equal(reply.headers['content-type'], 'text/html; charset=utf-8', path);
      assert.equal(reply.body, readFileSync(releasePage, 'utf8'), path);
    }
  } finally {
    page.stop();
  }
});

test('--host serves on the address given and warns in one line that others can reach it',
  async () => {
    const other = await serve(join(scratch, 'served'), 18200, 'page.html', ['--host', '127.0.0.1']);
    try {
      const lines = other.output().trimEnd().split('\n');
      assert.equal(lines.length, 2);
      assert.match(lines[0], /^Warning: .*127\.0\.0\.1.*others on that network can reach/);
      assert.match(lines[1], /^Serving .* at http:\/\/127\.0\.0\.1:\d+\/page\.html .*Ctrl-C/);
      assert.equal((await fetchRaw(other.url, '/')).body, pageText);
    } finally {
      other.stop();
    }
  });

test('./web stops before building on an option it does not know', () => {
  const web = resolve(dirname(fileURLToPath(import.meta.url)), '../../web');
  for (const options of [['--bogus'], ['--host'], ['--host', '']]) {
    const run = spawnSync(web, options, { encoding: 'utf8', timeout: 20000 });
    assert.equal(run.status, 2, options.join(' '));
    assert.match(run.stderr, /^Usage: \.\/web \[--build\] \[--host ADDRESS\]\n$/);
    assert.equal(run.stdout, '');
  }
});
