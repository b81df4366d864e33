// The browser build's tests in headless Chromium, against the desktop build:
//   - the golden replays play in the page with every round's board hash as recorded on the desktop;
//   - every fixture script that takes screenshots runs in the page (liuyan.run), and each picture
//     matches the desktop's headless picture of the same script within the tolerance below;
//   - a drag of real touch events links a chain of three and the confirm button plays the turn;
//   - the saves, the one-tab guard and the offline start (saves.mjs);
//   - benchmarks: first frame, battle frame script time, page memory, bytes downloaded.
// Ends with one summary line; exits 1 when a test failed.
//
//   node tests/web/run.mjs [--desktop build/release/liuyan] [--web build/web] [--only NAME]
import {execFileSync} from 'node:child_process';
import {mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {Browser} from './cdp.mjs';
import {decodePng, comparePictures} from './png.mjs';
import {runSaveTests} from './saves.mjs';
import {serve} from '../../tools/webserve/serve.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const args = process.argv.slice(2);
const opt = (name, def) => {
  const i = args.indexOf(name);
  return i >= 0 ? args[i + 1] : def;
};
const desktop = path.resolve(root, opt('--desktop', 'build/release/liuyan'));
const webDir = path.resolve(root, opt('--web', 'build/web'));
const only = opt('--only', '');

// A browser picture matches the desktop's when the colour channels differ by
// at most MEAN_LIMIT on average and at most FAR_LIMIT of the pixels differ
// by more than 64 in some channel. The two rasterise the same SVG files and
// the same font with different libraries (SDL_image's and FreeType on the
// desktop, Skia in the browser): edges and glyphs are anti-aliased apart, and
// nothing else should differ.
const MEAN_LIMIT = 4.0;
const FAR_LIMIT = 0.02;
// Script steps a browser frame for the screenshot scripts.
const SHOT_STEPS = 8;

let passed = 0, failed = 0;
const results = [];
// Each line says how long its check took (from the previous line), to see where the run's time goes.
let lastReport = Date.now();
function report(name, ok, detail) {
  if (ok) ++passed;
  else ++failed;
  const took = ((Date.now() - lastReport) / 1000).toFixed(1);
  lastReport = Date.now();
  results.push(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ': ' + detail : ''} (${took} s)`);
  console.log(results[results.length - 1]);
}

const server = await serve(webDir, 0);
const base = `http://127.0.0.1:${server.address().port}/`;
const browser = await Browser.launch();

async function openGame() {
  const page = await browser.newPage(540, 960);
  await page.goto(base);
  await page.eval('liuyan.ready', 60000);
  return page;
}

function want(name) { return !only || name.includes(only); }

// ---- The golden replays ----
const replayDir = path.join(root, 'tests/fixtures/replays');
for (const f of readdirSync(replayDir).filter((n) => n.endsWith('.json')).sort()) {
  if (!want('replay')) break;
  const page = await openGame();
  try {
    const text = readFileSync(path.join(replayDir, f), 'utf8');
    const r = await page.eval(`liuyan.replay(${JSON.stringify(text)})`, 300000);
    report(`replay ${f}`, r.ok, r.ok ? `${r.stage} ${r.outcome} after ${r.rounds} rounds, all ${r.hashes} hashes agree` : r.error);
  } catch (e) {
    report(`replay ${f}`, false, e.message);
  }
  await page.close();
}

// A save folder made by tools/campsave, put into the page's saves; the page is reloaded on it.
const campsave = path.join(path.dirname(desktop), 'tools', 'campsave', 'campsave');
async function giveSaves(page, dir) {
  execFileSync(campsave, [dir], {stdio: ['ignore', 'ignore', 'pipe']});
  await page.eval('liuyanStore.saved()');
  const keys = Object.keys(await page.eval('liuyanStore.exportFiles()'));
  const data = keys.find((k) => k.endsWith('/Processes/main1.mm')).replace(/\/Processes\/main1\.mm$/, '');
  const settings = keys.find((k) => k.endsWith('/liuyan/settings.json'));
  const files = {[settings]: readFileSync(path.join(dir, 'config', 'settings.json')).toString('base64')};
  // The page's own first files go: only the folder's are there, as on the desktop.
  for (const k of keys) if (k.startsWith(`${data}/Processes/`)) files[k] = null;
  for (const f of readdirSync(path.join(dir, 'Processes')))
    files[`${data}/Processes/${f}`] = readFileSync(path.join(dir, 'Processes', f)).toString('base64');
  await page.eval(`liuyanStore.importFiles(${JSON.stringify(files)})`);
  await page.reload();
  await page.eval('liuyan.ready', 60000);
}

// ---- Screenshot scripts: the page against the desktop's headless pictures ----
const fixtures = path.join(root, 'tests/fixtures');
const shotScripts = readdirSync(fixtures).filter((n) => n.endsWith('.txt')).sort()
  .filter((n) => /^\s*shot\s/m.test(readFileSync(path.join(fixtures, n), 'utf8')));

for (const name of shotScripts) {
  if (!want('shot') && !want(name)) continue;
  const text = readFileSync(path.join(fixtures, name), 'utf8');
  // A script made for a prepared save folder (the camp's) runs on one in both.
  const camp = /campsave/.test(text.split('\n').filter((l) => l.startsWith('#')).join('\n'));
  const work = mkdtempSync(path.join(os.tmpdir(), 'liuyan-webshot-'));
  let page = null;
  try {
    const data = path.join(work, 'data');
    if (camp) execFileSync(campsave, [data], {stdio: ['ignore', 'ignore', 'pipe']});
    execFileSync(desktop, ['--headless', '--data', data, '--script', path.join(fixtures, name)],
      {cwd: work, stdio: ['ignore', 'ignore', 'pipe'], env: {...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy'}});
    page = await openGame();
    if (camp) await giveSaves(page, path.join(work, 'page-data'));
    // The same fixed steps as at one a frame, several a browser frame: the waits need not pass on the clock.
    const r = await page.eval(`liuyan.run(${JSON.stringify(text)}, {stepsPerFrame: ${SHOT_STEPS}})`, 300000);
    if (!r.ok) throw new Error('the script failed in the page: ' + r.error);
    const shots = await page.eval('liuyan.shots');
    const names = [...text.matchAll(/^\s*shot\s+(.+?)\s*$/gm)].map((m) => m[1]);
    const worst = [];
    let ok = true;
    for (const shot of names) {
      const url = shots[shot];
      if (!url) {
        ok = false;
        worst.push(`${shot}: no picture`);
        continue;
      }
      const png = Buffer.from(url.slice(url.indexOf(',') + 1), 'base64');
      // LIUYAN_WEB_SHOTS=DIR keeps the page's pictures for a look.
      if (process.env.LIUYAN_WEB_SHOTS) {
        mkdirSync(process.env.LIUYAN_WEB_SHOTS, {recursive: true});
        writeFileSync(path.join(process.env.LIUYAN_WEB_SHOTS, path.basename(shot)), png);
      }
      const web = decodePng(png);
      const desk = decodePng(readFileSync(path.join(work, shot)));
      const c = comparePictures(web, desk);
      const good = !c.sizeDiffers && c.mean <= MEAN_LIMIT && c.farShare <= FAR_LIMIT;
      if (!good) ok = false;
      worst.push(`${path.basename(shot)} mean ${c.mean.toFixed(2)} far ${(c.farShare * 100).toFixed(2)}%`);
    }
    report(`shots ${name}`, ok, worst.join(', '));
  } catch (e) {
    report(`shots ${name}`, false, e.message);
  }
  if (page) await page.close();
  rmSync(work, {recursive: true, force: true});
}

// World units to page pixels: the camera looks at (0, 0) and shows 10.8
// units across the 1080-unit reference screen, drawn at 540 x 960.
function pagePoint(world) { return {x: (540 + world[0] * 100) / 2, y: (1920 - (960 + world[1] * 100)) / 2}; }

// ---- A chain of three by real touches, then the confirm button ----
if (want('touch')) {
  const page = await openGame();
  try {
    const setup = await page.eval(`liuyan.run("stage 1-2\\nseed 7\\nscene Battle\\nwait 1.5")`);
    if (!setup.ok) throw new Error(setup.error);
    const dump = await page.eval('liuyan.dump()');
    const objects = [];
    const walk = (o) => {
      objects.push(o);
      for (const c of o.children || []) walk(c);
    };
    dump.objects.forEach(walk);
    const cell = (x, y) => {
      const b = dump.battle.board.find((e) => e.x === x && e.y === y);
      const want = [-4.55 + 1.3 * x, -4.55 + 1.3 * y];
      const o = objects.find((g) => g.path && g.path.startsWith('Battle/Board/') && g.path.split('/').length === 3 &&
        Math.abs(g.position[0] - want[0]) < 0.05 && Math.abs(g.position[1] - want[1]) < 0.05);
      if (!b || !o) throw new Error(`no cell ${x},${y} on the board`);
      return pagePoint(o.position);
    };
    // From the hero to a gem beside it and on to a gem of the same colour beside that one.
    const board = dump.battle.board;
    const at = (x, y) => board.find((e) => e.x === x && e.y === y);
    const hero = board.find((e) => e.kind === 'Player');
    const around = (e) => board.filter((o) => o !== e && Math.abs(o.x - e.x) <= 1 && Math.abs(o.y - e.y) <= 1);
    let cells = null;
    for (const a of around(hero).filter((o) => /Gem$/.test(o.kind))) {
      const b = around(a).find((o) => o.kind === a.kind && o !== hero);
      if (b) {
        cells = [hero, a, b];
        break;
      }
    }
    if (!cells || !at(hero.x, hero.y)) throw new Error('no chain of three from the hero on this board');
    const chain = cells.map((e) => cell(e.x, e.y));
    const round = dump.battle.Round;
    const pt = (p) => [{x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1}];
    await page.touch('touchStart', pt(chain[0]));
    for (let i = 1; i < chain.length; ++i) {
      const a = chain[i - 1], b = chain[i];
      for (let k = 1; k <= 6; ++k) {
        await page.touch('touchMove', pt({x: a.x + (b.x - a.x) * k / 6, y: a.y + (b.y - a.y) * k / 6}));
        await page.eval('new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))');
      }
    }
    await page.eval('new Promise((r) => setTimeout(r, 200))');
    const linked = (await page.eval('liuyan.dump()')).battle.chain;
    await page.touch('touchEnd', []);
    await page.eval('new Promise((r) => setTimeout(r, 300))');
    const confirm = objects.find((g) => g.path === 'Battle/Canvas/Confirm');
    if (!confirm) throw new Error('no confirm button');
    const c = pagePoint(confirm.position);
    await page.touch('touchStart', pt(c));
    await page.eval('new Promise((r) => setTimeout(r, 100))');
    await page.touch('touchEnd', []);
    // The hero walks the chain, the monsters act and the next round begins.
    let after = null;
    for (let i = 0; i < 100; ++i) {
      await page.eval('new Promise((r) => setTimeout(r, 100))');
      after = (await page.eval('liuyan.dump()')).battle;
      if (after.Round > round) break;
    }
    const chainLength = Array.isArray(linked) ? linked.length : (linked && linked.length) || 0;
    report('touch drag links three and confirms', chainLength === 3 && after.Round === round + 1,
      `chain of ${chainLength} linked, round ${round} -> ${after.Round}`);
  } catch (e) {
    report('touch drag links three and confirms', false, e.message);
  }
  await page.close();
}

// ---- Saves, the one-tab guard and the offline start (tests/web/saves.mjs) ----
if (want('saves')) await runSaveTests({browser, base, report, desktop, openGame, server});

// ---- Benchmarks (figures, not tests) ----
if (want('bench')) {
  const page = await browser.newPage(540, 960);
  try {
    const t0 = Date.now();
    await page.goto(base);
    await page.eval('liuyan.ready', 60000);
    const readyMs = Date.now() - t0;
    const firstFrame = await page.eval('liuyan.firstFrameMs');
    const bytes = page.bytes;
    const profile = readFileSync(path.join(fixtures, 'battle_profile.txt'), 'utf8');
    await page.eval('liuyan.frameTimes.length = 0');
    const r = await page.eval(`liuyan.run(${JSON.stringify(profile)})`, 300000);
    const times = (await page.eval('liuyan.frameTimes.slice()')).sort((a, b) => a - b);
    const median = times[Math.floor(times.length / 2)] || 0;
    const worst = times[times.length - 1] || 0;
    const heap = await page.send('Runtime.getHeapUsage');
    const wasm = await page.eval('liuyan.memoryBytes()');
    console.log(`bench first frame after load: ${firstFrame.toFixed(0)} ms (goal 2000 ms; ${readyMs} ms from navigation to ready here)`);
    console.log(`bench battle frame script time over ${times.length} frames of battle_profile.txt${r.ok ? '' : ' (script failed: ' + r.error + ')'}: median ${median.toFixed(2)} ms, worst ${worst.toFixed(2)} ms (goal median 4 ms)`);
    console.log(`bench page memory: ${(wasm / 1048576).toFixed(1)} MB WebAssembly memory, ${(heap.usedSize / 1048576).toFixed(1)} MB JavaScript heap`);
    console.log(`bench downloaded (compressed): ${(bytes / 1048576).toFixed(2)} MB (goal 8 MB)`);
  } catch (e) {
    report('benchmarks', false, e.message);
  }
  await page.close();
}

await browser.close();
server.close();
console.log(results.filter((l) => l.startsWith('FAIL')).join('\n'));
console.log(`web tests: ${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
