// The served site in headless Chromium (Debian's chromium, puppeteer-core):
// a column typed with decimal commas, "Calcula" and a cover question, the
// result boxes against the batch tool's JSON for the saved values file, a
// search and an alternative picked, a search cancelled, "Efeitos de 2ª
// ordem" with "Usar este Md" and the minimum moment, the bar list's options,
// the ART refused and taken, the question before unsaved inputs are
// replaced, a values file opened, the drawing downloaded at a plot scale,
// and a file that is no values file refused with the window's message.
// With a third argument, screenshots at 1366 x 768 go there.
// Usage: node browser.mjs SITE_FOLDER NODE_MODULES_FOLDER [SCREENSHOT_FOLDER]
import { spawn } from 'node:child_process';
import { createRequire } from 'node:module';
import { existsSync, mkdtempSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const [site, modules, shots] = process.argv.slice(2).map((p) => path.resolve(p));
const require = createRequire(path.join(modules, 'package.json'));
const puppeteer = require('puppeteer-core');
const corpus = path.join(here, '..', '..', 'tests', 'data', 'corpus');

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) ++failures;
}

// The site on a free port of this machine.
function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn(process.execPath, [path.join(here, '..', 'serve.mjs'), site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    server.stdout.on('data', (d) => {
      const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(String(d));
      if (m) resolve({ server, url: m[0] });
    });
    server.on('exit', (code) => reject(new Error(`serve.mjs ended (${code})`)));
  });
}

const downloads = mkdtempSync(path.join(os.tmpdir(), 'zureva-downloads-'));
const { server, url } = await serve();
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--lang=pt-BR', '--disable-gpu'],
});
const page = await browser.newPage();
const errors = [];
page.on('pageerror', (e) => errors.push(e.message));
await page.setViewport({ width: 1366, height: 768 });
const cdp = await page.createCDPSession();
await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
if (shots) mkdirSync(shots, { recursive: true });
const shot = async (name) => { if (shots) await page.screenshot({ path: path.join(shots, name + '.png') }); };

const value = (id) => page.$eval('#' + id, (e) => e.value);
const visible = (id) => page.$eval('#' + id, (e) => !e.hidden && e.offsetParent !== null);
const openDialog = () => page.evaluate(() => document.querySelector('dialog[open]')?.id || null);
async function waitDownload(name) {
  const file = path.join(downloads, name);
  for (let i = 0; i < 100 && !existsSync(file); ++i) await new Promise((r) => setTimeout(r, 50));
  return existsSync(file) ? readFileSync(file) : null;
}
async function retype(id, text) {
  await page.focus('#' + id);
  await page.$eval('#' + id, (e) => e.select());
  await page.keyboard.press('Backspace');
  await page.type('#' + id, text);
}
async function menu(top, item) {
  await page.click('#' + top);
  await page.click('#' + item);
}
// Waits for the page to settle: every dialog it opens is answered by
// `answer` (the id of the button to press) until none is left.
async function settle(answer) {
  for (let i = 0; i < 40; ++i) {
    await new Promise((r) => setTimeout(r, 120));
    const d = await openDialog();
    const busy = await page.evaluate(() => document.querySelector('#ProgressDialog').open);
    if (busy) continue;
    if (!d) {
      await new Promise((r) => setTimeout(r, 150));
      if (!(await openDialog())) return;
      continue;
    }
    const button = answer(d);
    if (!button) return d;
    await page.click('#' + button);
  }
}
const continueMessages = (d) => (d === 'Form2' ? 'Form2_Command1' : null);

