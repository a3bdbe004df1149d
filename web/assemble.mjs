// Puts the site together from the page's sources (web/site) and the
// WebAssembly build: SITE/ for any static server, and SINGLE, one HTML file
// with the style, the script, the worker and the module inside it, which
// opens from disk.
// Usage: node assemble.mjs WASM_BUILD_FOLDER SITE_FOLDER SINGLE_FILE
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const [wasmBuild, site, single] = process.argv.slice(2).map((p) => path.resolve(p));
const sources = path.join(here, 'site');
mkdirSync(site, { recursive: true });
for (const f of ['index.html', 'style.css', 'app.js', 'worker.js'])
  copyFileSync(path.join(sources, f), path.join(site, f));
for (const f of ['zureva-core.js', 'zureva-core.wasm'])
  copyFileSync(path.join(wasmBuild, f), path.join(site, f));
copyFileSync(path.join(here, 'run-json.mjs'), path.join(site, 'run-json.mjs'));

// Text inside a <script> ends at the first "</script": written "<\/script".
const inert = (text) => text.replace(/<\/script/gi, '<\\/script');
const read = (f) => readFileSync(f, 'utf8');
let html = read(path.join(sources, 'index.html'));
const pick = (pattern, what) => {
  if (!pattern.test(html)) throw new Error(`assemble.mjs: ${what} not found in index.html`);
};
pick(/<link rel="stylesheet" href="style.css">/, 'the style sheet');
pick(/<script src="app.js"><\/script>/, 'the script');
const style = read(path.join(sources, 'style.css'));
const worker = read(path.join(wasmBuild, 'zureva-core-single.js')) + '\n' + read(path.join(sources, 'worker.js'));
html = html
  .replace('<link rel="stylesheet" href="style.css">', () => `<style>\n${style}</style>`)
  .replace('<script src="app.js"></script>', () =>
    `<script type="text/plain" id="worker-source">${inert(worker)}</script>\n` +
    `<script>\n${inert(read(path.join(sources, 'app.js')))}</script>`);
writeFileSync(single, html);
