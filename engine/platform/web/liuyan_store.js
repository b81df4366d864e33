// The saves in the browser (a --pre-js of the page's module). Before main
// runs, the page takes the Web Lock that stands for the save folder (the
// browser's flock: a second tab of the same origin does not get it and
// writes nothing), opens the IndexedDB database and reads every entry; the
// game's file system (engine/platform/web/WebFileSystem.cpp) keeps them in
// memory and sends its changes back here in batches, one IndexedDB
// transaction each, so every batch lands whole or not at all.
(function () {
  const DB_NAME = 'liuyan';
  const STORE = 'files';
  const LOCK = 'liuyan-saves';
  // Paths under it are scratch (a replay's throwaway saves): never stored.
  const SCRATCH = '/tmp/';

  const store = {
    // 'starting', then 'ready', 'refused' (another tab holds the saves) or
    // 'unavailable' (no IndexedDB, or it did not open: see error).
    state: 'starting',
    error: '',
    // Whether the Web Lock is held ('none' where the browser has no Web Locks).
    lock: 'none',
    entries: [],
    db: null,
    inFlight: 0,
    lastError: '',
    // How long each transaction took to commit, in ms (what waiting for it would cost a frame).
    commitTimes: [],
    release: null,
  };
  Module['liuyanStore'] = store;
  // The page's scripts and its tests reach it here too.
  globalThis.liuyanStore = store;

  function request(req) {
    return new Promise((resolve, reject) => {
      req.onsuccess = () => resolve(req.result);
      req.onerror = () => reject(req.error);
    });
  }

  function openDatabase() {
    return new Promise((resolve, reject) => {
      const req = indexedDB.open(DB_NAME, 1);
      req.onupgradeneeded = () => req.result.createObjectStore(STORE);
      req.onsuccess = () => resolve(req.result);
      req.onerror = () => reject(req.error);
      req.onblocked = () => reject(new Error('the save database is held by an older page'));
    });
  }

  function takeLock() {
    if (!globalThis.navigator || !navigator.locks) return Promise.resolve('none');
    return new Promise((resolve) => {
      navigator.locks
        .request(LOCK, { ifAvailable: true }, (lock) => {
          if (!lock) {
            resolve('refused');
            return undefined;
          }
          resolve('held');
          // Held for the page's life: the browser lets go when the tab closes.
          return new Promise((let_go) => { store.release = let_go; });
        })
        .catch(() => resolve('none'));
    });
  }

  async function start() {
    store.lock = await takeLock();
    if (store.lock === 'refused') {
      store.state = 'refused';
      globalThis.liuyan = globalThis.liuyan || {};
      globalThis.liuyan.refused = true;
      return;
    }
    if (!globalThis.indexedDB) {
      store.state = 'unavailable';
      store.error = 'this browser keeps no IndexedDB';
      return;
    }
    try {
      const db = await openDatabase();
      const tx = db.transaction(STORE, 'readonly');
      const os = tx.objectStore(STORE);
      const [keys, values] = await Promise.all([request(os.getAllKeys()), request(os.getAll())]);
      store.entries = keys.map((k, i) => [String(k), values[i]]);
      store.db = db;
      store.state = 'ready';
    } catch (e) {
      store.state = 'unavailable';
      store.error = String((e && e.message) || e);
    }
  }

  // One batch: [{path, removed, folder, data: Uint8Array}], one transaction.
  // done(ok, error) once the transaction committed or failed.
  store.commit = function (changes, done) {
    const kept = changes.filter((c) => !c.path.startsWith(SCRATCH));
    if (!kept.length) {
      setTimeout(() => done(true, ''), 0);
      return;
    }
    if (!store.db) {
      setTimeout(() => done(false, store.error || 'no save database'), 0);
      return;
    }
    store.inFlight++;
    const started = performance.now();
    let finished = false;
    const finish = (ok, error) => {
      if (finished) return;
      finished = true;
      store.inFlight--;
      store.lastError = ok ? '' : error;
      if (ok && store.commitTimes.length < 1000) store.commitTimes.push(performance.now() - started);
      done(ok, error);
    };
    try {
      // 'strict': complete only once the data is on the disk, not just queued.
      const tx = store.db.transaction(STORE, 'readwrite', { durability: 'strict' });
      const os = tx.objectStore(STORE);
      for (const c of kept) {
        if (c.removed) os.delete(c.path);
        else os.put({ folder: c.folder, data: c.data }, c.path);
      }
      tx.oncomplete = () => finish(true, '');
      tx.onerror = () => finish(false, String((tx.error && tx.error.name) || 'the save transaction failed'));
      tx.onabort = () => finish(false, String((tx.error && tx.error.name) || 'the save transaction was aborted'));
    } catch (e) {
      finish(false, String((e && e.name) || e));
    }
  };

  // Resolves with {ok, error} once everything the game wrote is stored (ok),
  // or a batch failed and nothing is on its way (not ok).
  store.saved = function () {
    return new Promise((resolve) => {
      const check = () => {
        const settled = Module['_liuyan_store_settled'] ? Module['_liuyan_store_settled']() : 1;
        if (settled === 1) resolve({ ok: true, error: '' });
        else if (settled === 2) resolve({ ok: false, error: store.lastError || 'not stored' });
        else setTimeout(check, 5);
      };
      check();
    });
  };

  // What IndexedDB itself holds (not the game's copy in memory), as
  // {path: Base64 of the bytes} of every file: to take saves elsewhere.
  store.exportFiles = async function () {
    if (!store.db) throw new Error(store.error || 'no save database');
    const os = store.db.transaction(STORE, 'readonly').objectStore(STORE);
    const [keys, values] = await Promise.all([request(os.getAllKeys()), request(os.getAll())]);
    const out = {};
    keys.forEach((k, i) => {
      const v = values[i];
      if (v && !v.folder && v.data instanceof Uint8Array) {
        let s = '';
        for (const b of v.data) s += String.fromCharCode(b);
        out[String(k)] = btoa(s);
      }
    });
    return out;
  };

  // Puts files ({path: Base64}, their folders made; null removes the file)
  // into IndexedDB for the next start: the page must be reloaded at once,
  // before the game saves.
  store.importFiles = function (files) {
    if (!store.db) return Promise.reject(new Error(store.error || 'no save database'));
    return new Promise((resolve, reject) => {
      const tx = store.db.transaction(STORE, 'readwrite', { durability: 'strict' });
      const os = tx.objectStore(STORE);
      // No destructuring here: emscripten 3.1.6's minifier breaks it in for-of.
      Object.keys(files).forEach((path) => {
        const b64 = files[path];
        if (b64 === null) {
          os.delete(path);
          return;
        }
        const parts = path.split('/').filter((p) => p);
        for (let i = 1; i < parts.length; i++) os.put({ folder: true }, '/' + parts.slice(0, i).join('/'));
        const raw = atob(b64);
        const data = new Uint8Array(raw.length);
        for (let i = 0; i < raw.length; i++) data[i] = raw.charCodeAt(i);
        os.put({ folder: false, data: data }, path);
      });
      tx.oncomplete = () => resolve();
      tx.onerror = () => reject(tx.error);
      tx.onabort = () => reject(tx.error);
    });
  };

  // Leaving while a save is on its way: the browser asks first.
  if (typeof addEventListener === 'function') {
    addEventListener('beforeunload', (event) => {
      const settled = Module['_liuyan_store_settled'] ? Module['_liuyan_store_settled']() : 1;
      if (settled !== 1) {
        event.preventDefault();
        event.returnValue = '';
      }
    });
  }

  Module['preRun'] = [].concat(Module['preRun'] || [], function () {
    addRunDependency('liuyan-store');
    start().finally(() => removeRunDependency('liuyan-store'));
  });
})();
