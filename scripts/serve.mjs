// Serves one folder, on the loopback interface unless --host names another address, on the given
// port or the next free one, and prints the address of the page to open.
// Usage: node serve.mjs FOLDER [PORT] [PAGE] [--host ADDRESS]
import { createServer, STATUS_CODES } from 'node:http';
import { realpathSync } from 'node:fs';
import { readFile, realpath, stat } from 'node:fs/promises';
import { networkInterfaces } from 'node:os';
import { extname, isAbsolute, relative, resolve, sep } from 'node:path';
import { parseArgs } from 'node:util';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.txt': 'text/plain; charset=utf-8',
  '.wasm': 'application/wasm',
};

function fail(message, status) {
  console.error(`serve.mjs: ${message}`);
  process.exit(status);
}

function readOptions() {
  let parsed;
  try {
    parsed = parseArgs({ options: { host: { type: 'string' } }, allowPositionals: true });
  } catch (error) {
    fail(`${error.message}\nUsage: node serve.mjs FOLDER [PORT] [PAGE] [--host ADDRESS]`, 2);
  }
  const [folder = 'dist', port = '8080', page = 'neurodrill.html'] = parsed.positionals;
  const firstPort = Number(port);
  if (!Number.isInteger(firstPort) || firstPort < 1 || firstPort > 65535) {
    fail(`not a port: ${port}`, 2);
  }
  if (parsed.values.host === '') {
    fail('--host needs an address', 2);
  }
  let root;
  try {
    root = realpathSync(resolve(folder));
  } catch (error) {
    fail(`cannot serve ${folder}: ${error.message}`, 1);
  }
  return { root, firstPort, page, host: parsed.values.host };
}

const { root, firstPort, page, host } = readOptions();

// The decoded path of a request, or undefined when it cannot be one.
function requestedPath(url) {
  let raw = url.split(/[?#]/)[0];
  if (!raw.startsWith('/')) {
    try {
      raw = new URL(url).pathname;
    } catch {
      return undefined;
    }
  }
  try {
    const path = decodeURIComponent(raw);
    return path.includes('\0') ? undefined : path;
  } catch {
    return undefined;
  }
}

function inside(path) {
  const part = relative(root, path);
  return part !== '' && part !== '..' && !part.startsWith('..' + sep) && !isAbsolute(part);
}

// The real file that a path names, checked again after symbolic links are followed, or the
// status that refuses it.
async function servedFile(path) {
  const named = resolve(root, '.' + (path === '/' ? '/' + page : path));
  if (!inside(named)) {
    return { status: 403 };
  }
  let file;
  try {
    file = await realpath(named);
  } catch {
    return { status: 404 };
  }
  if (!inside(file)) {
    return { status: 403 };
  }
  const found = await stat(file).catch(() => undefined);
  return found?.isFile() ? { file } : { status: 404 };
}

// Node leaves out the body of an answer to HEAD itself.
function send(response, status, type, body, headers = {}) {
  response.writeHead(status, {
    'Content-Type': type,
    'Content-Length': body.length,
    'X-Content-Type-Options': 'nosniff',
    ...headers,
  });
  response.end(body);
}

function refuse(response, status, headers) {
  const body = Buffer.from(`${status} ${STATUS_CODES[status]}\n`);
  send(response, status, 'text/plain; charset=utf-8', body, headers);
}

async function answer(request, response) {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    refuse(response, 405, { Allow: 'GET, HEAD' });
    return;
  }
  const path = requestedPath(request.url);
  if (path === undefined) {
    refuse(response, 400);
    return;
  }
  const { file, status } = await servedFile(path);
  if (!file) {
    refuse(response, status);
    return;
  }
  let body;
  try {
    body = await readFile(file);
  } catch {
    refuse(response, 404);
    return;
  }
  send(response, 200, types[extname(file)] ?? 'application/octet-stream', body);
}

const server = createServer((request, response) => {
  answer(request, response).catch(() => {
    if (response.headersSent) {
      response.destroy();
    } else {
      refuse(response, 500);
    }
  });
});

// The addresses a browser can open: every outside IPv4 address of this machine when listening on
// all of them.
function pageAddresses(port) {
  const name = host ?? '127.0.0.1';
  let names = [name];
  if (name === '0.0.0.0' || name === '::') {
    names = Object.values(networkInterfaces()).flat()
      .filter((entry) => entry.family === 'IPv4' && !entry.internal)
      .map((entry) => entry.address);
    names.push('127.0.0.1');
  }
  return names.map((each) => `http://${each.includes(':') ? `[${each}]` : each}:${port}/${page}`);
}

function listen(port) {
  const retry = (error) => {
    if (error.code === 'EADDRINUSE' && port < firstPort + 100 && port < 65535) {
      listen(port + 1);
    } else {
      fail(`cannot listen on ${host ?? '127.0.0.1'} port ${port}: ${error.message}`, 1);
    }
  };
  server.once('error', retry);
  server.listen(port, host ?? '127.0.0.1', () => {
    server.off('error', retry);
    server.on('error', (error) => console.error(`serve.mjs: ${error.message}`));
    if (host !== undefined) {
      console.log(`Warning: listening on ${host}; others on that network can reach this server.`);
    }
    console.log(`Serving ${root} at ${pageAddresses(port).join(' or ')} (Ctrl-C stops it)`);
  });
}

listen(firstPort);
