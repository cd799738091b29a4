// Loads the game into the page: checks that the browser can run it, fetches the title's files,
// starts the program, then fetches the rest behind the title. With ?script=FILE it fetches
// every file first and runs the session script (see docs/web.md for what the page shows then).
// Every file crosses the network once: what the page fetches goes into the build's cache, and
// the service worker, registered once all of it is there, keeps the game offline from it.
// The last of the page's scripts (index.html): it starts each part of the others, in the
// order the start needs them: page.js (the page, window.sleuth, failures), recording.js
// (scripts and recordings), takeover.js (a new build), fetch.js (fetching and caching),
// files.js (the files kept, pictures decoded, files by need). Here: the program's Module,
// window.sleuth's calls into the program, the drawing and sound contexts, the start itself,
// and the prompt to turn a phone held upright.
"use strict";

(function () {
  var page = window.sleuthPage;
  if (!page) return;
  var params = page.params, scriptAddress = page.scriptAddress, canvas = page.canvas, loading = page.loading,
    state = page.state, fatal = page.fatal, programFailed = page.programFailed, fileFailed = page.fileFailed,
    tell = page.tell, untell = page.untell, progress = page.progress, scriptEnded = page.scriptEnded, mark = page.mark;

  page.askForScript();
  page.checkForNewBuild();
  page.fetchEarly();

  // The surface: the design's 1024 x 768 on every screen, whatever the canvas's size, the
  // device's pixel ratio or the orientation the page was opened in, so that every screen is
  // laid out as it was drawn (menu items at their pictures' pixel size on this surface never
  // overlap); the renderer scales it into the canvas's device pixels. A recording plays on the
  // surface it names (shell/web/main.cpp).
  function surfaceSize() {
    return [1024, 768];
  }

  var Module = window.Module = {
    canvas: canvas,
    print: function (text) { console.log(text); },
    sleuthVerbose: params.has("verbose"),  // the game's debug lines on the console, as --verbose
    printErr: function (text) { console.warn(text); },
    sleuthNotice: tell,
    sleuthNoticeGone: untell,
    sleuthFatal: fatal,
    sleuthLog: function (text) {
      var size = Module.lengthBytesUTF8(text) + 1, at = Module._malloc(size);
      Module.stringToUTF8(text, at, size);
      Module._sleuth_log(at);
      Module._free(at);
    },
    sleuthTraceLine: function (line) { state.trace.push(line); console.log(line); },
    sleuthKeepScreenshot: function (file) { state.screenshots[file] = canvas.toDataURL("image/png"); },
    sleuthScriptEnded: scriptEnded,
    sleuthFirstFrame: function () { state.firstFrameAt = performance.now(); },
    onAbort: function (what) { programFailed(new Error(String(what))); },
    instantiateWasm: function (imports, receiveInstance) {
      page.wasmModule.catch(function (error) {
        page.programNotLoaded(error);
        return null;
      }).then(function (module) {
        if (!module) return;
        return WebAssembly.instantiate(module, imports).then(function (instance) { receiveInstance(instance, module); });
      }).catch(programFailed);
      return {};  // the exports arrive through receiveInstance
    }
  };
  Module.lengthBytesUTF8 = function (s) { return new TextEncoder().encode(s).length; };
  Module.stringToUTF8 = function (s, at, size) {
    var bytes = new TextEncoder().encode(s).subarray(0, size - 1);
    Module.HEAPU8.set(bytes, at);
    Module.HEAPU8[at + bytes.length] = 0;
  };

  // The running scene as a script's dump writes it, and the frame costs so far.
  // Where a design position (the dump's boxes: surface pixels, y up) shows on the page, in CSS
  // client coordinates, through the letterbox or the magnifier: {x, y}, or null where the view
  // does not show it. The page's tests tap there.
  state.designToClient = function (x, y) {
    var at = JSON.parse(Module.UTF8ToString(Module._sleuth_surface_to_canvas(x, y)));
    if (!at) return null;
    var box = canvas.getBoundingClientRect();
    return { x: box.left + at.x, y: box.top + at.y };
  };
  // The magnifier: its state, and setting it (on, zoom, the design point its view centres on).
  state.magnifier = function () { return JSON.parse(Module.UTF8ToString(Module._sleuth_magnifier())); };
  state.setMagnifier = function (on, zoom, x, y) { Module._sleuth_set_magnifier(on ? 1 : 0, zoom || 0, x, y); };
  state.dump = function () { return JSON.parse(Module.UTF8ToString(Module._sleuth_dump())); };
  state.sceneName = function () { return Module.UTF8ToString(Module._sleuth_scene_name()); };
  state.acceptsInput = function () { return Module._sleuth_accepts_input() === 1; };
  state.frameCosts = function () { return JSON.parse(Module.UTF8ToString(Module._sleuth_frame_costs())); };
  // Bytes of the live WebGL textures of pictures and texts, and the most alive at once so far.
  state.textureBytes = function () { return JSON.parse(Module.UTF8ToString(Module._sleuth_texture_bytes())); };
  // The sound as the page has it: the context's state ("running" once sound may play), the
  // music's file and state, and how many music and effect sources have started so far.
  state.sound = function () {
    var audio = Module.sleuthAudio;
    if (!audio) return null;
    return { context: audio.context ? audio.context.state : "none", music: audio.music.file, musicState: audio.music.state,
      started: { music: audio.started.music, effects: audio.started.effects } };
  };

  var runtimeReady = page.runtimeReady = new Promise(function (resolve) { Module.onRuntimeInitialized = resolve; }).then(mark("ready"));
  page.keepFiles();
  page.serveSounds();

  // The drawing context is made on the game's canvas with the attributes the program asks
  // for (shell/web/main.cpp), once the title's files are on their way: making it takes the
  // page a while, and the program then finds it made.
  var contextAttributes = { alpha: false, depth: false, stencil: false, antialias: false, premultipliedAlpha: false,
    preserveDrawingBuffer: false };
  function makeContext() {
    return canvas.getContext("webgl", contextAttributes) || canvas.getContext("experimental-webgl", contextAttributes);
  }

  // The sound's context is made early too (a script's run makes none: its sound waits for a
  // gesture as before): the first one a browser makes takes it a while, up to a few hundred
  // milliseconds while its audio service starts, which would otherwise fall in the player's
  // first tap. Where the browser wants a gesture first it starts suspended, and the first tap
  // only resumes it (engine/backends/web/js/audio.js takes it from Module.sleuthAudioContext).
  function makeSoundContext() {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    try { Module.sleuthAudioContext = new Context(); } catch (error) { /* made at the first gesture, or said then */ }
  }
  page.fileList.then(function (list) {
    var sizes = {};
    Object.keys(list.files).forEach(function (name) { sizes[name] = list.sizes[list.files[name]] || 0; });
    var sum = function (names) { return names.reduce(function (total, n) { return total + (sizes[n] || 0); }, 0); };
    var first = scriptAddress ? list.title.concat(list.rest) : list.title;
    var firstTotal = sum(first), firstDone = 0;
    state.titleBytes = firstTotal;
    state.totalBytes = firstTotal + (scriptAddress ? 0 : sum(list.rest));

    var firstFiles = page.fetchAll(first, function (name, bytes) {
      return page.keep(name, bytes, true).then(function () {
        firstDone += sizes[name] || 0;
        progress(firstDone, firstTotal);
      });
    }).then(mark("files"));
    var context = makeContext();
    if (!context) {
      fatal("This browser cannot draw the game: WebGL is turned off or missing.");
      return;
    }
    page.largestTexture = context.getParameter(context.MAX_TEXTURE_SIZE) || page.largestTexture;
    if (!scriptAddress) makeSoundContext();

    return Promise.all([runtimeReady, firstFiles.catch(function (error) { throw { file: error }; }), page.scriptFetched, page.workerChecked]).then(function (results) {
      loading.hidden = true;
      progress(0, 1);
      var size = surfaceSize();
      state.surface = size;
      var script = results[2], scriptAt = 0;
      if (script !== null) {
        scriptAt = Module._malloc(script.length + 1);
        if (!scriptAt) return page.scriptRefused("the script " + JSON.stringify(scriptAddress) + " is too large to read");
        Module.HEAPU8.set(script, scriptAt);
        Module.HEAPU8[scriptAt + script.length] = 0;
      }
      mark("started")();
      page.build.started();
      page.recordingOptions();
      try {
        Module._sleuth_start(size[0], size[1], scriptAt, script ? script.length : 0);
      } catch (error) {
        return programFailed(error);
      }
      if (scriptAt) Module._free(scriptAt);
      if (scriptAddress) { state.complete = true; return; }
      return page.fetchByNeed(list, sizes);
    });
  }, function (error) { throw { file: error }; }).catch(function (error) {
    if (error && error.file) fileFailed(error.file);
    else programFailed(error);
  });

  // A phone held upright: the game is landscape, so a full-page prompt asks to turn it, and the
  // game is in the background meanwhile (engine/backends/web/WebInput.cpp: clock stopped, music
  // paused) until it is turned back. A tablet or a desktop window held upright (wider than a
  // phone, or with a mouse) keeps the letterbox; a script's run never asks.
  var upright = window.matchMedia("(orientation: portrait) and (max-width: 599px) and (pointer: coarse)");
  var turn = document.getElementById("turn");
  Module.sleuthAsksToTurn = function () { return !scriptAddress && upright.matches; };
  function askToTurn() {
    var asking = Module.sleuthAsksToTurn();
    state.askingToTurn = asking;
    if (turn.hidden === !asking) return;
    turn.hidden = !asking;
    window.dispatchEvent(new Event("sleuth-turn"));
  }
  if (upright.addEventListener) upright.addEventListener("change", askToTurn);
  else upright.addListener(askToTurn);
  askToTurn();

  page.offerRecording();
  page.askForNewBuild(page.soundKind);
})();
