// The core of Ortelan Zureva in a Web Worker, so that the page answers while
// a search runs; stopping a search ends the worker. One window (Session) for
// the life of the worker. Messages: {id, op, args} in, {id, result} or
// {id, error} out, and {progress: [done, total]} during a search.
'use strict';
if (typeof createZurevaCore === 'undefined') importScripts('zureva-core.js');

let core = null;
let session = null;
let lastProgress = 0;

const ready = createZurevaCore().then((m) => {
  core = m;
  session = new m.Session();
  session.setProgress((done, total) => {
    const now = Date.now();
    if (now - lastProgress < 100 && done < total) return;
    lastProgress = now;
    postMessage({ progress: [done, total] });
  });
});

const ops = {
  start: (defaultFile) => session.start(defaultFile),
  edit: (name, value) => session.edit(name, value),
  act: (name, answers) => session.act(name, answers),
  open: (name, bytes, answers) => session.open(name, bytes, answers),
  restore: (bytes, name, saved) => session.restore(bytes, name, saved),
  setDefault: (bytes) => session.setDefaultFile(bytes),
  valuesFile: () => session.valuesFile(),
  saved: (name) => session.inputsSaved(name),
  identify: (...texts) => session.identify(...texts),
  dxf: (scale) => session.dxf(scale),
  drawingSvg: (scale) => session.drawingSvg(scale),
  barList: () => session.barList(),
  diagram: () => session.diagram(),
  memorial: (when, responsavel, crea) => session.memorial(when, responsavel, crea),
  runJson: (args, bytes) => core.runJson(args, bytes),
  timeRuns: (bytes, count) => {
    // The time of one calculation run as the page makes it (open a file and
    // run), for the figures of the note: the best of five rounds.
    let best = Infinity;
    for (let round = 0; round < 5; ++round) {
      const started = performance.now();
      for (let i = 0; i < count; ++i) core.runJson(['x.txt'], bytes);
      best = Math.min(best, (performance.now() - started) / count);
    }
    return best;
  },
};

onmessage = async (e) => {
  const { id, op, args } = e.data;
  try {
    await ready;
    postMessage({ id, result: ops[op](...(args || [])) });
  } catch (err) {
    postMessage({ id, error: String(err && err.message ? err.message : err) });
  }
};