try {
  const started = Date.now();
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction('window.zurevaReady === true', { timeout: 30000 });
  const interactive = await page.evaluate(() => performance.now());
  console.log(`page interactive in ${interactive.toFixed(0)} ms (${Date.now() - started} ms with the browser's start)`);

  // Every control of the window: its control name as id and a Portuguese label.
  const unnamed = await page.$$eval('#Form1 input, #Form1 select, #Form1 button, dialog input, dialog select',
    (els) => els.filter((e) => !e.id || !e.getAttribute('aria-label')).map((e) => e.outerHTML.slice(0, 60)));
  check(unnamed.length === 0, `every control has its id and an aria-label ${unnamed.join(' ')}`);
  check((await value('Text23')) === '300' && (await value('Combo5')) === 'KN.cm', 'the initial values of the window');
  await shot('1-inputs');

  // A column typed with decimal commas; refused keys leave the boxes alone.
  await retype('Text1', '25');
  await page.type('#Text1', ',');
  check((await value('Text1')) === '25', 'a comma in the whole-number Base box is refused: ' + (await value('Text1')));
  await retype('Text2', '55');
  await retype('Text16', '1234,5');
  check((await value('Text16')) === '1234.5', 'Nd typed 1234,5 reads 1234.5: ' + (await value('Text16')));
  await retype('Text17', '4500,25');
  await page.type('#Text21', ',');
  check((await value('Text21')) === '1.5', 'a second decimal separator in γc is refused');
  await menu('mnuValores', 'mnuItemPrecisao');
  await retype('Form8_Text2', '3,62');
  check((await value('Form8_Text2')) === '3.62', '"Outros valores" takes 3,62 as 3.62');
  await page.click('#Form8_Command1');
  await settle(() => null);

  // d' typed by hand: the label "d' automático f(cobrimento)" clears its box.
  await page.click('#Label29');
  await page.waitForFunction(() => !document.querySelector('#Text3').disabled);
  check(!(await page.$eval('#Check1', (e) => e.checked)), 'the label clears "d\' automático"');
  await retype('Text3', '3,5');
  check((await value('Text3')) === '3.5', "d' typed 3,5 reads 3.5");

  // "Calcula" (Enter in a box) and the cover question, fixed.
  await page.focus('#Text1');
  await page.keyboard.press('Enter');
  await page.waitForSelector('#CoverDialog[open]', { timeout: 10000 });
  const question = await page.$eval('#CoverDialog_Label1', (e) => e.textContent);
  const fix = await page.$eval('#CoverDialog_Command2', (e) => e.textContent);
  check(/Cobrimento nominal = 3 cm, < 3,02 cm/.test(question), `the cover question: ${question}`);
  check(fix === '1 - Calcular cobrimento nominal múltiplo de 0,5', `its fix: ${fix}`);
  await shot('3-question');
  await page.click('#CoverDialog_Command2');
  await settle((d) => (d === 'CoverDialog' ? 'CoverDialog_Command2' : continueMessages(d)));
  const boxes = {};
  for (const b of ['Text9', 'Text10', 'Text11', 'Text12', 'Text13', 'Text14', 'Text19', 'Text25', 'Text26', 'Text27', 'Text28', 'Text29', 'Text30', 'Text3', 'Text6'])
    boxes[b] = await value(b);
  check(boxes.Text25 === '3,50' && boxes.Text30 !== '', `the result boxes: ${JSON.stringify(boxes)}`);
  const highlighted = await page.$$eval('.bitolas input.hl', (els) => els.map((e) => e.value));
  check(highlighted.length === 1, `one Bitola box highlighted (${highlighted})`);
  await shot('2-results');

  // "Salvar como...": the 39 lines and the optional ones, Windows-1252, CR LF;
  // the batch tool's JSON for that file has the boxes of the page.
  await menu('mnuArquivo', 'mnuItemSave');
  await page.waitForSelector('#SaveAsDialog[open]');
  check((await value('SaveAsDialog_Text1')) === 'pilar.txt', '"Salvar como..." offers pilar.txt');
  await page.click('#SaveAsDialog_Command1');
  const saved = await waitDownload('pilar.txt');
  check(saved !== null, 'the values file is downloaded');
  const lines = saved ? saved.toString('latin1').split('\r\n') : [];
  check(lines[1] === '25' && lines[2] === '55' && lines[11] === '1234.5' && lines[32] === '3.62', 'its lines hold the typed values');
  check(saved && saved.includes(Buffer.from('A\xe7o CA-50A', 'latin1')), 'its steel class is written in Windows-1252');
  if (saved) {
    const r = await page.evaluate((b) => window.zureva.runJson(['--decimal', ',', '--cover', 'fix', 'pilar.txt'], new Uint8Array(b)), [...saved]);
    const batch = JSON.parse(r.out).boxes;
    const same = Object.entries(batch).every(([k, v]) => boxes[k] === undefined || boxes[k] === v);
    check(same, 'the boxes equal those of the batch tool\'s JSON for the saved file');
  }
  check((await page.title()) === 'Ortelan Zureva — pilar.txt', `saved, the title has no star: ${await page.title()}`);

  // "Calcula melhor solução", then "Outras soluções" and the second row.
  await page.click('#Command8');
  await settle((d) => (d === 'CoverDialog' ? 'CoverDialog_Command2' : continueMessages(d)));
  check((await visible('Command11')) && (await value('Text8')) === '1', 'the search shows the browsing controls and solution 1');
  await page.click('#Command11');
  await page.waitForSelector('#AlternativesDialog[open]');
  const second = await page.$eval('#AlternativesDialog_table tbody tr:nth-child(2)', (tr) => tr.cells[1].textContent);
  await shot('4-alternatives');
  await page.click('#Option1_2');
  await page.click('#AlternativesDialog_Command1');
  await settle((d) => (d === 'CoverDialog' ? 'CoverDialog_Command2' : continueMessages(d)));
  check((await value('Text8')) === '2' && (await value('Text19')) === second, `the second alternative is applied (${second} kg)`);
  await shot('5-sketch');

  // The N–M diagram and the printable memorial.
  await menu('mnuResultados', 'mnuItemDiagrama');
  await page.waitForSelector('#InteractionDiagramDialog[open] svg polyline');
  await shot('6-diagram');
  await page.click('#InteractionDiagram_Command1');
  await menu('mnuResultados', 'mnuItemMemorial');
  await page.waitForSelector('#memorial:not([hidden]) .page h2');
  const sections = await page.$$eval('#memorial .page h2', (hs) => hs.map((h) => h.textContent));
  check(sections.length >= 4, `the memorial has its sections: ${sections.join(' | ')}`);
  await shot('7-memorial');
  if (shots) await page.pdf({ path: path.join(shots, 'memorial.pdf'), format: 'A4', printBackground: true });
  await page.click('#Memorial_Close');

  // The drawing for CAD at the plot scale asked, as DXF and as SVG.
  await menu('mnuResultados', 'mnuItemExportarDesenho');
  await page.waitForSelector('#DrawingScaleDialog[open]');
  await page.select('#ComboEscala', '20');
  await shot('9-drawing-scale');
  await page.click('#DrawingScale_Command1');
  const dxf = await waitDownload('desenho.dxf');
  check(dxf !== null && dxf.toString('latin1').startsWith('0\r\nSECTION') && dxf.toString('latin1').includes('ESC. 1:20'),
    'the DXF is downloaded at 1:20');
  await menu('mnuResultados', 'mnuItemExportarDesenho');
  await page.waitForSelector('#DrawingScaleDialog[open]');
  check((await value('ComboEscala')) === '20', 'the scale asked last is offered again');
  await page.select('#ComboFormato', 'svg');
  await page.click('#DrawingScale_Command1');
  const svg = await waitDownload('desenho.svg');
  check(svg !== null && svg.toString('utf8').includes('<svg') && svg.toString('utf8').includes('1:20'), 'the SVG is downloaded at 1:20');

  // "Lista de ferros": its options change the list and are kept with the inputs.
  await menu('mnuResultados', 'mnuItemListaFerros');
  await page.waitForSelector('#BarScheduleDialog[open] #TablePositions tbody tr');
  const lapShown = await page.$eval('#LabelEmenda', (e) => e.textContent);
  await page.click('#CheckEmenda');
  await page.waitForFunction((before) => document.querySelector('#LabelEmenda').textContent !== before, {}, lapShown);
  const withoutLap = await page.$eval('#LabelEmenda', (e) => e.textContent);
  await page.click('#CheckEmenda');
  await page.waitForFunction((before) => document.querySelector('#LabelEmenda').textContent === before, {}, lapShown);
  await page.click('#CheckPerdas');
  await page.waitForFunction(() => [...document.querySelectorAll('#TablePositions th')].some((th) => th.textContent.includes('perdas')));
  await shot('10-bar-list');
  check(lapShown !== withoutLap, `the lap of N1 follows its check box: "${lapShown}" / "${withoutLap}"`);
  await page.click('#CheckPerdas');
  // The dialog shrinks with the column gone: the button is pressed where it ends up.
  await page.waitForFunction(() => ![...document.querySelectorAll('#TablePositions th')].some((th) => th.textContent.includes('perdas')));
  await page.click('#BarSchedule_Command1');
  await page.waitForFunction(() => !document.querySelector('#BarScheduleDialog').open);

  // "Identificação": the ART is kept in the values file, so a text that
  // Windows-1252 cannot hold is refused; a good one reaches the memorial.
  await menu('mnuResultados', 'mnuItemIdentificacao');
  await page.waitForSelector('#IdentificationDialog[open]');
  await retype('TextArt', 'ART ☃');
  await page.click('#Identification_Command1');
  await page.waitForSelector('#Form2[open]');
  const artRefusal = await page.$eval('#Form2_Label1', (e) => e.textContent);
  check(artRefusal.includes('ART'), `the ART outside Windows-1252 is refused: ${artRefusal}`);
  await page.click('#Form2_Command1');
  await page.waitForSelector('#IdentificationDialog[open]');
  await retype('TextArt', '2024/0001234');
  await shot('11-identification');
  await page.click('#Identification_Command1');
  await settle(() => null);
  await menu('mnuResultados', 'mnuItemMemorial');
  await page.waitForSelector('#memorial:not([hidden]) .page .signature');
  const signature = await page.$eval('#memorial .signature', (e) => e.textContent);
  check(signature.includes('ART nº: 2024/0001234'), `the signature block names the ART: ${signature}`);
  check(await page.$eval('#memorial .page', (p) => !!p.querySelector('.verdict-word') && !!p.querySelector('figure svg')),
    'the memorial has its verdict and the drawing of the section');
  await page.click('#Memorial_Close');
  check((await page.title()).endsWith(' *'), `the ART changed, the title has its star: ${await page.title()}`);

  // "&Abrir arquivo..." over inputs not saved: "Cancelar" leaves them,
  // "&Descartar" opens the file, then its run.
  const typed = await value('Text4');
  const chooser0 = page.waitForFileChooser();
  await menu('mnuArquivo', 'mnuItemload');
  await (await chooser0).accept([path.join(corpus, '001-run.txt')]);
  await page.waitForSelector('#QuestionDialog[open]');
  const ask = await page.$eval('#QuestionDialog_Label1', (e) => e.textContent);
  const detail = await page.$eval('#QuestionDialog_Label2', (e) => e.textContent);
  check(ask === 'Salvar as alterações?' && detail.startsWith('Os valores de "pilar.txt" foram alterados'), `the question: ${ask} ${detail}`);
  await shot('12-unsaved');
  await page.click('#QuestionDialog_Command3');
  await settle(() => null);
  check((await value('Text4')) === typed && (await page.title()).endsWith(' *'), '"Cancelar" keeps the inputs');
  const chooser = page.waitForFileChooser();
  await menu('mnuArquivo', 'mnuItemload');
  await (await chooser).accept([path.join(corpus, '001-run.txt')]);
  await page.waitForSelector('#QuestionDialog[open]');
  await page.click('#QuestionDialog_Command2');
  await settle((d) => (d === 'CoverDialog' ? 'CoverDialog_Command2' : d === 'StirrupChoiceDialog' ? 'StirrupChoiceDialog_Command1' : continueMessages(d)));
  check((await page.title()).startsWith('Ortelan Zureva — 001-run.txt'), `"Descartar" opens the file: ${await page.title()}`);
  const recorded = JSON.parse(readFileSync(path.join(corpus, '001-run.out'), 'utf8').replace(/exit \d+\n$/, ''));
  check((await value('Text4')) === recorded.boxes.Text4 && (await value('Text30')) === recorded.status &&
        (await value('Text27')) === recorded.boxes.Text27, 'the opened file is loaded and calculated');

  // A file that is no values file: the window's message, nothing changed.
  const junk = path.join(downloads, 'notas.txt');
  writeFileSync(junk, 'compras\r\npão\r\n', 'latin1');
  const before = await value('Text1');
  const chooser2 = page.waitForFileChooser();
  await menu('mnuArquivo', 'mnuItemload');
  await (await chooser2).accept([junk]);
  await page.waitForSelector('#Form2[open]');
  const refusal = await page.$eval('#Form2_Label1', (e) => e.textContent);
  check(refusal === 'O arquivo "notas.txt" não é um arquivo de valores do programa: tem 2 linhas, e são necessárias 39. Nenhum valor foi carregado.',
    `the refusal: ${refusal}`);
  await page.click('#Form2_Command1');
  check((await value('Text1')) === before, 'the refused file changes nothing');

  // "Valores padrão" without a "Padrão.txt" of the page: the initial
  // values restored, the inputs not saved given up first.
  await page.click('#Command7');
  await page.waitForSelector('#QuestionDialog[open]');
  check((await page.$eval('#QuestionDialog_title', (e) => e.textContent)) === 'Valores padrão', 'the initial values are offered');
  await page.click('#QuestionDialog_Command1');
  await settle((d) => (d === 'QuestionDialog' ? 'QuestionDialog_Command2' : continueMessages(d)));
  check((await value('Text23')) === '300' && (await page.title()) === 'Ortelan Zureva', `the initial values, no file: ${await page.title()}`);

  // "Efeitos de 2ª ordem": a slender column, "Usar este Md" writes the
  // moment the standard requires into Md and calculates again.
  const slender = { Text23: '290', Text1: '30', Text2: '16', Text4: '2', Text5: '2', Text16: '280', Text17: '600', Text18: '25' };
  for (const [id, text] of Object.entries(slender)) await retype(id, text);
  await menu('mnuValores', 'mnuItemSegundaOrdem');
  await page.waitForSelector('#SecondOrderDialog[open]');
  check(await page.$eval('#MinimumMomentCheck', (e) => e.checked), 'the minimum moment is applied by default');
  await page.click('#VerifyCheck');
  await shot('13-second-order');
  await page.click('#SecondOrder_Command1');
  await page.waitForSelector('#RequiredMomentDialog[open]');
  const required = await page.$eval('#RequiredMomentDialog_Label1', (e) => e.textContent);
  check(required.startsWith('O momento de cálculo exigido pela norma é Md = '), `the question: ${required}`);
  await shot('14-use-this-md');
  await page.click('#RequiredMomentDialog_Command2');
  await settle(continueMessages);
  check((await value('Text17')) === '1335.88' && (await value('M1dAText')) === '600' && (await value('Text30')) === 'Ok',
    `"Usar este Md": Md ${await value('Text17')}, M1d,A ${await value('M1dAText')}, ${await value('Text30')}`);
  // The minimum moment turned off: the boxes of the batch tool's run with
  // --minimum-moment 0 on the same inputs.
  await menu('mnuValores', 'mnuItemSegundaOrdem');
  await page.waitForSelector('#SecondOrderDialog[open]');
  await page.click('#VerifyCheck');
  await page.click('#MinimumMomentCheck');
  await page.click('#SecondOrder_Command1');
  await settle(continueMessages);
  {
    const file = await page.evaluate(() => window.zureva.valuesFile());
    check(file.split('\r\n').includes('momento_minimo=0'), 'the values file holds "momento_minimo=0"');
    const r = await page.evaluate((f) => window.zureva.runJson(['--decimal', ',', 'x.txt'], Uint8Array.from(f, (c) => c.charCodeAt(0))), file);
    const j = JSON.parse(r.out);
    check(j.minimum_moment.applied === false && j.boxes.Text10 === (await value('Text10')),
      `without the minimum moment the page and runJson agree (${j.boxes.Text10} / ${await value('Text10')})`);
  }

  // "Calcula melhor solução" cancelled: the inputs as they were, the page
  // answering; a new run after it.
  // A section of 15 m by 15 m: some thousand candidates, seconds of search.
  for (const [id, text] of Object.entries({ Text1: '1500', Text2: '1500', Text16: '700000', Text17: '500000000' })) await retype(id, text);
  const beforeSearch = await page.evaluate(() => window.zureva.valuesFile());
  await page.click('#Command8');
  await page.waitForSelector('#ProgressDialog[open]', { timeout: 20000 });
  await page.waitForFunction(() => document.querySelector('#ProgressBar').value > 0, { timeout: 20000 });
  await shot('15-search-progress');
  await page.click('#ProgressDialog_Cancel');
  await page.waitForFunction(() => !document.querySelector('#ProgressDialog').open && window.zureva.idle());
  const afterSearch = await page.evaluate(() => window.zureva.valuesFile());
  check(afterSearch === beforeSearch, 'the cancelled search leaves the inputs as they were' +
    (afterSearch === beforeSearch ? '' : ': ' + JSON.stringify([beforeSearch.split('\r\n'), afterSearch.split('\r\n')])));
  const count = await page.$eval('#ProgressDialog_count', (e) => e.textContent);
  for (const [id, text] of Object.entries({ Text1: '20', Text2: '50', Text4: '2', Text5: '4', Text16: '400', Text17: '10000' })) await retype(id, text);
  await page.click('#Command1');
  await settle((d) => (d === 'CoverDialog' ? 'CoverDialog_Command2' : continueMessages(d)));
  check((await value('Text30')) === 'Ok', `after the search cancelled at "${count}" a run calculates: ${await value('Text30')}`);

  // The time of a run in the page's module, for the note.
  const bytes = [...readFileSync(path.join(corpus, '000-default.txt'))];
  const perRun = await page.evaluate((b) => window.zureva.timeRuns(new Uint8Array(b), 100), bytes);
  console.log(`a run of runJson in the browser: ${(perRun * 1000).toFixed(0)} µs`);
  check(errors.length === 0, `no script error (${errors.join('; ')})`);

  // The single page, opened from disk: its worker and module come from
  // inside it.
  const single = path.join(site, '..', 'zureva.html');
  if (existsSync(single)) {
    const disk = await browser.newPage();
    disk.on('pageerror', (e) => errors.push(e.message));
    await disk.goto('file://' + single, { waitUntil: 'load' });
    await disk.waitForFunction('window.zurevaReady === true', { timeout: 30000 });
    await disk.click('#Command1');
    await disk.waitForFunction(() => document.querySelector('#Text30').value !== '', { timeout: 10000 });
    check((await disk.$eval('#Text30', (e) => e.value)) === 'Ok' && (await disk.$eval('#Text11', (e) => e.value)) === '10,00',
      'the single page from disk calculates the initial inputs');
    await disk.close();
  }
} catch (e) {
  console.log(`FAIL ${e.stack || e}`);
  ++failures;
} finally {
  await browser.close();
  server.kill();
  rmSync(downloads, { recursive: true, force: true });
}
console.log(failures ? `browser: ${failures} failed` : 'browser: every check passed');
process.exitCode = failures ? 1 : 0;
