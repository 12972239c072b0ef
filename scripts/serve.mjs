// Serves one folder on the loopback interface, on the given port or the next free one, and
// prints the address of the page to open. Usage: node serve.mjs FOLDER [PORT] [PAGE]
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { resolve, sep, extname } from 'node:path';

const folder = resolve(process.argv[2] ?? 'dist');
const firstPort = Number(process.argv[3] ?? 8080);
const pageName = process.argv[4] ?? 'neurodrill.html';
const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm' };

const server = createServer(async (request, response) => {
  const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
  const file = resolve(folder, '.' + (path === '/' ? '/' + pageName : path));
  if (request.method !== 'GET' || !file.startsWith(folder + sep)) {
    response.writeHead(404).end();
    return;
  }
  try {
    const body = await readFile(file);
    response.writeHead(200, { 'Content-Type': types[extname(file)] ?? 'application/octet-stream' });
    response.end(body);
  } catch {
    response.writeHead(404).end();
  }
});

function listen(port) {
  server.once('error', (error) => {
    if (error.code === 'EADDRINUSE' && port < firstPort + 100) {
      listen(port + 1);
    } else {
      throw error;
    }
  });
  server.listen(port, '127.0.0.1', () => {
    console.log(`Serving ${folder} at http://127.0.0.1:${port}/${pageName}`);
  });
}

listen(firstPort);
