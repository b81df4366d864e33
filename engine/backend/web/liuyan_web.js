// The browser backend's side in the page: WebGL drawing, pictures rasterised
// by the browser from the SVG files, texts in the game's font, screenshots,
// and fullscreen. The page (page.js)
// hands it its state as Module.liuyanPage: the canvas, the decoded pictures,
// the font's metrics and where shots go.

mergeInto(LibraryManager.library, {
  $LW: {
    gl: null,
    program: null,
    buffers: null,
    textures: [null],
    free: [],
    white: null,
    shot: null,  // {fb, tex}
    scratch: null,
    advances: null,  // whole-pixel advances by size and character

    page: function () { return Module.liuyanPage; },

    init: function () {
      if (LW.gl) return LW.gl;
      const gl = LW.page().canvas.getContext('webgl2', {
        alpha: false, antialias: false, depth: false, stencil: false,
        premultipliedAlpha: true, preserveDrawingBuffer: false,
      });
      if (!gl) throw new Error('this browser gives no WebGL 2');
      LW.gl = gl;
      // Output pixels from the top-left; uDown 1 for the canvas (GL's origin
      // at the bottom), 0 for the screenshot target, read back top row first.
      const vs = '#version 300 es\n' +
        'in vec2 aPos; in vec4 aCol; in vec2 aUv; uniform vec2 uSize; uniform float uDown;\n' +
        'out vec4 vCol; out vec2 vUv;\n' +
        'void main() { vCol = vec4(aCol.rgb * aCol.a, aCol.a); vUv = aUv;\n' +
        '  float y = aPos.y / uSize.y * 2.0;\n' +
        '  gl_Position = vec4(aPos.x / uSize.x * 2.0 - 1.0, uDown > 0.5 ? 1.0 - y : y - 1.0, 0.0, 1.0); }\n';
      const fs = '#version 300 es\nprecision highp float;\n' +
        'uniform sampler2D uTex; in vec4 vCol; in vec2 vUv; out vec4 o;\n' +
        'void main() { o = texture(uTex, vUv) * vCol; }\n';
      const compile = function (type, text) {
        const s = gl.createShader(type);
        gl.shaderSource(s, text);
        gl.compileShader(s);
        if (!gl.getShaderParameter(s, gl.COMPILE_STATUS)) throw new Error(gl.getShaderInfoLog(s));
        return s;
      };
      const p = gl.createProgram();
      gl.attachShader(p, compile(gl.VERTEX_SHADER, vs));
      gl.attachShader(p, compile(gl.FRAGMENT_SHADER, fs));
      gl.bindAttribLocation(p, 0, 'aPos');
      gl.bindAttribLocation(p, 1, 'aCol');
      gl.bindAttribLocation(p, 2, 'aUv');
      gl.linkProgram(p);
      if (!gl.getProgramParameter(p, gl.LINK_STATUS)) throw new Error(gl.getProgramInfoLog(p));
      LW.program = {
        p: p, size: gl.getUniformLocation(p, 'uSize'), down: gl.getUniformLocation(p, 'uDown'),
        tex: gl.getUniformLocation(p, 'uTex'),
      };
      const vao = gl.createVertexArray();
      gl.bindVertexArray(vao);
      const vb = gl.createBuffer(), ib = gl.createBuffer();
      gl.bindBuffer(gl.ARRAY_BUFFER, vb);
      gl.bindBuffer(gl.ELEMENT_ARRAY_BUFFER, ib);
      gl.enableVertexAttribArray(0);
      gl.enableVertexAttribArray(1);
      gl.enableVertexAttribArray(2);
      gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 32, 0);
      gl.vertexAttribPointer(1, 4, gl.FLOAT, false, 32, 8);
      gl.vertexAttribPointer(2, 2, gl.FLOAT, false, 32, 24);
      LW.buffers = {vao: vao, vb: vb, ib: ib};
      // Premultiplied throughout: textures are uploaded premultiplied and
      // the shader premultiplies the tint.
      gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, true);
      gl.enable(gl.BLEND);
      gl.blendFunc(gl.ONE, gl.ONE_MINUS_SRC_ALPHA);
      LW.white = gl.createTexture();
      gl.bindTexture(gl.TEXTURE_2D, LW.white);
      gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, 1, 1, 0, gl.RGBA, gl.UNSIGNED_BYTE, new Uint8Array([255, 255, 255, 255]));
      return gl;
    },

    upload: function (source) {
      const gl = LW.init();
      const t = gl.createTexture();
      gl.bindTexture(gl.TEXTURE_2D, t);
      gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, source);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
      const id = LW.free.length ? LW.free.pop() : LW.textures.length;
      LW.textures[id] = t;
      return id;
    },

    canvas2d: function (w, h) {
      if (!LW.scratch) LW.scratch = document.createElement('canvas');
      const c = LW.scratch;
      c.width = Math.max(1, w);
      c.height = Math.max(1, h);
      const ctx = c.getContext('2d');
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.clearRect(0, 0, c.width, c.height);
      return ctx;
    },

    // The font as SDL_ttf sizes it: ascent and descent rounded up from the
    // font's own metrics, line skip from its line height.
    metrics: function (px) {
      const f = LW.page().font;
      const k = px / f.unitsPerEm;
      const ascent = Math.ceil(f.ascender * k), descent = Math.ceil(f.descender * k);
      return {ascent: ascent, height: Math.ceil((f.ascender - f.descender) * k), lineSkip: Math.ceil(f.lineHeight * k)};
    },

    // Whole-pixel advances, as a hinted renderer places glyphs.
    advance: function (ctx, px, ch) {
      if (!LW.advances) LW.advances = new Map();
      const key = px + ':' + ch;
      let a = LW.advances.get(key);
      if (a === undefined) {
        a = Math.round(ctx.measureText(ch).width);
        LW.advances.set(key, a);
      }
      return a;
    },

    fontContext: function (px) {
      if (!LW.measure) LW.measure = document.createElement('canvas').getContext('2d');
      LW.measure.font = px + 'px ' + LW.page().fontFamily;
      return LW.measure;
    },

    width: function (px, text) {
      const ctx = LW.fontContext(px);
      let w = 0;
      for (const ch of text) w += LW.advance(ctx, px, ch);
      return w;
    },

    isWordChar: function (ch) { return /^[A-Za-z0-9]$/.test(ch); },

    // The lines a text breaks into at `wrap` pixels (0: only at newlines),
    // by the same rule as the desktop's text cache.
    wrapLines: function (text, px, wrap) {
      const lines = [];
      const ctx = LW.fontContext(px);
      for (const para of text.split('\n')) {
        if (wrap <= 0 || para === '') {
          lines.push(para);
          continue;
        }
        const chars = Array.from(para);
        let start = 0;
        while (start < chars.length) {
          // As many characters as fit, at least one.
          let w = 0, count = 0;
          for (let i = start; i < chars.length; ++i) {
            const a = LW.advance(ctx, px, chars[i]);
            if (w + a > wrap) break;
            w += a;
            ++count;
          }
          let cut = start + Math.max(count, 1);
          if (cut < chars.length && cut > start && LW.isWordChar(chars[cut]) && LW.isWordChar(chars[cut - 1])) {
            // Inside a word of a spaced script: go back to the last space.
            for (let s = cut; s > start; --s) {
              if (chars[s] === ' ') {
                cut = s;
                break;
              }
            }
          }
          let line = chars.slice(start, cut).join('');
          lines.push(line.replace(/ +$/, ''));
          start = cut;
          while (start < chars.length && chars[start] === ' ') ++start;
        }
      }
      if (!lines.length) lines.push('');
      return lines;
    },

    // Draws a block of lines in white; `pad` extra pixels on each side for the outline.
    compose: function (lines, px, lineSkip, alignX, pad) {
      const m = LW.metrics(px);
      const widths = lines.map(function (l) { return LW.width(px, l); });
      const w = Math.max.apply(null, widths);
      if (w <= 0) return null;
      const h = lineSkip * (lines.length - 1) + m.height;
      const ctx = LW.canvas2d(w + 2 * pad, h + 2 * pad);
      ctx.font = px + 'px ' + LW.page().fontFamily;
      ctx.fillStyle = '#fff';
      ctx.strokeStyle = '#fff';
      ctx.textBaseline = 'alphabetic';
      ctx.lineJoin = 'round';
      ctx.lineWidth = 2 * pad;
      for (let i = 0; i < lines.length; ++i) {
        let x = alignX < 0 ? 0 : alignX === 0 ? Math.floor((w - widths[i]) / 2) : w - widths[i];
        x += pad;
        const y = pad + i * lineSkip + m.ascent;
        for (const ch of lines[i]) {
          if (pad > 0) ctx.strokeText(ch, x, y);
          ctx.fillText(ch, x, y);
          x += LW.advance(ctx, px, ch);
        }
      }
      return {w: w, h: h, id: LW.upload(ctx.canvas)};
    },
  },

  liuyan_web_draw__deps: ['$LW'],
  liuyan_web_draw: function (offscreen, place, background, vertices, vertexCount, indices, indexCount, batches,
                             batchCount) {
    const gl = LW.init();
    const P = place >> 2;
    const outW = HEAP32[P], outH = HEAP32[P + 1];
    const bx = HEAP32[P + 2], by = HEAP32[P + 3], bw = HEAP32[P + 4], bh = HEAP32[P + 5];
    if (offscreen) {
      if (!LW.shot || LW.shot.w !== outW || LW.shot.h !== outH) {
        const tex = gl.createTexture();
        gl.bindTexture(gl.TEXTURE_2D, tex);
        gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, outW, outH, 0, gl.RGBA, gl.UNSIGNED_BYTE, null);
        const fb = gl.createFramebuffer();
        gl.bindFramebuffer(gl.FRAMEBUFFER, fb);
        gl.framebufferTexture2D(gl.FRAMEBUFFER, gl.COLOR_ATTACHMENT0, gl.TEXTURE_2D, tex, 0);
        LW.shot = {fb: fb, tex: tex, w: outW, h: outH};
      }
      gl.bindFramebuffer(gl.FRAMEBUFFER, LW.shot.fb);
    } else {
      gl.bindFramebuffer(gl.FRAMEBUFFER, null);
    }
    // Rows run top-down in output pixels; the canvas's GL origin is at the
    // bottom. The screenshot target is drawn the other way up, so that its
    // rows read back top row first.
    const glY = function (y, h) { return offscreen ? y : outH - y - h; };
    gl.viewport(0, 0, outW, outH);
    gl.disable(gl.SCISSOR_TEST);
    gl.clearColor(0, 0, 0, 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
    gl.enable(gl.SCISSOR_TEST);
    gl.scissor(bx, glY(by, bh), bw, bh);
    const B = background >> 2;
    gl.clearColor(HEAPF32[B], HEAPF32[B + 1], HEAPF32[B + 2], 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
    if (vertexCount > 0 && indexCount > 0) {
      const pr = LW.program;
      gl.useProgram(pr.p);
      gl.uniform2f(pr.size, outW, outH);
      gl.uniform1f(pr.down, offscreen ? 0 : 1);
      gl.uniform1i(pr.tex, 0);
      gl.activeTexture(gl.TEXTURE0);
      gl.bindVertexArray(LW.buffers.vao);
      gl.bindBuffer(gl.ARRAY_BUFFER, LW.buffers.vb);
      gl.bufferData(gl.ARRAY_BUFFER, HEAPF32.subarray(vertices >> 2, (vertices >> 2) + vertexCount * 8), gl.STREAM_DRAW);
      gl.bindBuffer(gl.ELEMENT_ARRAY_BUFFER, LW.buffers.ib);
      gl.bufferData(gl.ELEMENT_ARRAY_BUFFER, HEAPU32.subarray(indices >> 2, (indices >> 2) + indexCount), gl.STREAM_DRAW);
      for (let i = 0; i < batchCount; ++i) {
        const b = (batches >> 2) + i * 7;
        const tex = HEAP32[b] > 0 ? LW.textures[HEAP32[b]] : LW.white;
        if (!tex) continue;
        const cw = HEAP32[b + 5], ch = HEAP32[b + 6];
        if (cw <= 0 || ch <= 0) continue;
        gl.scissor(HEAP32[b + 3], glY(HEAP32[b + 4], ch), cw, ch);
        gl.bindTexture(gl.TEXTURE_2D, tex);
        gl.drawElements(gl.TRIANGLES, HEAP32[b + 2], gl.UNSIGNED_INT, HEAP32[b + 1] * 4);
      }
    }
    gl.disable(gl.SCISSOR_TEST);
    if (offscreen) gl.bindFramebuffer(gl.FRAMEBUFFER, null);
  },

  liuyan_web_picture__deps: ['$LW'],
  liuyan_web_picture: function (file, width, height) {
    const img = LW.page().picture(UTF8ToString(file));
    if (img === undefined) return -1;
    if (!img) return 0;
    const ctx = LW.canvas2d(width, height);
    ctx.drawImage(img, 0, 0, width, height);
    return LW.upload(ctx.canvas);
  },

  liuyan_web_text__deps: ['$LW'],
  liuyan_web_text: function (text, px, outlinePx, wrapWidth, lineSpacing, alignX, out) {
    const s = UTF8ToString(text);
    const O = out >> 2;
    HEAP32[O] = 0;
    HEAP32[O + 1] = 0;
    const lines = LW.wrapLines(s, px, wrapWidth);
    const lineSkip = Math.round(LW.metrics(px).lineSkip * lineSpacing);
    const fill = LW.compose(lines, px, lineSkip, alignX, 0);
    if (!fill) return;
    HEAP32[O] = fill.id;
    HEAP32[O + 2] = fill.w;
    HEAP32[O + 3] = fill.h;
    if (outlinePx > 0) {
      const o = LW.compose(lines, px, lineSkip, alignX, outlinePx);
      if (o) {
        HEAP32[O + 1] = o.id;
        HEAP32[O + 4] = outlinePx;
      }
    }
  },

  liuyan_web_measure__deps: ['$LW'],
  liuyan_web_measure: function (text, px, wrapWidth, lineSpacing, out) {
    const lines = LW.wrapLines(UTF8ToString(text), px, wrapWidth);
    const m = LW.metrics(px);
    const lineSkip = Math.round(m.lineSkip * lineSpacing);
    let w = 0;
    for (const l of lines) w = Math.max(w, LW.width(px, l));
    HEAP32[out >> 2] = w;
    HEAP32[(out >> 2) + 1] = lineSkip * (lines.length - 1) + m.height;
  },

  liuyan_web_free_texture__deps: ['$LW'],
  liuyan_web_free_texture: function (id) {
    if (id <= 0 || !LW.textures[id]) return;
    LW.gl.deleteTexture(LW.textures[id]);
    LW.textures[id] = null;
    LW.free.push(id);
  },

  liuyan_web_canvas_size: function (out) {
    const c = Module.liuyanPage.canvas;
    HEAP32[out >> 2] = c.width;
    HEAP32[(out >> 2) + 1] = c.height;
  },

  liuyan_web_save_shot__deps: ['$LW'],
  liuyan_web_save_shot: function (file) {
    const gl = LW.gl;
    if (!gl || !LW.shot) return 0;
    const w = LW.shot.w, h = LW.shot.h;
    const pixels = new Uint8Array(w * h * 4);
    gl.bindFramebuffer(gl.FRAMEBUFFER, LW.shot.fb);
    gl.readPixels(0, 0, w, h, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
    gl.bindFramebuffer(gl.FRAMEBUFFER, null);
    const ctx = LW.canvas2d(w, h);
    const image = ctx.createImageData(w, h);
    image.data.set(pixels);
    ctx.putImageData(image, 0, 0);
    Module.liuyanPage.shots[UTF8ToString(file)] = ctx.canvas.toDataURL('image/png');
    return 1;
  },

  liuyan_web_now: function () { return performance.now() / 1000; },

  liuyan_web_set_fullscreen: function (on) { Module.liuyanPage.setFullscreen(!!on); },
  liuyan_web_fullscreen: function () { return document.fullscreenElement ? 1 : 0; },
  liuyan_web_visible: function () { return document.visibilityState === 'hidden' ? 0 : 1; },
  liuyan_web_refused: function () { return Module.liuyanPage.refused() ? 1 : 0; },
  liuyan_web_frame_shown: function () { Module.liuyanPage.frameShown(); },

  // Sound: the page makes its AudioContext (liuyan.audio) on the first gesture.
  $LA: {voices: null, buffers: null},
  liuyan_web_audio_running: function () {
    const a = window.liuyan && window.liuyan.audio;
    return a && a.state === 'running' ? 1 : 0;
  },
  liuyan_web_audio_buffer__deps: ['$LA'],
  liuyan_web_audio_buffer: function (samples, frames, channels, rate) {
    const a = window.liuyan.audio;
    if (!LA.buffers) LA.buffers = [null];
    const b = a.createBuffer(channels, Math.max(frames, 1), rate);
    const s = samples >> 1;
    for (let c = 0; c < channels; ++c) {
      const d = b.getChannelData(c);
      for (let i = 0; i < frames; ++i) d[i] = HEAP16[s + i * channels + c] / 32768;
    }
    LA.buffers.push(b);
    return LA.buffers.length - 1;
  },
  liuyan_web_audio_play__deps: ['$LA'],
  liuyan_web_audio_play: function (voice, buffer, gain, loop) {
    const a = window.liuyan.audio;
    if (!LA.voices) LA.voices = new Map();
    const src = a.createBufferSource();
    src.buffer = LA.buffers[buffer];
    src.loop = !!loop;
    const g = a.createGain();
    g.gain.value = gain;
    src.connect(g).connect(a.destination);
    const v = {src: src, gain: g, playing: true};
    src.onended = function () {
      v.playing = false;
      LA.voices.delete(voice);
    };
    LA.voices.set(voice, v);
    src.start();
  },
  liuyan_web_audio_stop__deps: ['$LA'],
  liuyan_web_audio_stop: function (voice) {
    if (!LA.voices) return;
    const stop = function (v) {
      v.playing = false;
      try { v.src.stop(); } catch (e) { /* not started */ }
    };
    if (voice < 0) {
      LA.voices.forEach(stop);
      LA.voices.clear();
    } else if (LA.voices.has(voice)) {
      stop(LA.voices.get(voice));
      LA.voices.delete(voice);
    }
  },
  liuyan_web_audio_gain__deps: ['$LA'],
  liuyan_web_audio_gain: function (voice, gain) {
    const v = LA.voices && LA.voices.get(voice);
    if (v) v.gain.gain.value = gain;
  },
  liuyan_web_audio_playing__deps: ['$LA'],
  liuyan_web_audio_playing: function (voice) {
    const v = LA.voices && LA.voices.get(voice);
    return v && v.playing ? 1 : 0;
  },
});
