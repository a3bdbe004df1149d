// The figures of the browser build: runJson in the WebAssembly module (Node's
// V8, the engine of Chromium) for the values files bench/bench_web times
// natively, and the size of the site, whole and compressed.
// Usage: node figures.mjs SITE_FOLDER CORPUS_FOLDER [SINGLE_FILE]
import { readFileSync, readdirSync, statSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

const [site, corpus, single] = process.argv.slice(2).map((p) => path.resolve(p));
const { loadCore } = await import(pathToFileURL(path.join(site, 'run-json.mjs')));
const core = await loadCore();
const sections = [['20', '50', '400', '10000'], ['100', '100', '12000', '150000'], ['250', '250', '20000', '3000000']];
const base = readFileSync(path.join(corpus, '000-default.txt'), 'latin1').split('\r\n');
const file = ([b, h, nd, md]) => {
  const lines = base.slice(0, -1);
  lines[1] = b; lines[2] = h; lines[11] = nd; lines[12] = md;
  return Uint8Array.from(lines.join('\r\n') + '\r\n', (c) => c.charCodeAt(0));
};
// The best of five rounds: the machine may be busy with other work.
function time(args, bytes, minMs) {
  core.runJson(args, bytes);
  let best = Infinity;
  for (let round = 0; round < 5; ++round) {
    let n = 0;
    const t0 = performance.now();
    while (performance.now() - t0 < minMs / 5) { core.runJson(args, bytes); ++n; }
    best = Math.min(best, (performance.now() - t0) / n);
  }
  return best;
}
console.log(`runJson, a run of the initial inputs: ${(time(['x.txt'], file(sections[0]), 2000) * 1000).toFixed(0)} µs`);
for (const s of sections)
  console.log(`runJson --search, ${s[0]} x ${s[1]} cm: ${time(['--search', 'x.txt'], file(s), 2000).toFixed(2)} ms`);
let whole = 0, packed = 0;
for (const f of readdirSync(site)) {
  if (f === 'run-json.mjs') continue;
  const bytes = readFileSync(path.join(site, f));
  whole += bytes.length;
  packed += gzipSync(bytes, { level: 9 }).length;
}
const kb = (n) => `${(n / 1024).toFixed(0)} KB`;
console.log(`site (the page, its script and style, the worker and the module): ${kb(whole)}, ${kb(packed)} compressed (gzip -9)`);
if (single) {
  const bytes = readFileSync(single);
  console.log(`single page zureva.html: ${kb(bytes.length)}, ${kb(gzipSync(bytes, { level: 9 }).length)} compressed`);
}
