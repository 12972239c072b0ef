// Minifies the page's inline scripts with terser: reads a JSON array of scripts on stdin and
// writes the array of their minified texts. Each script's top-level names stay as they are, for
// the page's scripts share them.
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const { minify } = require('terser');

let input = '';
process.stdin.setEncoding('utf8');
for await (const chunk of process.stdin) {
  input += chunk;
}
const minified = [];
for (const script of JSON.parse(input)) {
  const result = await minify(script, { compress: true, mangle: true, format: { comments: false } });
  minified.push(result.code);
}
process.stdout.write(JSON.stringify(minified));
