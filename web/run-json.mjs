#!/usr/bin/env node
// node run-json.mjs [OPTIONS] FILE: prints what `zureva-batch --json
// --fixed-metrics [OPTIONS] FILE` prints, with the same exit status, from the
// WebAssembly build of the core. The module reads FILE and "Padrão.txt"
// through the real folders, mounted under its own file system.
import { createRequire } from 'node:module';
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import path from 'node:path';

const here = path.dirname(fileURLToPath(import.meta.url));

// The module, once: the WebAssembly binary is handed over read, since the
// glue's own fetch does not work under Node's global fetch.
export async function loadCore() {
  const require = createRequire(import.meta.url);
  const createZurevaCore = require(path.join(here, 'zureva-core.js'));
  return createZurevaCore({
    wasmBinary: readFileSync(path.join(here, 'zureva-core.wasm')),
    print: (s) => process.stdout.write(s + '\n'),
    printErr: (s) => process.stderr.write(s + '\n'),
  });
}

// Every folder of the root but the kernel's, mounted at its own place, and
// the module's current folder set to the process's.
export function mountHost(core) {
  const { FS } = core;
  for (const name of readdirSync('/')) {
    if (['dev', 'proc', 'sys'].includes(name)) continue;
    let isFolder = false;
    try { isFolder = statSync('/' + name).isDirectory(); } catch { continue; }
    if (!isFolder) continue;
    try { FS.mkdir('/' + name); } catch { /* already there */ }
    FS.mount(FS.filesystems.NODEFS, { root: '/' + name }, '/' + name);
  }
  FS.chdir(process.cwd());
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const core = await loadCore();
  mountHost(core);
  const r = core.runJson(process.argv.slice(2), null);
  process.stdout.write(r.out);
  process.stderr.write(r.err);
  process.exitCode = r.exitStatus;
}
