// Drives Debian's headless Chromium over the DevTools protocol on a pipe
// (--remote-debugging-pipe: JSON messages ended by a NUL byte on file
// descriptors 3 and 4), so the browser tests need no package of their own.
import {spawn} from 'node:child_process';
import {mkdtempSync, rmSync} from 'node:fs';
import os from 'node:os';
import path from 'node:path';

export class Browser {
  static async launch({executable = process.env.LIUYAN_CHROMIUM || '/usr/bin/chromium', width = 540, height = 960} = {}) {
    const profile = mkdtempSync(path.join(os.tmpdir(), 'liuyan-chromium-'));
    const args = [
      '--headless=new', '--remote-debugging-pipe', `--user-data-dir=${profile}`,
      '--no-first-run', '--no-default-browser-check', '--disable-extensions', '--mute-audio',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      // WebGL on the CPU (SwiftShader): CI machines have no graphics device.
      '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
      // A page in the background must keep its animation frames for the scripted frames.
      '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
      '--disable-backgrounding-occluded-windows', '--autoplay-policy=no-user-gesture-required',
      `--window-size=${width},${height}`, 'about:blank',
    ];
    // Chromium's sandbox cannot start as root; only then it goes.
    if (process.getuid && process.getuid() === 0) args.unshift('--no-sandbox');
    const child = spawn(executable, args, {stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe']});
    let stderr = '';
    child.stderr.on('data', (d) => { stderr = (stderr + d).slice(-4000); });
    const b = new Browser(child, profile);
    b.stderr = () => stderr;
    await b.send('Target.setDiscoverTargets', {discover: true});
    return b;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    this.buffer = Buffer.alloc(0);
    this.out = child.stdio[3];
    child.stdio[4].on('data', (chunk) => this.receive(chunk));
    child.on('exit', () => {
      for (const [, p] of this.pending) p.reject(new Error('the browser exited: ' + this.stderr()));
      this.pending.clear();
    });
  }

  receive(chunk) {
    this.buffer = Buffer.concat([this.buffer, chunk]);
    let end;
    while ((end = this.buffer.indexOf(0)) >= 0) {
      const msg = JSON.parse(this.buffer.subarray(0, end).toString('utf8'));
      this.buffer = this.buffer.subarray(end + 1);
      if (msg.id !== undefined && this.pending.has(msg.id)) {
        const p = this.pending.get(msg.id);
        this.pending.delete(msg.id);
        if (msg.error) p.reject(new Error(`${p.method}: ${msg.error.message}`));
        else p.resolve(msg.result);
      } else if (msg.method) {
        for (const l of this.listeners) l(msg);
      }
    }
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const msg = {id, method, params};
    if (sessionId) msg.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.pending.set(id, {resolve, reject, method});
      this.out.write(JSON.stringify(msg) + '\0');
    });
  }

  on(fn) {
    this.listeners.push(fn);
    return () => { this.listeners = this.listeners.filter((l) => l !== fn); };
  }

  // A tab in a browser context of its own: its own storage, as a fresh profile.
  async newPage(width = 540, height = 960) {
    const {browserContextId} = await this.send('Target.createBrowserContext', {disposeOnDetach: true});
    const {targetId} = await this.send('Target.createTarget', {url: 'about:blank', browserContextId});
    const {sessionId} = await this.send('Target.attachToTarget', {targetId, flatten: true});
    const page = new Page(this, targetId, sessionId);
    page.browserContextId = browserContextId;
    await page.send('Page.enable');
    await page.send('Runtime.enable');
    await page.send('Network.enable');
    await page.send('Emulation.setDeviceMetricsOverride', {width, height, deviceScaleFactor: 1, mobile: false});
    return page;
  }

  async close() {
    try {
      await Promise.race([this.send('Browser.close'), new Promise((r) => setTimeout(r, 3000))]);
    } catch (e) { /* already gone */ }
    if (this.child.exitCode === null) {
      const gone = new Promise((r) => this.child.once('exit', r));
      this.child.kill('SIGKILL');
      await gone;
    }
    try {
      rmSync(this.profile, {recursive: true, force: true, maxRetries: 5, retryDelay: 200});
    } catch (e) {
      // A helper process of the browser may still be writing there; the folder is scratch.
    }
  }
}

export class Page {
  constructor(browser, targetId, sessionId) {
    this.browser = browser;
    this.targetId = targetId;
    this.sessionId = sessionId;
    this.console = [];
    this.errors = [];
    this.bytes = 0;
    browser.on((msg) => {
      if (msg.sessionId !== sessionId) return;
      if (msg.method === 'Runtime.consoleAPICalled') {
        this.console.push(msg.params.args.map((a) => a.value ?? a.description ?? '').join(' '));
      } else if (msg.method === 'Runtime.exceptionThrown') {
        this.errors.push(msg.params.exceptionDetails.exception?.description || msg.params.exceptionDetails.text);
      } else if (msg.method === 'Network.loadingFinished') {
        this.bytes += msg.params.encodedDataLength;
      }
    });
  }

  send(method, params = {}) { return this.browser.send(method, params, this.sessionId); }

  async goto(url) {
    const loaded = new Promise((resolve) => {
      const off = this.browser.on((msg) => {
        if (msg.sessionId === this.sessionId && msg.method === 'Page.loadEventFired') {
          off();
          resolve();
        }
      });
    });
    await this.send('Page.navigate', {url});
    await loaded;
  }

  async reload() {
    const loaded = new Promise((resolve) => {
      const off = this.browser.on((msg) => {
        if (msg.sessionId === this.sessionId && msg.method === 'Page.loadEventFired') {
          off();
          resolve();
        }
      });
    });
    await this.send('Page.reload', {ignoreCache: false});
    await loaded;
  }

  // Evaluates an expression in the page, awaiting a promise; returns its value.
  async eval(expression, timeoutMs = 120000) {
    const r = await Promise.race([
      this.send('Runtime.evaluate', {expression, awaitPromise: true, returnByValue: true}),
      new Promise((_, reject) => setTimeout(() => reject(new Error('timed out: ' + expression.slice(0, 80))), timeoutMs)),
    ]);
    if (r.exceptionDetails) {
      throw new Error(r.exceptionDetails.exception?.description || r.exceptionDetails.text);
    }
    return r.result.value;
  }

  touch(type, points) {
    return this.send('Input.dispatchTouchEvent', {type, touchPoints: points});
  }

  async close() {
    await this.browser.send('Target.closeTarget', {targetId: this.targetId});
    await this.browser.send('Target.disposeBrowserContext', {browserContextId: this.browserContextId}).catch(() => {});
  }
}
