// The browser build's saves, single-tab guard and offline start, in headless
// Chromium on a server bound to 127.0.0.1 (node --test tests/web/).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { repoRoot, serve, launch, openGame } from './harness.mjs';

const webRoot = path.join(repoRoot, 'build', 'web');
const desktop = path.join(repoRoot, 'build', 'release', 'liuyan');
const campsave = path.join(repoRoot, 'build', 'release', 'tools', 'campsave', 'campsave');
const FINISHED = 3;

let server;
before(async () => {
  server = await serve(webRoot);
});
after(async () => {
  await server.close();
});

function scratch(name) {
  return fs.mkdtempSync(path.join(os.tmpdir(), `liuyan-web-${name}-`));
}

function stageStatus(dump, area, stage) {
  const a = dump.gameState.StagesRecord.areaList.find((x) => x.Area === area);
  const s = a && a.stageList.find((x) => x.Stage === stage);
  return s ? s.Status : undefined;
}

// The files IndexedDB holds, laid out as the desktop's --data DIR expects.
function writeDesktopFolder(files, dir) {
  for (const [key, b64] of Object.entries(files)) {
    let rel = null;
    if (key.includes('/liuyan/Processes/')) rel = path.join('Processes', key.split('/liuyan/Processes/')[1]);
    else if (key.endsWith('/liuyan/settings.json')) rel = path.join('config', 'settings.json');
    if (!rel) continue;
    fs.mkdirSync(path.dirname(path.join(dir, rel)), { recursive: true });
    fs.writeFileSync(path.join(dir, rel), Buffer.from(b64, 'base64'));
  }
}

test('a win saved in the page survives a reload, and a save made there reads on the desktop', async () => {
  const browser = await launch(scratch('profile'));
  try {
    const page = await openGame(browser, server.url);
    const run = await page.evaluate(() => window.liuyan.run('won 1-1 1-2\n'));
    assert.equal(run.ok, true, run.error);
    const saved = await page.evaluate(() => window.liuyanStore.saved());
    assert.deepEqual(saved, { ok: true, error: '' });
    // What blocking a frame on each transaction would have cost.
    const times = (await page.evaluate(() => window.liuyanStore.commitTimes)).sort((a, b) => a - b);
    console.log(`benchmark: IndexedDB commit of a save batch: median ${times[times.length >> 1].toFixed(1)} ms, ` +
                `worst ${times[times.length - 1].toFixed(1)} ms over ${times.length} transactions`);
    const held = await page.evaluate(() => window.liuyanStore.exportFiles());
    assert.ok(Object.keys(held).some((k) => k.endsWith('/Processes/main1.mm')), Object.keys(held).join(' '));

    await page.reload();
    await page.evaluate(() => window.liuyan.ready);
    const dump = await page.evaluate(() => window.liuyan.dump());
    assert.equal(stageStatus(dump, 1, 1), FINISHED);
    assert.equal(stageStatus(dump, 1, 2), FINISHED);

    // The same files, with the key from the page's settings, read by the desktop build.
    const dir = scratch('desktop');
    writeDesktopFolder(held, dir);
    const script = path.join(dir, 'dump.txt');
    fs.writeFileSync(script, `dump ${path.join(dir, 'dump.json')}\n`);
    execFileSync(desktop, ['--headless', '--data', dir, '--scene', 'Logo', '--script', script], { stdio: 'pipe' });
    const desk = JSON.parse(fs.readFileSync(path.join(dir, 'dump.json'), 'utf8'));
    assert.equal(stageStatus(desk, 1, 1), FINISHED, 'the desktop reads the browser\'s save');
    assert.equal(stageStatus(desk, 1, 2), FINISHED);
    assert.deepEqual(desk.gameState.StagesRecord, dump.gameState.StagesRecord);
  } finally {
    await browser.close();
  }
});

test('a save made on the desktop reads in the page', async () => {
  const dir = scratch('camp');
  execFileSync(campsave, [dir], { stdio: 'pipe' });
  const files = {};
  const browser = await launch(scratch('profile'));
  try {
    const page = await openGame(browser, server.url);
    // Where the page keeps its data and settings folders (made at its first start).
    await page.evaluate(() => window.liuyanStore.saved());
    const keys = Object.keys(await page.evaluate(() => window.liuyanStore.exportFiles()));
    const data = keys.find((k) => k.endsWith('/Processes/main1.mm')).replace(/\/Processes\/main1\.mm$/, '');
    const config = keys.find((k) => k.endsWith('/settings.json'));
    for (const f of fs.readdirSync(path.join(dir, 'Processes')))
      files[`${data}/Processes/${f}`] = fs.readFileSync(path.join(dir, 'Processes', f)).toString('base64');
    files[config] = fs.readFileSync(path.join(dir, 'config', 'settings.json')).toString('base64');
    await page.evaluate((f) => window.liuyanStore.importFiles(f), files);
    await page.reload();
    await page.evaluate(() => window.liuyan.ready);
    const dump = await page.evaluate(() => window.liuyan.dump());
    const buildings = dump.gameState.BuildingList.list.map((b) => b.BuildingKey);
    assert.ok(buildings.includes('Blacksmith'), JSON.stringify(dump.gameState.BuildingList));
    assert.equal(dump.gameState.Equipments.Weapon, 'IronSword');
  } finally {
    await browser.close();
  }
});

test('a second tab of the game is refused, says so and writes nothing', async () => {
  const browser = await launch(scratch('profile'));
  try {
    const first = await openGame(browser, server.url);
    assert.equal(await first.evaluate(() => window.liuyan.refused === true), false);
    await first.evaluate(() => window.liuyanStore.saved());
    const before = await first.evaluate(() => window.liuyanStore.exportFiles());

    const second = await openGame(browser, server.url);
    assert.equal(await second.evaluate(() => window.liuyan.refused), true);
    const shown = JSON.stringify(await second.evaluate(() => window.liuyan.dump()));
    assert.ok(shown.includes('琉岩秘窟已在另一个标签页中运行'), 'the second tab says why');
    await new Promise((r) => setTimeout(r, 500));
    assert.deepEqual(await first.evaluate(() => window.liuyanStore.exportFiles()), before, 'nothing written');

    // The lock goes with the tab: once the first is closed a reload plays.
    await first.close();
    await second.reload();
    await second.evaluate(() => window.liuyan.ready);
    assert.equal(await second.evaluate(() => window.liuyan.refused === true), false);
  } finally {
    await browser.close();
  }
});

test('after the first visit the page starts with the network off', async () => {
  const browser = await launch(scratch('profile'));
  try {
    const page = await openGame(browser, server.url);
    // The service worker has every file of the build once it is active.
    await page.evaluate(() => navigator.serviceWorker.ready);
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', {
      offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1,
    });
    await page.reload();
    await page.evaluate(() => window.liuyan.ready);
    // No server at all: the same.
    await server.pause();
    try {
      await page.reload();
      await page.evaluate(() => window.liuyan.ready);
      const dump = await page.evaluate(() => window.liuyan.dump());
      assert.ok(dump.gameState, 'the game runs offline');
    } finally {
      server.resume();
    }
  } finally {
    await browser.close();
  }
});
