// Ortelan Zureva in the browser: the glue between the page and the core,
// which runs in a Web Worker (worker.js). The page only shows what the core
// returns and passes on the engineer's edits and clicks by control name; no
// rule of the program is computed here.
'use strict';
(() => {
  const $ = (id) => document.getElementById(id);
  const DEFAULT_KEY = 'zureva.padrao'; // the page's "Padrão.txt", one character a byte
  const SIGNER_KEY = 'zureva.responsavel';

  // ------------------------------------------------------------ the worker
  let worker = null;
  let nextId = 1;
  const waiting = new Map();
  let onProgress = null;

  function makeWorker() {
    // The single-file page carries the worker's source; the site has its file.
    const source = $('worker-source');
    if (source) {
      const url = URL.createObjectURL(new Blob([source.textContent], { type: 'text/javascript' }));
      return new Worker(url);
    }
    return new Worker('worker.js');
  }

  function startWorker() {
    worker = makeWorker();
    worker.onmessage = (e) => {
      const m = e.data;
      if (m.progress) {
        if (onProgress) onProgress(m.progress[0], m.progress[1]);
        return;
      }
      const w = waiting.get(m.id);
      if (!w) return;
      waiting.delete(m.id);
      if ('error' in m) w.reject(new Error(m.error));
      else w.resolve(m.result);
    };
  }

  function call(op, ...args) {
    return new Promise((resolve, reject) => {
      const id = nextId++;
      waiting.set(id, { resolve, reject });
      worker.postMessage({ id, op, args });
    });
  }

  // "Cancelar" of a search: the worker is ended and a new one takes the
  // inputs as they were before the search.
  // Both are sent at once, so whatever the page sends next reaches the new
  // worker after the inputs are back.
  let restoring = null;
  async function cancelSearch() {
    worker.terminate();
    for (const w of waiting.values()) w.reject(new Error('cancelled'));
    waiting.clear();
    startWorker();
    const started = call('start', storedDefault());
    const restored = call('restore', latin1Bytes(lastView.valuesFile), fileName, !lastView.modified);
    restoring = started.then(() => restored);
    try {
      render(JSON.parse(await restoring));
    } finally {
      restoring = null;
    }
  }

  // ------------------------------------------------------------ bytes
  const latin1Bytes = (text) => Uint8Array.from(text, (c) => c.charCodeAt(0));
  const bytesLatin1 = (bytes) => {
    let s = '';
    for (let i = 0; i < bytes.length; i += 8192) s += String.fromCharCode(...bytes.subarray(i, i + 8192));
    return s;
  };
  function storedDefault() {
    const text = localStorage.getItem(DEFAULT_KEY);
    return text === null ? null : latin1Bytes(text);
  }

  function download(name, bytes, type) {
    const url = URL.createObjectURL(new Blob([bytes], { type }));
    const a = document.createElement('a');
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }

  // ------------------------------------------------------------ beep
  let audio = null;
  function beep() {
    try {
      audio = audio || new AudioContext();
      const o = audio.createOscillator();
      const g = audio.createGain();
      g.gain.value = 0.05;
      o.frequency.value = 880;
      o.connect(g).connect(audio.destination);
      o.start();
      o.stop(audio.currentTime + 0.08);
    } catch (e) { /* no sound here */ }
  }

  // ------------------------------------------------------------ captions
  // "&Calcula": the letter after "&" is underlined and is the access key.
  function setCaption(el, caption) {
    el.textContent = '';
    const i = caption.indexOf('&');
    if (i < 0 || i === caption.length - 1) {
      el.textContent = caption;
      return;
    }
    el.append(caption.slice(0, i));
    const u = document.createElement('u');
    u.textContent = caption[i + 1];
    el.append(u, caption.slice(i + 2));
    const key = caption[i + 1].toLowerCase();
    const target = el.closest('button') || el.closest('label')?.querySelector('input') || el;
    if (!target.accessKey) target.accessKey = key;
  }
  function markAccessKeys(root) {
    for (const el of root.querySelectorAll('button, label span, .menu > button')) {
      if (el.children.length === 0 && el.textContent.includes('&')) setCaption(el, el.textContent);
    }
    for (const el of root.querySelectorAll('label span, label')) {
      for (const node of el.childNodes)
        if (node.nodeType === 3 && node.textContent.includes('&')) {
          const span = document.createElement('span');
          node.replaceWith(span);
          setCaption(span, node.textContent);
        }
    }
  }
  const plain = (caption) => caption.replace(/&(.)/g, '$1');

  // ------------------------------------------------------------ key filters
  // As the window's boxes: digits only in the whole-number boxes; in the
  // decimal ones a "," goes in as "." and a second separator, or a text with
  // both "." and ",", is refused; "-" only where the number is signed; the
  // plain boxes of "Outros valores" take anything, a "," as ".".
  function acceptsChar(kind, c) {
    if (kind === 'comma') return true;
    if (c >= '0' && c <= '9') return true;
    if (kind === 'whole') return false;
    if (c === '.' || c === ',') return true;
    return kind === 'signed' && c === '-';
  }
  function filterInsertion(kind, inserted, kept) {
    const text = inserted.replace(/,/g, '.');
    if (kind === 'comma') return text;
    for (const c of inserted) if (!acceptsChar(kind, c)) return null;
    if (kind !== 'whole') {
      if (inserted.includes('.') && inserted.includes(',')) return null;
      const seps = (s) => (s.match(/[.,]/g) || []).length;
      if (seps(inserted) + seps(kept) > 1) return null;
    }
    return text;
  }
  function installFilter(el) {
    const kind = el.dataset.filter;
    el.addEventListener('beforeinput', (e) => {
      let inserted = null;
      if (e.inputType === 'insertText' || e.inputType === 'insertCompositionText') inserted = e.data;
      else if (e.inputType === 'insertFromPaste' || e.inputType === 'insertFromDrop')
        inserted = (e.dataTransfer ? e.dataTransfer.getData('text/plain') : e.data || '').trim();
      if (inserted === null || inserted === undefined) return;
      const start = el.selectionStart, end = el.selectionEnd;
      const kept = el.value.slice(0, start) + el.value.slice(end);
      const text = filterInsertion(kind, inserted, kept);
      if (text === null) {
        e.preventDefault();
        beep();
      } else if (text !== inserted) {
        e.preventDefault();
        el.setRangeText(text, start, end, 'end');
        el.dispatchEvent(new Event('input', { bubbles: true }));
      }
    });
  }

  // ------------------------------------------------------------ rendering
  let lastView = null;
  let listsFilled = false;

  function fillLists(lists) {
    for (const sel of document.querySelectorAll('select[data-list]')) {
      sel.textContent = '';
      for (const t of lists[sel.dataset.list] || []) sel.add(new Option(t, t));
    }
    listsFilled = true;
  }

  function colour(v) {
    const r = v & 255, g = (v >> 8) & 255, b = (v >> 16) & 255;
    return `rgb(${r}, ${g}, ${b})`;
  }

  function render(v) {
    lastView = v;
    if (!listsFilled) fillLists(v.lists);
    for (const [name, c] of Object.entries(v.controls)) {
      const el = $(name);
      if (!el) continue;
      if (el.tagName === 'SELECT') {
        if (![...el.options].some((o) => o.value === c.text)) {
          // A file may bring a text outside the list: shown as it is.
          for (const o of [...el.options]) if (o.dataset.extra) o.remove();
          const o = new Option(c.text, c.text);
          o.dataset.extra = '1';
          el.add(o);
        }
        el.value = c.text;
      } else if (el.type === 'checkbox') {
        el.checked = c.value === 1;
        el.indeterminate = c.value === 2;
        if ('enabled' in c) el.disabled = !c.enabled;
      } else if (el.type === 'radio') {
        el.checked = c.value;
        el.disabled = !c.enabled;
      } else if (el.tagName === 'INPUT') {
        if ('text' in c && el.value !== c.text) el.value = c.text;
        if ('enabled' in c) el.disabled = !c.enabled;
        if ('visible' in c) el.hidden = !c.visible;
        if ('highlighted' in c) el.classList.toggle('hl', c.highlighted);
        if ('background' in c) el.style.background = colour(c.background);
      } else {
        if ('enabled' in c) el.disabled = !c.enabled;
        if ('visible' in c) el.hidden = !c.visible;
      }
    }
    // Check3 is the search mode: never the user's.
    const stale = v.stale;
    $('results').classList.toggle('stale', stale);
    $('results').title = stale ? 'Resultados desatualizados — clique em Calcula' : '';
    $('Shape4').classList.toggle('stale', stale);
    $('Image1').hidden = !v.controls.Image1.visible;
    drawSketch(v.sketch, v.controls.Image1.visible);
    for (const b of document.querySelectorAll('.needs-run')) b.disabled = !v.hasArrangement;
    for (const b of document.querySelectorAll('.needs-diagram')) b.disabled = !v.diagramAvailable;
    showFileName();
    const unit = v.controls.Combo5.text;
    $('M1dALabel').textContent = `M1d,A (${unit})`;
    $('M1dBLabel').textContent = `M1d,B (${unit})`;
    $('app').setAttribute('aria-busy', 'false');
  }

  // ------------------------------------------------------------ SVG
  const SVG = 'http://www.w3.org/2000/svg';
  function svgEl(tag, attrs, parent) {
    const e = document.createElementNS(SVG, tag);
    for (const [k, val] of Object.entries(attrs || {})) e.setAttribute(k, val);
    if (parent) parent.appendChild(e);
    return e;
  }

  // The sketch model in twips: lines, circles and the captions at their
  // places, each caption on white and squeezed into the width the core
  // measured for it.
  function sketchSvg(k, box, options) {
    const svg = svgEl('svg', {
      viewBox: box.join(' '),
      width: options.width,
      height: options.height,
      'font-family': 'DejaVu Sans, Liberation Sans, Arial, sans-serif',
    });
    svg.setAttribute('role', 'img');
    const stroke = options.stroke;
    const g = svgEl('g', { fill: 'none', 'stroke-width': stroke, 'shape-rendering': 'crispEdges' }, svg);
    for (const [x1, y1, x2, y2, c] of k.lines)
      svgEl('line', { x1, y1, x2, y2, stroke: colour(c), 'vector-effect': options.nonScaling ? 'non-scaling-stroke' : 'none' }, g);
    const gc = svgEl('g', { fill: 'none', stroke: '#000', 'stroke-width': stroke }, svg);
    for (const [cx, cy, r] of k.circles)
      svgEl('circle', { cx, cy, r, 'vector-effect': options.nonScaling ? 'non-scaling-stroke' : 'none' }, gc);
    const texts = [];
    for (const l of k.labels) {
      svgEl('rect', { x: l.left, y: l.top, width: l.width, height: l.height, fill: '#fff' }, svg);
      const size = l.symbol ? 180 : 165; // 12 and 11 px of 15 twips
      const t = svgEl('text', { x: l.left, y: l.top + 135, 'font-size': size, fill: '#000' }, svg);
      t.textContent = l.symbol ? l.caption.replace(/f/g, '\u2300') : l.caption;
      texts.push([t, l.width]);
    }
    return { svg, texts };
  }
  function squeeze(texts) {
    for (const [t, width] of texts) {
      const natural = t.getComputedTextLength();
      if (width > 0 && natural > width) {
        t.setAttribute('textLength', width);
        t.setAttribute('lengthAdjust', 'spacingAndGlyphs');
      }
    }
  }

  function drawSketch(k, pictureShown) {
    const host = $('sketchSvg');
    host.textContent = '';
    host.hidden = pictureShown;
    if (pictureShown) return;
    const { svg, texts } = sketchSvg(k, [6000, 1800, 5850, 6300], {
      width: 390, height: 420, stroke: 1, nonScaling: true,
    });
    host.appendChild(svg);
    squeeze(texts);
  }

  // The column with Nd on its top face and Md about the axis parallel to
  // the base, shown while there is no drawing.
  function columnPicture() {
    const svg = svgEl('svg', { viewBox: '0 0 341 397', width: 341, height: 397, 'font-family': 'DejaVu Sans, sans-serif', 'font-size': 16 });
    const grey = '#d3d3d3';
    svgEl('polygon', { points: '110,120 230,120 270,95 150,95', fill: '#ececec', stroke: '#000' }, svg);
    svgEl('polygon', { points: '110,120 230,120 230,340 110,340', fill: grey, stroke: '#000' }, svg);
    svgEl('polygon', { points: '230,120 270,95 270,315 230,340', fill: '#bdbdbd', stroke: '#000' }, svg);
    const axis = svgEl('g', { stroke: '#000', fill: 'none', 'stroke-width': 2 }, svg);
    svgEl('line', { x1: 190, y1: 20, x2: 190, y2: 100 }, axis);
    svgEl('polygon', { points: '183,92 197,92 190,107', fill: '#000' }, svg);
    const md = svgEl('g', { stroke: '#000', fill: '#000', 'stroke-width': 2 }, svg);
    svgEl('line', { x1: 110, y1: 107, x2: 300, y2: 107, 'stroke-dasharray': '0' }, md);
    svgEl('polygon', { points: '300,100 300,114 316,107' }, md);
    svgEl('polygon', { points: '288,100 288,114 304,107' }, md);
    const label = (x, y, t) => { const e = svgEl('text', { x, y }, svg); e.textContent = t; };
    label(198, 30, 'Nd');
    label(300, 96, 'Md');
    svgEl('line', { x1: 110, y1: 360, x2: 230, y2: 360, stroke: '#000' }, svg);
    svgEl('line', { x1: 240, y1: 352, x2: 280, y2: 327, stroke: '#000' }, svg);
    label(150, 382, 'Base');
    label(270, 360, 'Altura');
    return svg;
  }

  // The N–M diagram of the core's model: moment across, axial force up.
  function diagramSvg(d, width, height) {
    const svg = svgEl('svg', { viewBox: `0 0 ${width} ${height}`, width, height, 'font-family': 'DejaVu Sans, Liberation Sans, sans-serif', 'font-size': 12 });
    svgEl('rect', { x: 0, y: 0, width, height, fill: '#fff' }, svg);
    const text = (x, y, t, attrs) => { const e = svgEl('text', { x, y, ...attrs }, svg); e.textContent = t; return e; };
    if (!d.available) {
      text(width / 2, height / 2, d.message, { 'text-anchor': 'middle' });
      return svg;
    }
    const L = 90, R = width - 190, T = 62, B = height - 70;
    const x = (m) => L + (m - d.m.min) / (d.m.max - d.m.min) * (R - L);
    const y = (n) => B - (n - d.n.min) / (d.n.max - d.n.min) * (B - T);
    text(L, 22, d.title, { 'font-weight': 'bold', 'font-size': 15 });
    text(L, 42, d.subtitle, { 'font-size': 12 });
    const grid = svgEl('g', { stroke: '#ddd' }, svg);
    for (const [v, t] of d.m.ticks) {
      svgEl('line', { x1: x(v), y1: T, x2: x(v), y2: B }, grid);
      text(x(v), B + 16, t, { 'text-anchor': 'middle', 'font-size': 11 });
    }
    for (const [v, t] of d.n.ticks) {
      svgEl('line', { x1: L, y1: y(v), x2: R, y2: y(v) }, grid);
      text(L - 6, y(v) + 4, t, { 'text-anchor': 'end', 'font-size': 11 });
    }
    const axes = svgEl('g', { stroke: '#000' }, svg);
    svgEl('rect', { x: L, y: T, width: R - L, height: B - T, fill: 'none' }, axes);
    if (d.m.min < 0 && d.m.max > 0) svgEl('line', { x1: x(0), y1: T, x2: x(0), y2: B }, axes);
    if (d.n.min < 0 && d.n.max > 0) svgEl('line', { x1: L, y1: y(0), x2: R, y2: y(0) }, axes);
    text((L + R) / 2, B + 40, d.m.title, { 'text-anchor': 'middle' });
    const ny = text(0, 0, d.n.title, { 'text-anchor': 'middle' });
    ny.setAttribute('transform', `translate(${L - 62}, ${(T + B) / 2}) rotate(-90)`);
    const legend = [];
    for (const c of d.curves) {
      const adopted = c.kind === 'adopted';
      const style = adopted ? { stroke: 'rgb(0, 0, 160)', 'stroke-width': 2 } : { stroke: '#888', 'stroke-width': 1.5, 'stroke-dasharray': '6 4' };
      svgEl('polyline', { points: c.points.map(([m, n]) => `${x(m).toFixed(2)},${y(n).toFixed(2)}`).join(' '), fill: 'none', ...style }, svg);
      if (c.legend) legend.push(['line', style, c.legend]);
    }
    const markStyle = {
      design: { fill: 'rgb(200, 0, 0)', stroke: 'rgb(200, 0, 0)' },
      capacity: { fill: '#fff', stroke: 'rgb(0, 0, 160)' },
      compression: { fill: '#000', stroke: '#000' },
      tension: { fill: '#000', stroke: '#000' },
      balanced: { fill: '#fff', stroke: '#000' },
    };
    for (const mk of d.markers) {
      const s = markStyle[mk.kind] || markStyle.balanced;
      const px = x(mk.m), py = y(mk.n);
      if (mk.kind === 'design' || mk.kind === 'capacity') svgEl('circle', { cx: px, cy: py, r: 5, 'stroke-width': 2, ...s }, svg);
      else svgEl('rect', { x: px - 4, y: py - 4, width: 8, height: 8, 'stroke-width': 1.5, ...s }, svg);
      if (mk.label) text(px + 8, py - 8, mk.label, { 'font-size': 11 });
      if (mk.legend) legend.push([mk.kind === 'design' || mk.kind === 'capacity' ? 'dot' : 'square', s, mk.legend]);
    }
    let ly = T + 8;
    for (const [kind, style, label] of legend) {
      if (kind === 'line') svgEl('line', { x1: R + 12, y1: ly, x2: R + 40, y2: ly, ...style }, svg);
      else if (kind === 'dot') svgEl('circle', { cx: R + 26, cy: ly, r: 5, 'stroke-width': 2, ...style }, svg);
      else svgEl('rect', { x: R + 22, y: ly - 4, width: 8, height: 8, ...style }, svg);
      const words = label.split(' ');
      let line = '', yy = ly + 4;
      for (const w of words) {
        if ((line + ' ' + w).length > 20 && line) { text(R + 46, yy, line, { 'font-size': 11 }); yy += 13; line = w; }
        else line = line ? line + ' ' + w : w;
      }
      text(R + 46, yy, line, { 'font-size': 11 });
      ly = yy + 16;
    }
    text(L, height - 10, d.verdict, { 'font-weight': 'bold', fill: d.resists ? 'rgb(0, 110, 0)' : 'rgb(190, 0, 0)' });
    return svg;
  }

  // ------------------------------------------------------------ dialogs
  function modal(dialog, setup) {
    return new Promise((resolve) => {
      const done = (value) => { dialog.close(); resolve(value); };
      setup(done);
      dialog.showModal();
    });
  }
  function once(el, handler) { el.onclick = handler; }

  function showMessage(title, text, item) {
    const d = $('Form2');
    $('Form2_title').textContent = title;
    $('Form2_Label1').textContent = text;
    $('Form2_Label2').textContent = item;
    return modal(d, (done) => {
      once($('Form2_Command1'), () => done());
      d.oncancel = (e) => { e.preventDefault(); done(); };
    });
  }

  function askCover(q) {
    const d = $('CoverDialog');
    $('CoverDialog_Label1').textContent = q.text;
    $('CoverDialog_Label3').textContent = q.item;
    setCaption($('CoverDialog_Command2'), q.captions[0]);
    $('CoverDialog_Command2').setAttribute('aria-label', plain(q.captions[0]));
    return modal(d, (done) => {
      once($('CoverDialog_Command2'), () => done('0'));
      once($('CoverDialog_Command1'), () => done('1'));
      d.oncancel = (e) => { e.preventDefault(); done('1'); };
    });
  }

  function askStirrup(q) {
    const d = $('StirrupChoiceDialog');
    $('StirrupChoiceDialog_Label1').textContent = q.text;
    $('StirrupChoiceDialog_Label2').textContent = q.item;
    const box = $('StirrupChoiceDialog_options');
    box.textContent = '';
    q.captions.forEach((c, i) => {
      const label = document.createElement('label');
      label.className = 'line';
      const r = document.createElement('input');
      r.type = 'radio';
      r.name = 'stirrup-choice';
      r.id = `Option1_${i}`;
      r.value = String(i);
      r.disabled = !q.enabled[i];
      r.setAttribute('aria-label', `Opção ${i}`);
      const span = document.createElement('span');
      span.textContent = c;
      label.append(r, span);
      box.appendChild(label);
    });
    return modal(d, (done) => {
      once($('StirrupChoiceDialog_Command1'), () => {
        const r = box.querySelector('input:checked');
        done(r ? r.value : '');
      });
      d.oncancel = (e) => { e.preventDefault(); done(''); };
    });
  }

  function askRequiredMoment(q) {
    const d = $('RequiredMomentDialog');
    $('RequiredMomentDialog_Label1').textContent = q.text;
    return modal(d, (done) => {
      once($('RequiredMomentDialog_Command2'), () => done('0'));
      once($('RequiredMomentDialog_Command1'), () => done('1'));
      d.oncancel = (e) => { e.preventDefault(); done('1'); };
    });
  }

  function askQuestion(q) {
    const d = $('QuestionDialog');
    $('QuestionDialog_title').textContent = q.dialog;
    $('QuestionDialog_Label1').textContent = q.text;
    $('QuestionDialog_Label2').textContent = q.item;
    const buttons = $('QuestionDialog_buttons');
    buttons.textContent = '';
    return modal(d, (done) => {
      (q.captions || ['Continuar']).forEach((c, i) => {
        const b = document.createElement('button');
        b.type = 'button';
        b.id = `QuestionDialog_Command${i + 1}`;
        setCaption(b, c);
        b.onclick = () => done(String(i));
        buttons.appendChild(b);
      });
      d.oncancel = (e) => { e.preventDefault(); done(String((q.captions || ['']).length - 1)); };
    });
  }

  function chooseSolution(rows) {
    const d = $('AlternativesDialog');
    const body = $('AlternativesDialog_table').tBodies[0];
    body.textContent = '';
    rows.forEach((row, i) => {
      const tr = body.insertRow();
      const cell = tr.insertCell();
      if (row.visible) {
        const r = document.createElement('input');
        r.type = 'radio';
        r.name = 'solution';
        r.id = `Option1_${i + 1}`;
        r.value = String(i + 1);
        r.checked = i === 0;
        r.setAttribute('aria-label', `Opção ${i + 1}`);
        r.onchange = () => {
          for (const t of body.rows) t.classList.remove('selected');
          tr.classList.add('selected');
        };
        cell.appendChild(r);
        if (i === 0) tr.classList.add('selected');
      }
      for (const t of [row.weight, row.nx, row.ny, row.stirrup, row.bar]) tr.insertCell().textContent = t;
    });
    return modal(d, (done) => {
      once($('AlternativesDialog_Command1'), () => {
        const r = body.querySelector('input:checked');
        done(r ? r.value : '1');
      });
      once($('AlternativesDialog_close'), () => done(''));
      d.oncancel = (e) => { e.preventDefault(); done(''); };
    });
  }

  function showDialog(entry) {
    if (entry.dialog === 'Mensagem de erro') return showMessage('Mensagem de erro', entry.text, entry.item);
    return showMessage(entry.dialog, entry.text, entry.item);
  }

  function ask(q) {
    switch (q.dialog) {
      case 'Cobrimento': return askCover(q);
      case 'Escolha dos estribos': return askStirrup(q);
      case 'Efeitos de 2ª ordem': return askRequiredMoment(q);
      case 'Soluções': return chooseSolution(lastView.alternatives);
      default: return askQuestion(q);
    }
  }

  // ------------------------------------------------------------ handlers
  let busy = false;

  // A handler of the core, called again with the answers so far until it
  // has asked all its questions; the dialogs it showed before each question
  // are shown once, in order.
  async function runHandler(op, args, options = {}) {
    if (busy) return false;
    busy = true;
    const answers = [];
    let shown = 0;
    let finished = false;
    try {
      for (;;) {
        if (options.progress) options.progress(true);
        let text;
        try {
          text = await call(op, ...args, answers);
        } finally {
          if (options.progress) options.progress(false);
        }
        const v = JSON.parse(text);
        render(v);
        const upto = v.pending ? v.dialogs.length - 1 : v.dialogs.length;
        for (; shown < upto; ++shown) {
          const entry = v.dialogs[shown];
          if (entry.pending === undefined && entry.answer === undefined) await showDialog(entry);
        }
        if (!v.pending) { finished = true; break; }
        const q = v.dialogs[v.dialogs.length - 1];
        const a = await ask(q);
        if (q.saveChanges) {
          // "Salvar as alterações?": "&Salvar" is the page's to do; once the
          // inputs are saved the handler, called again, asks no more.
          // "Cancelar" (or the close box) leaves everything as it was.
          if (a === '0') {
            if (!(await saveInputs())) break;
            shown = v.dialogs.length - 1;
            continue;
          }
          if (a !== '1') break;
        }
        answers.push(a);
        shown = v.dialogs.length;
      }
    } catch (e) {
      if (e.message !== 'cancelled') throw e;
    } finally {
      busy = false;
    }
    return finished;
  }

  const act = (name, options) => runHandler('act', [name], options);

  async function edit(name, value, redraw) {
    const text = await call('edit', name, value);
    if (redraw) render(JSON.parse(text));
    else {
      const v = JSON.parse(text);
      lastView = v;
      $('results').classList.toggle('stale', v.stale);
      $('Shape4').classList.toggle('stale', v.stale);
    }
  }

  function searchProgress(on) {
    const d = $('ProgressDialog');
    if (on) {
      $('ProgressBar').value = 0;
      $('ProgressDialog_count').textContent = '';
      onProgress = (done, total) => {
        $('ProgressBar').max = total;
        $('ProgressBar').value = done;
        $('ProgressDialog_count').textContent = `${done.toLocaleString('pt-BR')} de ${total.toLocaleString('pt-BR')} arranjos avaliados`;
      };
      // A short search ends before the dialog would be seen.
      d.timer = setTimeout(() => { if (!d.open) d.showModal(); }, 150);
    } else {
      clearTimeout(d.timer);
      onProgress = null;
      if (d.open) d.close();
    }
  }

  // ------------------------------------------------------------ files
  let fileName = '';
  // "Ortelan Zureva — pilar P1.txt *": the inputs' file, and a star while
  // the inputs are not saved.
  function showFileName() {
    const star = lastView && lastView.modified ? ' *' : '';
    $('fileName').textContent = fileName ? `Arquivo: ${fileName}${star}` : '';
    document.title = `Ortelan Zureva${fileName ? ' — ' + fileName : ''}${star}`;
  }

  function openFile() {
    const input = $('CommonDialog1');
    input.value = '';
    input.onchange = async () => {
      const f = input.files[0];
      if (!f) return act('mnuItemload');
      const bytes = new Uint8Array(await f.arrayBuffer());
      const done = await runHandler('open', [f.name, bytes]);
      // The file is the inputs' own once it was read into them.
      if (done && lastView.opened) { fileName = f.name; showFileName(); }
    };
    // "&Abrir arquivo..." cancelled: a run with the inputs as they are.
    input.oncancel = () => act('mnuItemload');
    input.click();
  }

  // The inputs go to the browser's downloads under their file's name: a
  // page cannot write over the file it was given.
  async function writeInputs(name) {
    download(name, latin1Bytes(lastView.valuesFile), 'text/plain;charset=windows-1252');
    fileName = name;
    render(JSON.parse(await call('saved', name)));
    return true;
  }

  // "Salvar como...": the name asked; one without extension gets ".txt",
  // as the window gives it.
  async function saveInputsAs() {
    const d = $('SaveAsDialog');
    const box = $('SaveAsDialog_Text1');
    box.value = fileName || 'pilar.txt';
    const name = await modal(d, (done) => {
      once($('SaveAsDialog_Command1'), () => done(box.value.trim()));
      once($('SaveAsDialog_Command2'), () => done(''));
      d.oncancel = (e) => { e.preventDefault(); done(''); };
      box.onkeydown = (e) => { if (e.key === 'Enter') { e.preventDefault(); done(box.value.trim()); } };
      setTimeout(() => { box.focus(); box.select(); }, 0);
    });
    if (!name) return false;
    const base = name.replace(/^.*[\\/]/, '');
    if (!base) return false;
    return writeInputs(/\.[^.]+$/.test(base) ? base : base.endsWith('.') ? base + 'txt' : base + '.txt');
  }

  // The default values belong to no file: "Sal&var" then asks for a name.
  async function loadDefaults() {
    if ((await act('mnuItemCarregpadr')) && lastView.opened) {
      fileName = '';
      showFileName();
    }
  }

  // "Sal&var": under the inputs' own name, or as "Salvar como..." when the
  // inputs have none.
  function saveInputs() {
    return fileName ? writeInputs(fileName) : saveInputsAs();
  }

  // The default values are the inputs' home only while they have no file of
  // their own.
  async function saveDefault() {
    localStorage.setItem(DEFAULT_KEY, lastView.valuesFile);
    await call('setDefault', latin1Bytes(lastView.valuesFile));
    if (!fileName) render(JSON.parse(await call('saved', 'Padrão.txt')));
  }

  // "Exportar desenho": the plot scale asked, the last one kept for the next.
  async function exportDrawing() {
    const d = $('DrawingScaleDialog');
    const ok = await modal(d, (done) => {
      once($('DrawingScale_Command1'), () => done(true));
      once($('DrawingScale_Command2'), () => done(false));
      d.oncancel = (e) => { e.preventDefault(); done(false); };
    });
    if (!ok) return;
    const scale = Number($('ComboEscala').value);
    if ($('ComboFormato').value === 'svg') {
      const svg = await call('drawingSvg', scale);
      if (svg) download('desenho.svg', new TextEncoder().encode(svg), 'image/svg+xml');
    } else {
      const text = await call('dxf', scale);
      if (text) download('desenho.dxf', latin1Bytes(text), 'image/vnd.dxf');
    }
  }

  // "Lista de ferros": the tables for the options as they stand; an option
  // changed is kept with the inputs and the list made again.
  function fillTable(table, headers, rows, textColumns, lastBold) {
    table.textContent = '';
    const tr = table.createTHead().insertRow();
    for (const h of headers) { const th = document.createElement('th'); th.textContent = h; tr.appendChild(th); }
    const body = table.createTBody();
    rows.forEach((cells, i) => {
      const row = body.insertRow();
      if (cells.length === 1 && headers.length > 1) {
        // A warning across the table.
        const td = row.insertCell();
        td.colSpan = headers.length;
        td.className = 'warning';
        td.textContent = cells[0];
        return;
      }
      if (lastBold && i === rows.length - 1) row.className = 'emph';
      headers.forEach((h, j) => {
        const td = row.insertCell();
        td.textContent = j < cells.length ? cells[j] : '';
        td.className = textColumns.includes(j) ? 'left' : 'right';
      });
    });
  }

  let barList = null;
  async function refreshBarList() {
    const text = await call('barList');
    if (!text) return false;
    barList = JSON.parse(text);
    const b = barList;
    $('LabelDesatualizado').hidden = !b.outdated;
    $('LabelDesatualizado').textContent = b.outdatedText;
    const c = lastView.controls;
    $('ComboAcoEstribos').value = c.ComboAcoEstribos.text;
    $('ComboAcoEstribos').disabled = !b.stirrupSteelEnabled;
    $('CheckEmenda').checked = c.CheckEmenda.value === 1;
    $('CheckPerdas').checked = c.CheckPerdas.value === 1;
    fillTable($('TablePositions'), b.headers, b.rows, [0, 1, 5], false);
    fillTable($('TableSummary'), b.summaryHeaders, b.summary, [0], true);
    $('LabelEmenda').textContent = b.lap;
    $('LabelMassas').textContent = b.masses;
    $('LabelAcoKg').textContent = b.runWeight;
    $('LabelTotals').textContent = b.totals;
    return true;
  }

  async function barListOption(name, value) {
    await edit(name, value, false);
    await refreshBarList();
  }

  async function showBarList() {
    if (!(await refreshBarList())) return;
    const d = $('BarScheduleDialog');
    await modal(d, (done) => {
      once($('BarSchedule_Download'), () => download('lista-de-ferros.txt', new TextEncoder().encode(barList.clipboard), 'text/tab-separated-values;charset=utf-8'));
      once($('BarSchedule_Command2'), () => navigator.clipboard && navigator.clipboard.writeText(barList.clipboard));
      once($('BarSchedule_Command1'), () => done());
      d.oncancel = (e) => { e.preventDefault(); done(); };
    });
  }

  async function showDiagram() {
    const text = await call('diagram');
    if (!text) return;
    const d = JSON.parse(text);
    const show = (which) => {
      const host = $('Picture1');
      host.textContent = '';
      const picture = d[which];
      host.appendChild(diagramSvg(picture, 900, 560));
      host.setAttribute('aria-label', picture.available
        ? `${which === 'base' ? 'Diagrama de interação na direção da Base' : 'Diagrama de interação'}: ${picture.verdict}` : picture.message);
      for (const [id, w] of [['DirectionTab0', 'height'], ['DirectionTab1', 'base']]) {
        $(id).setAttribute('aria-selected', String(w === which));
        $(id).classList.toggle('selected', w === which);
      }
    };
    show('height');
    $('DirectionTab0').onclick = () => show('height');
    $('DirectionTab1').onclick = () => show('base');
    $('LabelForaDeData').hidden = !d.outdated;
    const dialog = $('InteractionDiagramDialog');
    await modal(dialog, (done) => {
      once($('InteractionDiagram_Command1'), () => done());
      dialog.oncancel = (e) => { e.preventDefault(); done(); };
    });
  }

  // ------------------------------------------------------------ memorial
  function now() {
    const d = new Date();
    const p = (n) => String(n).padStart(2, '0');
    return `${p(d.getDate())}/${p(d.getMonth() + 1)}/${d.getFullYear()} ${p(d.getHours())}:${p(d.getMinutes())}`;
  }
  function signer() {
    try { return JSON.parse(localStorage.getItem(SIGNER_KEY)) || { responsavel: '', crea: '' }; } catch (e) { return { responsavel: '', crea: '' }; }
  }

  async function showMemorial() {
    const s = signer();
    const text = await call('memorial', now(), s.responsavel, s.crea);
    if (!text) return;
    const m = JSON.parse(text);
    const pages = $('memorialPages');
    pages.textContent = '';
    const page = document.createElement('article');
    page.className = 'page';
    pages.appendChild(page);
    const el = (tag, cls, txt, parent = page) => {
      const e = document.createElement(tag);
      if (cls) e.className = cls;
      if (txt !== undefined) e.textContent = txt;
      parent.appendChild(e);
      return e;
    };
    const h = m.header;
    const running = el('div', 'running');
    el('span', '', `${h.program} — ${h.title}`, running);
    el('span', '', h.dateTime, running);
    const value = (v) => v || 'não informado';
    el('div', 'small', `Obra: ${value(h.obra)}   Pilar: ${value(h.pilar)}   Pavimento: ${value(h.pavimento)}`);
    el('div', 'small', `Arquivo de dados: ${h.inputFile}`);
    if (h.outdated) el('p', 'warning', h.outdatedText);
    el('h1', '', h.title);
    el('p', 'subtitle', h.subtitle);
    let tables = 0, figures = 0;
    const table = (t, numbered) => {
      const tb = el('table');
      if (numbered && t.caption) el('caption', '', `Tabela ${++tables} – ${t.caption}`, tb);
      if (t.headers.some((x) => x)) {
        const tr = tb.createTHead().insertRow();
        t.headers.forEach((x, j) => {
          const th = document.createElement('th');
          th.textContent = x;
          th.style.textAlign = (t.align && t.align[j]) || 'left';
          tr.appendChild(th);
        });
      }
      const body = tb.createTBody();
      t.rows.forEach((r, i) => {
        const tr = body.insertRow();
        if (t.emphasised && t.emphasised[i]) tr.className = 'emph';
        r.forEach((c, j) => { const td = tr.insertCell(); td.textContent = c; td.className = (t.align && t.align[j]) || 'left'; });
      });
      if (t.note) el('p', 'table-note', t.note);
    };
    table({ headers: ['Identificação', ''], align: ['left', 'left'], rows: [
      ['Obra', value(h.obra)], ['Pilar', value(h.pilar)], ['Pavimento', value(h.pavimento)],
      ['ART nº', value(h.art)], ['Responsável técnico', value(h.responsavel)], ['CREA', value(h.crea)],
      ['Arquivo de dados', h.inputFile], ['Data e hora do cálculo', h.dateTime], ['Programa', h.program]] }, false);
    const texts = [];
    for (const s of m.sections) {
      el('h2', '', s.title);
      for (const b of s.blocks) {
        if (b.type === 'paragraph') el('p', '', b.text);
        else if (b.type === 'table') table(b, true);
        else if (b.type === 'verdict') {
          const v = el('div', 'verdict');
          el('p', b.meets ? 'verdict-word meets' : 'verdict-word fails', b.meets ? 'ATENDE' : 'NÃO ATENDE', v);
          const list = (title, items, none) => {
            if (!items.length) { el('p', '', none, v); return; }
            el('p', 'bold', title, v);
            const ul = el('ul', '', undefined, v);
            for (const t of items) el('li', '', t, ul);
          };
          list('Itens não atendidos:', b.unmet, 'Nenhum item deixa de ser atendido.');
          list('Avisos do cálculo:', b.notices, 'O cálculo não deu aviso.');
        } else if (b.type === 'signature') {
          const g = el('div', 'signature');
          const place = el('p', 'place', 'Local e data: ', g);
          el('span', 'rule', '', place);
          el('div', 'sign-line', '', g);
          el('p', '', `Nome: ${b.nome}`, g);
          el('p', '', `CREA: ${b.crea}`, g);
          el('p', '', `ART nº: ${b.art}`, g);
        } else if (b.type === 'figure') {
          const fig = el('figure');
          if (b.kind === 'drawing') {
            // The core's SVG of the drawing for CAD, at its plot scale in
            // paper millimetres.
            const k = m.drawing;
            const svg = new DOMParser().parseFromString(k.svg, 'image/svg+xml').documentElement;
            svg.style.maxWidth = `${k.maxWidth_mm}mm`;
            svg.style.maxHeight = `${k.maxHeight_mm}mm`;
            fig.appendChild(document.importNode(svg, true));
            el('figcaption', '', `Figura ${++figures} – ${b.caption} (${k.scale})`, fig);
          } else if (m.diagram) {
            const svg = diagramSvg(m.diagram, 900, 560);
            svg.setAttribute('width', '170mm');
            svg.setAttribute('height', '106mm');
            fig.appendChild(svg);
            el('figcaption', '', `Figura ${++figures} – ${b.caption}`, fig);
          } else {
            el('p', '', '(O diagrama de interação não pôde ser desenhado.)');
          }
        }
      }
    }
    el('div', 'signer', `Responsável técnico: ${h.responsavel || 'não informado'}${h.crea ? '   CREA: ' + h.crea : ''}${h.art ? '   ART nº ' + h.art : ''}`);
    $('memorial').hidden = false;
    squeeze(texts);
    $('Memorial_Print').focus();
  }

  // ------------------------------------------------------------ identification
  // Obra, Pilar, Pavimento and the ART are kept with the inputs; the
  // engineer's name and CREA by the browser, as the window keeps them in its
  // settings. A text the window refuses keeps the dialog open on its box.
  const KEPT = ['TextObra', 'TextPilar', 'TextPavimento', 'TextArt'];
  const FIELD_BOX = { 'Obra': 'TextObra', 'Pilar': 'TextPilar', 'Pavimento': 'TextPavimento', 'ART nº': 'TextArt', 'Responsável técnico': 'TextResponsavel', 'CREA': 'TextCrea' };
  async function showIdentification() {
    const s = signer();
    $('TextResponsavel').value = s.responsavel;
    $('TextCrea').value = s.crea;
    for (const n of KEPT) $(n).value = lastView.controls[n].text;
    const d = $('IdentificationDialog');
    for (;;) {
      const ok = await modal(d, (done) => {
        once($('Identification_Command1'), () => done(true));
        once($('Identification_Command2'), () => done(false));
        d.oncancel = (e) => { e.preventDefault(); done(false); };
      });
      if (!ok) return;
      const texts = [...KEPT, 'TextResponsavel', 'TextCrea'].map((n) => $(n).value);
      const v = JSON.parse(await call('identify', ...texts));
      render(v);
      const refusal = v.dialogs.find((e) => e.dialog === 'Mensagem de erro');
      if (!refusal) break;
      await showMessage('Mensagem de erro', refusal.text, refusal.item);
      for (const n of KEPT) if (n !== FIELD_BOX[refusal.field]) $(n).value = texts[KEPT.indexOf(n)];
      const box = $(FIELD_BOX[refusal.field]);
      setTimeout(() => { box.focus(); box.select(); }, 0);
    }
    localStorage.setItem(SIGNER_KEY, JSON.stringify({ responsavel: $('TextResponsavel').value, crea: $('TextCrea').value }));
  }

  function showPlainDialog(id, closeIds, onClose) {
    const d = $(id);
    return modal(d, (done) => {
      for (const c of closeIds) once($(c), () => done(c));
      d.oncancel = (e) => { e.preventDefault(); done(null); };
    }).then((which) => onClose && onClose(which));
  }

  // ------------------------------------------------------------ wiring
  function closeMenus() {
    for (const m of document.querySelectorAll('.menu-items')) m.hidden = true;
    for (const b of document.querySelectorAll('.menu > button')) b.setAttribute('aria-expanded', 'false');
  }

  function wire() {
    markAccessKeys(document);
    for (const el of document.querySelectorAll('input[data-filter]')) installFilter(el);
    // Boxes: every change of the text reaches the core at once.
    const boxes = document.querySelectorAll('#Form1 input:not([type]):not([readonly]), dialog input:not([type]):not([readonly]):not(.own)');
    for (const el of boxes) el.addEventListener('input', () => edit(el.id, el.value, false));
    for (const el of document.querySelectorAll('select:not(.own)')) el.addEventListener('change', () => edit(el.id, el.value, true));
    for (const el of document.querySelectorAll('input[type=checkbox]:not(.own)'))
      el.addEventListener('click', () => edit(el.id, el.checked ? '1' : '0', true));
    $('ComboAcoEstribos').addEventListener('change', () => barListOption('ComboAcoEstribos', $('ComboAcoEstribos').value));
    for (const id of ['CheckEmenda', 'CheckPerdas'])
      $(id).addEventListener('click', () => barListOption(id, $(id).checked ? '1' : '0'));
    for (const el of document.querySelectorAll('input[type=radio]:not([name=stirrup-choice]):not([name=solution])'))
      el.addEventListener('click', () => edit(el.id, '1', true));
    $('Label29').addEventListener('click', () => edit('Label29', '', true));

    const actions = ['Command1', 'Command2', 'Command3', 'Command4', 'Command5', 'Command13', 'Command14',
      'Command15', 'Command16', 'Command9', 'Command10', 'Command11'];
    for (const a of actions) $(a).addEventListener('click', () => act(a));
    $('Command7').addEventListener('click', loadDefaults);
    $('Command8').addEventListener('click', () => act('Command8', { progress: searchProgress }));
    $('ProgressDialog_Cancel').addEventListener('click', () => { searchProgress(false); cancelSearch(); });
    $('ProgressDialog').addEventListener('cancel', (e) => { e.preventDefault(); searchProgress(false); cancelSearch(); });
    // Enter in the window is "&Calcula", as its default button.
    $('Form1').addEventListener('keydown', (e) => {
      if (e.key === 'Enter' && !e.defaultPrevented && e.target.tagName !== 'BUTTON') {
        e.preventDefault();
        act('Command1');
      }
    });

    // Menus.
    for (const b of document.querySelectorAll('.menu > button')) {
      b.addEventListener('click', (e) => {
        e.stopPropagation();
        const items = b.nextElementSibling;
        const open = items.hidden;
        closeMenus();
        items.hidden = !open;
        b.setAttribute('aria-expanded', String(open));
        if (open) items.querySelector('button:not(:disabled)')?.focus();
      });
    }
    document.addEventListener('click', closeMenus);
    document.addEventListener('keydown', (e) => { if (e.key === 'Escape') closeMenus(); });
    const menu = {
      mnuItemload: openFile,
      mnuItemCarregpadr: loadDefaults,
      mnuItemSaveCurrent: saveInputs,
      mnuItemSave: saveInputsAs,
      mnuItemSaveDefault: saveDefault,
      mnuItemAbout: () => showPlainDialog('Form6', ['Form6_Command1']),
      mnuItemPrecisao: () => showPlainDialog('Form8', ['Form8_Command1'], () => act('Form8_Command1')),
      mnuItemSegundaOrdem: () => showPlainDialog('SecondOrderDialog', ['SecondOrder_Command1', 'SecondOrder_Command2'],
        (which) => which === 'SecondOrder_Command1' && act('SecondOrder_Command1')),
      mnuItemMemorial: showMemorial,
      mnuItemExportarDesenho: exportDrawing,
      mnuItemListaFerros: showBarList,
      mnuItemDiagrama: showDiagram,
      mnuItemIdentificacao: showIdentification,
    };
    for (const [id, f] of Object.entries(menu)) $(id).addEventListener('click', () => { closeMenus(); f(); });

    // "Estimativa de d'".
    $('Command17').addEventListener('click', () => showPlainDialog('Form5', ['Form5_Command3', 'Form5_Command2']));
    $('Form5_Command4').addEventListener('click', () => act('Form5_Command4'));
    $('Form5_Command2').addEventListener('click', () => act('Form5_Command2'));

    $('Memorial_Print').addEventListener('click', () => window.print());
    $('Memorial_Close').addEventListener('click', () => { $('memorial').hidden = true; });
    $('Image1').appendChild(columnPicture());
    // Leaving the page with inputs not saved: the browser's own question.
    window.addEventListener('beforeunload', (e) => {
      if (lastView && lastView.modified) { e.preventDefault(); e.returnValue = ''; }
    });
  }

  async function main() {
    wire();
    startWorker();
    const v = JSON.parse(await call('start', storedDefault()));
    render(v);
    for (const d of v.dialogs) await showDialog(d);
    window.zurevaReady = true;
  }

  // For the tests and the figures: the core's own runJson and a timing.
  window.zureva = {
    runJson: (args, bytes) => call('runJson', args, bytes),
    timeRuns: (bytes, count) => call('timeRuns', bytes, count),
    // The inputs as the core holds them once the edits sent so far are in.
    valuesFile: () => call('valuesFile'),
    idle: () => !busy && !restoring && lastView !== null,
  };
  main();
})();
