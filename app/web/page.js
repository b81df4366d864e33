// The page around the game: starts the WebAssembly build once its font is
// in (pictures are decoded as frames ask for them), sizes the canvas to the viewport (the game letterboxes its
// 9:16 picture in it), feeds touches, the mouse, keys, the back gesture and
// the tab's visibility to the game, runs the frame loop from the browser's
// animation frames, and offers the automation interface window.liuyan:
//   liuyan.ready     a Promise resolved once the first frame is shown
//   liuyan.run(text[, {stepsPerFrame}]) runs an automation script in real frames: {ok, error}
//   liuyan.dump()    what the script's `dump` writes, as an object
//   liuyan.refused   true in a tab refused because another holds the saves
//                    (set before the game starts by whoever guards the saves)
//   liuyan.shots     the pictures of the script's `shot` lines, by file name (PNG data URLs)
// Scripts loaded before this one may add `async (module) => {}` functions to
// liuyan.startHooks; they run after the build is loaded and before the game starts.
(function () {
  'use strict';
  const liuyan = window.liuyan = window.liuyan || {};
  if (liuyan.refused === undefined) liuyan.refused = false;
  liuyan.startHooks = liuyan.startHooks || [];
  liuyan.shots = {};
  let resolveReady, rejectReady;
  liuyan.ready = new Promise(function (resolve, reject) {
    resolveReady = resolve;
    rejectReady = reject;
  });
  // Script time of each frame (milliseconds), for the benchmarks.
  liuyan.frameTimes = [];

  const canvas = document.getElementById('game');
  const notice = document.getElementById('notice');
  let module = null;
  let script = null;  // the script running: {resolve}
  let stopped = false;

  function say(text) {
    notice.textContent = text;
    notice.hidden = false;
  }

  function resize() {
    const dpr = window.devicePixelRatio || 1;
    const w = Math.max(1, Math.round(canvas.clientWidth * dpr));
    const h = Math.max(1, Math.round(canvas.clientHeight * dpr));
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
    }
  }

  function record(ms) {
    const t = liuyan.frameTimes;
    t.push(ms);
    if (t.length > 20000) t.splice(0, t.length - 20000);
  }

  function loop() {
    if (stopped) return;
    requestAnimationFrame(loop);
    resize();
    const start = performance.now();
    if (script) {
      for (let k = 0; k < script.steps && script; ++k) {
        const ptr = module._liuyan_run_step();
        if (!ptr) continue;
        const error = module.UTF8ToString(ptr);
        module._free(ptr);
        const s = script;
        script = null;
        // What the script saved is in IndexedDB before it counts as done.
        const saved = window.liuyanStore ? window.liuyanStore.saved() : Promise.resolve();
        saved.then(function () { s.resolve({ok: error === '', error: error}); });
      }
      record(performance.now() - start);
    } else {
      module._liuyan_frame();
      record(performance.now() - start);
    }
  }

  // Canvas pixels of a point on the page.
  function at(clientX, clientY) {
    const r = canvas.getBoundingClientRect();
    return [(clientX - r.left) * canvas.width / Math.max(r.width, 1),
      (clientY - r.top) * canvas.height / Math.max(r.height, 1)];
  }

  // Browsers let a page sound only after a gesture: the first touch, click or key.
  function startSound() {
    if (!liuyan.audio && window.AudioContext) liuyan.audio = new AudioContext();
    if (liuyan.audio && liuyan.audio.state !== 'running') liuyan.audio.resume().catch(function () {});
  }

  function listen() {
    canvas.addEventListener('mousedown', function (e) {
      if (e.button !== 0) return;
      startSound();
      canvas.focus();
      const p = at(e.clientX, e.clientY);
      module._liuyan_mouse(0, p[0], p[1]);
      e.preventDefault();
    });
    window.addEventListener('mousemove', function (e) {
      const p = at(e.clientX, e.clientY);
      module._liuyan_mouse(1, p[0], p[1]);
    });
    window.addEventListener('mouseup', function (e) {
      if (e.button !== 0) return;
      const p = at(e.clientX, e.clientY);
      module._liuyan_mouse(2, p[0], p[1]);
    });
    const touch = function (phase) {
      return function (e) {
        if (phase === 0) startSound();
        for (const t of e.changedTouches) {
          const p = at(t.clientX, t.clientY);
          module._liuyan_touch(phase, t.identifier, p[0], p[1]);
        }
        // No scrolling, zooming or mouse events made up from the touch.
        if (e.cancelable) e.preventDefault();
      };
    };
    canvas.addEventListener('touchstart', touch(0), {passive: false});
    canvas.addEventListener('touchmove', touch(1), {passive: false});
    canvas.addEventListener('touchend', touch(2), {passive: false});
    canvas.addEventListener('touchcancel', touch(3), {passive: false});
    document.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    document.addEventListener('selectstart', function (e) { e.preventDefault(); });
    document.addEventListener('gesturestart', function (e) { e.preventDefault(); });

    const keys = {
      Escape: 'Escape', F11: 'F11', Enter: 'Return', ArrowLeft: 'Left', ArrowRight: 'Right',
      ArrowUp: 'Up', ArrowDown: 'Down', Tab: 'Tab', ' ': 'Space', GoBack: 'AC_BACK', BrowserBack: 'AC_BACK',
    };
    window.addEventListener('keydown', function (e) {
      const name = keys[e.key];
      if (!name) return;
      startSound();
      // Held keys repeat for the sliders only, as on the desktop.
      if (e.repeat && name !== 'Left' && name !== 'Right') {
        e.preventDefault();
        return;
      }
      const len = module.lengthBytesUTF8(name) + 1;
      const ptr = module._malloc(len);
      module.stringToUTF8(name, ptr, len);
      module._liuyan_key(ptr, e.altKey ? 1 : 0);
      module._free(ptr);
      e.preventDefault();
    });
    // The phone's back gesture (and the browser's back button) goes back one
    // level in the game instead of leaving the page.
    history.replaceState({liuyan: 'base'}, '');
    history.pushState({liuyan: 'game'}, '');
    window.addEventListener('popstate', function () {
      history.pushState({liuyan: 'game'}, '');
      const ptr = module._malloc(8);
      module.stringToUTF8('AC_BACK', ptr, 8);
      module._liuyan_key(ptr, 0);
      module._free(ptr);
    });
    // A hidden tab or a locked phone pauses the battle, as a window losing the focus.
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden') module._liuyan_focus_lost();
    });
    window.addEventListener('pagehide', function () { module._liuyan_focus_lost(); });
  }

  function setFullscreen(on) {
    if (on && !document.fullscreenElement && document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen().then(function () {
        if (screen.orientation && screen.orientation.lock) screen.orientation.lock('portrait').catch(function () {});
      }).catch(function () {});
    } else if (!on && document.fullscreenElement) {
      document.exitFullscreen().catch(function () {});
    }
  }

  // The build's SVG pictures, decoded by the browser as frames first ask for
  // them: the first frame waits only for its own; once it is shown, the rest
  // are decoded in the background, a few at a time. picture(path) is the
  // decoded image, null when it cannot be read, or undefined while it is
  // still being decoded (the frame is drawn again once it is in).
  function pictureLoader(FS) {
    const files = new Set();
    const walk = function (dir) {
      for (const name of FS.readdir(dir)) {
        if (name === '.' || name === '..') continue;
        const path = dir + '/' + name;
        if (FS.isDir(FS.stat(path).mode)) walk(path);
        else if (name.endsWith('.svg')) files.add(path);
      }
    };
    walk('/assets');
    const done = new Map();
    const started = new Set();
    const queue = [];
    let background = false, running = 0, resolveAll;
    const all = new Promise(function (resolve) { resolveAll = resolve; });
    const decode = async function (path) {
      const blob = new Blob([FS.readFile(path)], {type: 'image/svg+xml'});
      const img = new Image();
      const loaded = new Promise(function (resolve) {
        img.onload = function () { resolve(true); };
        img.onerror = function () { resolve(false); };
      });
      img.src = URL.createObjectURL(blob);
      // decode() may refuse a very tall picture that still draws once loaded.
      const ok = await img.decode().then(function () { return true; }, function () { return loaded; });
      URL.revokeObjectURL(img.src);
      if (ok && img.naturalWidth > 0) {
        done.set(path, img);
      } else {
        done.set(path, null);
        console.error('cannot read picture ' + path);
      }
    };
    const pump = function () {
      while (queue.length && (running < 4 || !background)) {
        const path = queue.shift();
        if (started.has(path)) continue;
        started.add(path);
        ++running;
        decode(path).finally(function () {
          --running;
          if (done.size === files.size) resolveAll();
          pump();
        });
      }
      if (files.size === 0) resolveAll();
    };
    return {
      all: all,
      get: function (path) {
        if (done.has(path)) return done.get(path);
        if (!files.has(path)) return null;
        if (!started.has(path)) {
          queue.unshift(path);
          pump();
        }
        return undefined;
      },
      // Decodes every picture not asked for yet.
      rest: function () {
        if (background) return;
        background = true;
        for (const path of files) if (!started.has(path)) queue.push(path);
        pump();
      },
    };
  }

  async function boot() {
    const started = performance.now();
    let pictures = null;
    const page = {
      canvas: canvas,
      picture: function (path) { return pictures.get(path); },
      font: null,
      fontFamily: 'LiuyanFont',
      shots: liuyan.shots,
      refused: function () { return !!liuyan.refused; },
      frameShown: function () {
        liuyan.firstFrameMs = performance.now();
        liuyan.bootMs = performance.now() - started;
        resolveReady();
        pictures.rest();
      },
      setFullscreen: setFullscreen,
    };
    const fontFace = new FontFace(page.fontFamily, 'url(font.woff2)');
    const fontLoaded = fontFace.load();
    const metrics = fetch('font.json').then(function (r) { return r.json(); });
    resize();
    module = await createLiuyan({noInitialRun: true, liuyanPage: page, canvas: canvas});
    document.fonts.add(await fontLoaded);
    page.font = await metrics;
    pictures = pictureLoader(module.FS);
    liuyan.picturesLoaded = pictures.all;
    for (const hook of liuyan.startHooks) await hook(module);
    listen();
    module.callMain([]);
    requestAnimationFrame(loop);
  }

  // Scripts and replays start with every picture decoded, as a desktop frame
  // waits for its pictures: a shot never misses one.
  // options.stepsPerFrame (tests): that many of the script's fixed steps in
  // each browser frame, so its waits pass sooner than the clock (one by
  // default, as a player sees it).
  liuyan.run = async function (text, options) {
    await liuyan.ready;
    await liuyan.picturesLoaded;
    if (script) return {ok: false, error: 'a script is already running'};
    const steps = Math.max(1, Math.floor((options && options.stepsPerFrame) || 1));
    const ptr = module.ccall('liuyan_run_start', 'number', ['string'], [String(text)]);
    const error = module.UTF8ToString(ptr);
    module._free(ptr);
    if (error) return {ok: false, error: error};
    return new Promise(function (resolve) { script = {resolve: resolve, steps: steps}; });
  };

  // Bytes of the game's WebAssembly memory.
  liuyan.memoryBytes = function () { return module.HEAPU8.length; };

  liuyan.dump = function () {
    const ptr = module._liuyan_dump();
    const text = module.UTF8ToString(ptr);
    module._free(ptr);
    return JSON.parse(text);
  };

  // Plays a replay headless at full speed and checks its round hashes (tests
  // only: the page's game is gone afterwards).
  liuyan.replay = async function (text) {
    await liuyan.ready;
    await liuyan.picturesLoaded;
    stopped = true;
    const ptr = module.ccall('liuyan_replay', 'number', ['string'], [String(text)]);
    const result = JSON.parse(module.UTF8ToString(ptr));
    module._free(ptr);
    return result;
  };

  boot().catch(function (e) {
    say('无法启动游戏: ' + (e && e.message ? e.message : e));
    rejectReady(e);
  });
})();
