// The browser build's saves, its one-tab guard and its offline start, in the
// page (run.mjs calls these with its browser, server and report):
//   - a win saved in the page survives a reload, and its files read on the
//     desktop build (--data DIR, the key from the page's own settings.json);
//   - a save written on the desktop (tools/campsave) reads in the page;
//   - a second tab of the game is refused, says so and writes nothing;
//   - after the first visit a reload starts the game with the network off.
import {execFileSync} from 'node:child_process';
import {mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {Page} from './cdp.mjs';

const FINISHED = 3;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function stageStatus(dump, area, stage) {
  const a = dump.gameState.StagesRecord.areaList.find((x) => x.Area === area);
  const s = a && a.stageList.find((x) => x.Stage === stage);
  return s ? s.Status : undefined;
}

// The page's files, laid out as the desktop's --data DIR has them.
function writeDesktopFolder(files, dir) {
  for (const [key, b64] of Object.entries(files)) {
    let rel = null;
    if (key.includes('/liuyan/Processes/')) rel = path.join('Processes', key.split('/liuyan/Processes/')[1]);
    else if (key.endsWith('/liuyan/settings.json')) rel = path.join('config', 'settings.json');
    if (!rel) continue;
    mkdirSync(path.dirname(path.join(dir, rel)), {recursive: true});
    writeFileSync(path.join(dir, rel), Buffer.from(b64, 'base64'));
  }
}

async function ready(page) {
  await page.eval('liuyan.ready', 60000);
}

// Another tab on the same origin and storage as `page` (the same profile).
async function sameProfileTab(browser, page, url) {
  const {targetId} = await browser.send('Target.createTarget', {url: 'about:blank', browserContextId: page.browserContextId});
  const {sessionId} = await browser.send('Target.attachToTarget', {targetId, flatten: true});
  const tab = new Page(browser, targetId, sessionId);
  tab.browserContextId = page.browserContextId;
  await tab.send('Page.enable');
  await tab.send('Runtime.enable');
  await tab.goto(url);
  return tab;
}

export async function runSaveTests({browser, base, report, desktop, openGame, server}) {
  const work = mkdtempSync(path.join(os.tmpdir(), 'liuyan-websaves-'));
  const campsave = path.join(path.dirname(desktop), 'tools', 'campsave', 'campsave');
  try {
    // ---- A win in the page: after a reload, and on the desktop ----
    {
      const name = 'a win saved in the page survives a reload and reads on the desktop';
      const page = await openGame();
      try {
        const run = await page.eval(`liuyan.run("won 1-1 1-2\\n")`);
        if (!run.ok) throw new Error(run.error);
        const saved = await page.eval('liuyanStore.saved()');
        if (!saved.ok) throw new Error('not stored: ' + saved.error);
        const times = (await page.eval('liuyanStore.commitTimes')).sort((a, b) => a - b);
        console.log(`bench IndexedDB commit of a save batch: median ${times[times.length >> 1].toFixed(1)} ms, ` +
                    `worst ${times[times.length - 1].toFixed(1)} ms over ${times.length} transactions ` +
                    '(what blocking a frame on each would cost)');
        const held = await page.eval('liuyanStore.exportFiles()');
        await page.reload();
        await ready(page);
        const dump = await page.eval('liuyan.dump()');
        const inPage = [stageStatus(dump, 1, 1), stageStatus(dump, 1, 2)];

        const dir = path.join(work, 'from-page');
        writeDesktopFolder(held, dir);
        const script = path.join(work, 'dump.txt');
        // The start screen signs in, then loads the saves.
        writeFileSync(script, `wait 1\ndump ${path.join(work, 'desktop.json')}\n`);
        execFileSync(desktop, ['--headless', '--data', dir, '--scene', 'Logo', '--script', script],
          {stdio: ['ignore', 'ignore', 'pipe'], env: {...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy'}});
        const desk = JSON.parse(readFileSync(path.join(work, 'desktop.json'), 'utf8'));
        const same = JSON.stringify(desk.gameState.StagesRecord) === JSON.stringify(dump.gameState.StagesRecord);
        report(name, inPage.every((s) => s === FINISHED) && same,
          `1-1 and 1-2 ${inPage.join(', ')} after the reload; the desktop reads ${same ? 'the same records' : JSON.stringify(desk.gameState.StagesRecord)}`);
      } catch (e) {
        report(name, false, e.message);
      }
      await page.close();
    }

    // ---- A camp written on the desktop, in the page ----
    {
      const name = 'a save made on the desktop reads in the page';
      const page = await openGame();
      try {
        const dir = path.join(work, 'camp');
        execFileSync(campsave, [dir], {stdio: ['ignore', 'ignore', 'pipe']});
        // Where the page keeps its data and settings (made at its first start).
        await page.eval('liuyanStore.saved()');
        const keys = Object.keys(await page.eval('liuyanStore.exportFiles()'));
        const data = keys.find((k) => k.endsWith('/Processes/main1.mm')).replace(/\/Processes\/main1\.mm$/, '');
        const settings = keys.find((k) => k.endsWith('/liuyan/settings.json'));
        const files = {[settings]: readFileSync(path.join(dir, 'config', 'settings.json')).toString('base64')};
        for (const f of readdirSync(path.join(dir, 'Processes')))
          files[`${data}/Processes/${f}`] = readFileSync(path.join(dir, 'Processes', f)).toString('base64');
        await page.eval(`liuyanStore.importFiles(${JSON.stringify(files)})`);
        await page.reload();
        await ready(page);
        const state = (await page.eval('liuyan.dump()')).gameState;
        const buildings = state.BuildingList.list.map((b) => b.BuildingKey);
        report(name, buildings.includes('Blacksmith') && state.Equipments.Weapon === 'IronSword',
          `buildings ${buildings.join(', ')}; weapon ${state.Equipments.Weapon}`);
      } catch (e) {
        report(name, false, e.message);
      }
      await page.close();
    }

    // ---- A second tab ----
    {
      const name = 'a second tab is refused, says so and writes nothing';
      const page = await openGame();
      let second = null;
      try {
        // The first tab settled: its pictures in, a frame after them, its own writes stored.
        await page.eval('liuyan.picturesLoaded.then(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))))');
        await page.eval('liuyanStore.saved()');
        const beforeFiles = await page.eval('liuyanStore.exportFiles()');
        const before = JSON.stringify(beforeFiles);
        second = await sameProfileTab(browser, page, base);
        await ready(second);
        const refused = await second.eval('liuyan.refused === true');
        const says = JSON.stringify(await second.eval('liuyan.dump()')).includes('琉岩秘窟已在另一个标签页中运行');
        await sleep(500);
        const afterFiles = await page.eval('liuyanStore.exportFiles()');
        const after = JSON.stringify(afterFiles);
        const changed = [...new Set([...Object.keys(beforeFiles), ...Object.keys(afterFiles)])]
          .filter((k) => beforeFiles[k] !== afterFiles[k]).map((k) => k.split('/').pop());
        const first = await page.eval('liuyan.refused === true');
        // The lock goes with the tab: once the first closes, the second plays after a reload.
        await browser.send('Target.closeTarget', {targetId: page.targetId});
        await sleep(300);
        await second.reload();
        await ready(second);
        const takesOver = await second.eval('liuyan.refused !== true && liuyanStore.state === "ready"');
        report(name, refused && says && !first && before === after && takesOver,
          `refused ${refused}, message shown ${says}, files unchanged ${before === after}` +
          `${changed.length ? ' (' + changed.join(', ') + ' changed)' : ''}, ` +
          `plays once the first tab is closed ${takesOver}`);
      } catch (e) {
        report(name, false, e.message);
      }
      await (second || page).close().catch(() => {});
    }

    // ---- Offline ----
    {
      const name = 'a reload after the first visit starts the game with the network off';
      const page = await openGame();
      const port = server.address().port;
      try {
        await page.eval('navigator.serviceWorker.ready.then(() => true)', 60000);
        // Every file is in the cache once the worker is active.
        await page.eval(`new Promise((resolve) => {
          const check = () => navigator.serviceWorker.controller ? resolve(true) : setTimeout(check, 50);
          check();
        })`, 60000);
        await page.send('Network.emulateNetworkConditions',
          {offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
        await page.reload();
        await ready(page);
        const emulated = await page.eval('!!liuyan.dump().gameState');
        // And with no server at all.
        server.close();
        server.closeAllConnections();
        await page.reload();
        await ready(page);
        const noServer = await page.eval('!!liuyan.dump().gameState');
        report(name, emulated && noServer, `DevTools offline ${emulated}, server stopped ${noServer}`);
      } catch (e) {
        report(name, false, e.message);
      }
      if (!server.listening) await new Promise((r) => server.listen(port, '127.0.0.1', r));
      await page.send('Network.emulateNetworkConditions',
        {offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1}).catch(() => {});
      await page.close();
    }
  } finally {
    rmSync(work, {recursive: true, force: true});
  }
}
