// The WebAssembly build against the batch tool over the cases of the
// recorded corpus: for every case, runJson on the bytes of its values file
// with its options prints what the native batch tool printed for it
// (standard output, then "exit N", as tools/record-corpus.sh writes NAME.out
// into ANSWERS_FOLDER), byte for byte.
// Usage: node corpus.mjs SITE_FOLDER CORPUS_FOLDER ANSWERS_FOLDER
import { readFileSync, readdirSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const [site, corpus, answers] = process.argv.slice(2).map((p) => path.resolve(p));
const { loadCore } = await import(pathToFileURL(path.join(site, 'run-json.mjs')));
const core = await loadCore();
// The module's own file system holds no "Padrão.txt": each case runs as in
// the empty folder it was recorded in.
const names = readdirSync(corpus).filter((f) => f.endsWith('.txt')).map((f) => f.slice(0, -4)).sort();
let failed = 0;
const started = process.hrtime.bigint();
for (const name of names) {
  const args = readFileSync(path.join(corpus, name + '.args'), 'utf8').split(/\s+/).filter(Boolean);
  const bytes = new Uint8Array(readFileSync(path.join(corpus, name + '.txt')));
  const r = core.runJson([...args, name + '.txt'], bytes);
  const got = r.out + 'exit ' + r.exitStatus + '\n';
  const want = readFileSync(path.join(answers, name + '.out'), 'utf8');
  if (got !== want) {
    ++failed;
    const at = [...got].findIndex((c, i) => c !== want[i]);
    console.error(`${name}: differs from the recorded answer near: ${JSON.stringify(got.slice(Math.max(0, at - 80), at + 80))}`);
    console.error(`   the tool: ${JSON.stringify(want.slice(Math.max(0, at - 80), at + 80))}`);
  }
}
const ms = Number(process.hrtime.bigint() - started) / 1e6;
console.log(`corpus: ${names.length - failed} of ${names.length} cases equal the batch tool's JSON (${ms.toFixed(0)} ms)`);
process.exitCode = failed ? 1 : 0;
