// Loads the game into the page: checks that the browser can run it, fetches the title's files,
// starts the program, then fetches the rest behind the title. With ?script=FILE it fetches
// every file first and runs the session script (see docs/web.md for what the page shows then).
// Every file crosses the network once: what the page fetches goes into the build's cache, and
// the service worker, registered once all of it is there, keeps the game offline from it.
"use strict";

(function () {
  var params = new URLSearchParams(window.location.search);
  var scriptAddress = params.get("script");
  var canvas = document.getElementById("canvas");
  var loading = document.getElementById("loading");
  var loadingBar = document.getElementById("loading-bar");
  var message = document.getElementById("message");
  var notice = document.getElementById("notice");

  // What tests and curious players can read: window.sleuth.
  var state = window.sleuth = {
    trace: [], screenshots: {}, ended: false, status: null, error: "",
    startedAt: performance.now(), firstFrameAt: null, marks: {}, surface: null, titleBytes: 0, totalBytes: 0, complete: false,
    build: null, errors: []
  };
  // The page's uncaught errors, kept for tests in browsers whose drivers cannot read the console.
  window.addEventListener("error", function (event) { state.errors.push(String(event.message || event.error)); });
  window.addEventListener("unhandledrejection", function (event) { state.errors.push("unhandled: " + String(event.reason)); });

  function fatal(text) {
    message.textContent = text;
    message.hidden = false;
    loading.hidden = true;
    if (scriptAddress) scriptEnded(1, text);
  }
  function tell(text) {
    if (notice.textContent.indexOf(text) >= 0) return;
    notice.textContent = notice.textContent ? notice.textContent + " " + text : text;
    notice.hidden = false;
  }
  function progress(done, total) {
    loadingBar.style.width = (total > 0 ? Math.min(100, (100 * done) / total) : 0) + "%";
  }
  function scriptEnded(status, error) {
    if (state.ended) return;
    state.ended = true;
    state.status = status;
    state.error = error || "";
    if (error) console.error("sleuth: " + error);
    document.title = "Sleuth: script ended (" + status + ")";
  }

  if (typeof WebAssembly !== "object") {
    fatal("This browser cannot run the game: it has no WebAssembly.");
    return;
  }

  // The build's cache (see service-worker.js). A page the worker answers has its build in
  // the worker's cache already; any other page puts every file it fetches there, each checked
  // against the digest in the build's list (a file of another build stays out), and registers
  // the worker once they are all in.
  var worker = "serviceWorker" in navigator && !scriptAddress && window.location.protocol !== "file:" ? navigator.serviceWorker : null;
  var building = !!(worker && !worker.controller && window.caches && window.crypto && crypto.subtle);
  var build = { list: null, cache: null, queue: Promise.resolve(), asked: {} };
  function address(path) { return path.split("/").map(encodeURIComponent).join("/"); }
  function hex(buffer) {
    return Array.prototype.map.call(new Uint8Array(buffer), function (byte) { return (byte < 16 ? "0" : "") + byte.toString(16); }).join("");
  }
  // Puts a copy of `response` (to `path`) into the build's cache, one file after another,
  // behind whatever the page is doing.
  // The digests (build.json) are fetched once the game has started: the title waits for none.
  var titleStarted = new Promise(function (resolve) { build.started = resolve; });
  var digests = null;
  function hashes() {
    if (!digests) {
      digests = titleStarted.then(function () { return fetch("build.json"); }).then(function (response) {
        if (!response.ok) throw new Error("build.json: " + response.status);
        var copy = response.clone();
        return response.json().then(function (file) {
          if (file.build !== build.list.build) throw new Error("build.json is of another build");
          return build.cache.put("build.json", copy).then(function () { return file.hashes; });
        });
      });
    }
    return digests;
  }
  function keepInBuild(path, response) {
    if (!building) return;
    build.queue = build.queue.then(function () {
      return Promise.all([response.arrayBuffer(), hashes()]).then(function (got) {
        var bytes = got[0], known = got[1];
        return crypto.subtle.digest("SHA-256", bytes).then(function (digest) {
          if (!build.cache || hex(digest) !== known[path]) return;
          return build.cache.put(address(path), new Response(bytes, { headers: { "Content-Type": response.headers.get("Content-Type") || "" } }));
        });
      });
    }).catch(function () {});
  }
  // `path`'s response: from the build's cache when it holds it, else from the network (or the
  // worker), a copy kept for the build.
  function fetchFile(path) {
    build.asked[path] = true;
    var held = building && build.cache ? build.cache.match(address(path)).catch(function () { return null; }) : Promise.resolve(null);
    return held.then(function (hit) {
      return hit || fetch(address(path), { credentials: "same-origin" }).then(function (response) {
        if (response.ok && build.list) keepInBuild(path, response.clone());
        return response;
      });
    });
  }

  // A new build installed while this one ran takes over now, at the start, where nothing can
  // be lost: the worker takes over and the page starts again from the new build's files.
  var workerChecked = !worker || !worker.controller ? Promise.resolve() : worker.getRegistration().then(function (registration) {
    if (!registration || !registration.waiting || !registration.active) {
      try { sessionStorage.removeItem("sleuth.takeover-reload"); } catch (error) { /* nothing kept */ }
      return;
    }
    return new Promise(function (resolve) {
      worker.addEventListener("controllerchange", function () { window.location.reload(); });
      // With other pages of the old build open it keeps waiting: this page starts the old one.
      // The page this one replaces (a reload, a tap on the icon) may still count as open for a
      // moment while it unloads, so a "waiting" is asked again a few times before it holds.
      var tries = 0;
      function ask() {
        var waiting = registration.waiting;
        if (!waiting) return resolve();
        var answer = new MessageChannel();
        answer.port1.onmessage = function (event) {
          if (event.data === "taking-over") return setTimeout(stillOld, 2000);
          if (++tries < 5) setTimeout(ask, 200);
          else resolve();
        };
        waiting.postMessage("start-waiting-build", [answer.port2]);
      }
      // A request of the page this one replaces can keep the old worker busy, and the new one
      // from taking over, for as long as that page lingers: one reload ends it. Once only.
      function stillOld() {
        var key = "sleuth.takeover-reload";
        try {
          if (!sessionStorage.getItem(key)) {
            sessionStorage.setItem(key, "1");
            return window.location.reload();
          }
        } catch (error) { /* no session storage: start the old build */ }
        resolve();
      }
      ask();
      setTimeout(resolve, 10000);  // a worker that never answers holds nothing up for long
    });
  }).catch(function () {});

  // Everything the title needs is asked for at once: the file list, the program and its
  // compiled code (compiled while it streams in), before anything else runs. The program's
  // two files are copied for the build's cache as they arrive, and kept once the list says
  // which build they belong to.
  // On a returning visit they wait for the check above (a few milliseconds): while a new build
  // takes over, no request of the old one may still be on its way through the old worker,
  // which would hold the new one back.
  function fetchOnceChecked(path, options) {
    return workerChecked.then(function () { return fetch(path, options); });
  }
  var early = [];
  var fileList = fetchOnceChecked("assets.json").then(function (response) {
    if (!response.ok) throw new Error("assets.json: " + response.status);
    var copy = response.clone();
    return response.json().then(function (list) {
      build.list = list;
      state.build = list.build;
      if (!building || !list.build) { building = false; early = null; return list; }
      return caches.open("sleuth-build-" + list.build).then(function (cache) {
        build.cache = cache;
        return cache.put("assets.json", copy);
      }).catch(function () { building = false; }).then(function () {
        early.forEach(function (file) { keepInBuild(file[0], file[1]); });
        early = null;
        return list;
      });
    });
  });
  function keepEarly(path, response) {
    if (!response.ok || !building) return;
    if (early) early.push([path, response.clone()]);
    else keepInBuild(path, response.clone());
  }
  // The title's files (their names and served files, stamped by pack.mjs) are asked for at
  // once too, rather than a round trip later behind the list.
  var titleFiles = /*@SLEUTH_TITLE@*/null;
  var titleFetches = {};
  if (titleFiles && !scriptAddress) {
    Object.keys(titleFiles).forEach(function (name) {
      titleFetches[name] = fetchOnceChecked(address(titleFiles[name]), { credentials: "same-origin" }).then(function (response) {
        keepEarly(titleFiles[name], response);
        return response;
      });
    });
  }
  var wasmResponse = fetchOnceChecked("sleuth.wasm", { credentials: "same-origin" });
  var wasmModule = wasmResponse.then(function (response) {
    if (!response.ok) throw new Error("sleuth.wasm: " + response.status);
    keepEarly("sleuth.wasm", response);
    // A server that does not say application/wasm rules out streaming; compile the bytes.
    if (WebAssembly.compileStreaming && /^application\/wasm/.test(response.headers.get("Content-Type") || "")) {
      return WebAssembly.compileStreaming(response);
    }
    return response.arrayBuffer().then(function (bytes) { return WebAssembly.compile(bytes); });
  }).then(function (module) { state.marks.compiled = performance.now(); return module; });
  // The program's script: fetched as a file (so that its bytes are kept for the build too)
  // and run from them.
  var programFailed = function () { fatal("The game's program did not load. Check the connection and reload the page."); };
  fetchOnceChecked("sleuth.js", { credentials: "same-origin" }).then(function (response) {
    if (!response.ok) throw new Error("sleuth.js: " + response.status);
    keepEarly("sleuth.js", response);
    return response.blob();
  }).then(function (text) {
    var program = document.createElement("script");
    program.src = URL.createObjectURL(text);
    program.onerror = programFailed;
    document.body.appendChild(program);
  }).catch(programFailed);

  // The surface: the largest 4:3 picture the window holds at the device's pixel ratio (a
  // script's is the desktop's default, 1024 x 768).
  function surfaceSize() {
    if (scriptAddress) return [1024, 768];
    var ratio = window.devicePixelRatio || 1;
    var width = Math.floor(canvas.clientWidth * ratio), height = Math.floor(canvas.clientHeight * ratio);
    width = Math.min(width, Math.floor((height * 4) / 3), 2048);
    width = Math.max(4, width - (width % 4));
    return [width, (width * 3) / 4];
  }

  var Module = window.Module = {
    canvas: canvas,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    sleuthNotice: tell,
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
    onAbort: function (what) { fatal("The game stopped: " + what); },
    instantiateWasm: function (imports, receiveInstance) {
      wasmModule.then(function (module) {
        return WebAssembly.instantiate(module, imports).then(function (instance) { receiveInstance(instance, module); });
      }).catch(function (error) {
        fatal("The game's program did not load (" + error.message + "). Check the connection and reload the page.");
      });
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
  state.dump = function () { return JSON.parse(Module.UTF8ToString(Module._sleuth_dump())); };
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

  // Milliseconds from the navigation's start to each step of the start (measure.mjs reads them).
  function mark(name) { return function (value) { state.marks[name] = performance.now(); return value; }; }
  var runtimeReady = new Promise(function (resolve) { Module.onRuntimeInitialized = resolve; }).then(mark("ready"));

  // The game's file `name` (its own name: "L1_bg.png"), fetched as the file the build serves
  // for it (assets.json's `files`: "assets/L1_bg.webp").
  function fetchBytes(name, onBytes) {
    var path = build.list.files[name] || "assets/" + name;
    var early = titleFetches[name] && titleFiles[name] === path ? titleFetches[name] : null;
    delete titleFetches[name];
    return (early || fetchFile(path)).then(function (response) {
      if (!response.ok) throw new Error(path + ": " + response.status);
      return response.arrayBuffer();
    }).then(function (buffer) { onBytes(name, new Uint8Array(buffer)); });
  }

  // Sounds: Opus where the browser plays it, else MP3, which every browser engine does. The
  // page's sound (WebAudio.cpp) asks for a sound by its own name.
  var probe = document.createElement("audio");
  var soundKind = probe.canPlayType && probe.canPlayType('audio/ogg; codecs="opus"') ? "opus" : "mp3";
  Module.sleuthSoundFile = function (name) {
    var choice = build.list && build.list.soundFiles && build.list.soundFiles[name];
    return fetchFile(choice ? choice[soundKind] : "assets/" + name);
  };
  state.soundKind = soundKind;

  // Once the game is in: every sound not yet played into the build's cache, then the worker.
  function registerWorker() {
    if (!worker) return;
    var sounds = Object.keys(build.list.soundFiles || {}).map(function (name) { return build.list.soundFiles[name][soundKind]; });
    var missing = building ? sounds.filter(function (path) { return !build.asked[path]; }) : [];
    fetchAll(missing, function () {}, function (path) {
      return fetchFile(path).then(function (response) { return response.arrayBuffer(); });
    }).then(function () { return build.queue; }).then(function () {
      return worker.register("service-worker.js?sound=" + soundKind);
    }).catch(function () {});
  }

  // Fetches `names`, at most six at once, handing each file over as it arrives.
  function fetchAll(names, onBytes, fetchOne) {
    var next = 0;
    function one() {
      if (next >= names.length) return Promise.resolve();
      var name = names[next++];
      return (fetchOne ? fetchOne(name) : fetchBytes(name, onBytes)).then(one);
    }
    var lanes = [];
    for (var i = 0; i < 6; ++i) lanes.push(one());
    return Promise.all(lanes);
  }

  // The drawing context is made on the game's canvas with the attributes the program asks
  // for (shell/web/main.cpp), once the title's files are on their way: making it takes the
  // page a while, and the program then finds it made.
  var contextAttributes = { alpha: false, depth: false, stencil: false, antialias: false, premultipliedAlpha: false,
    preserveDrawingBuffer: false };
  function makeContext() {
    return canvas.getContext("webgl", contextAttributes) || canvas.getContext("experimental-webgl", contextAttributes);
  }

  // The game's files as they arrive, by the game's own names: the program reads them from
  // here (engine/backends/web/PageFiles.cpp).
  Module.sleuthFiles = Object.create(null);
  function keep(name, bytes) { Module.sleuthFiles[name] = bytes; }

  fileList.then(function (list) {
    var sizes = {};
    Object.keys(list.files).forEach(function (name) { sizes[name] = list.sizes[list.files[name]] || 0; });
    var sum = function (names) { return names.reduce(function (total, n) { return total + (sizes[n] || 0); }, 0); };
    var first = scriptAddress ? list.title.concat(list.rest) : list.title;
    var rest = scriptAddress ? [] : list.rest;
    var firstTotal = sum(first), restTotal = sum(rest), firstDone = 0, restDone = 0;
    state.titleBytes = firstTotal;
    state.totalBytes = firstTotal + restTotal;

    var script = scriptAddress ? fetch(scriptAddress).then(function (response) {
      if (!response.ok) throw new Error("the script " + scriptAddress + " does not load: " + response.status);
      return response.text();
    }) : Promise.resolve(null);

    var firstFiles = fetchAll(first, function (name, bytes) {
      keep(name, bytes);
      firstDone += sizes[name] || 0;
      progress(firstDone, firstTotal);
    }).then(mark("files"));
    if (!makeContext()) {
      fatal("This browser cannot draw the game: WebGL is turned off or missing.");
      return;
    }

    return Promise.all([runtimeReady, firstFiles, script, workerChecked]).then(function (results) {
      loading.hidden = true;
      progress(0, 1);
      var size = surfaceSize();
      state.surface = size;
      var text = results[2], textAt = 0;
      if (text !== null) {
        var bytes = Module.lengthBytesUTF8(text) + 1;
        textAt = Module._malloc(bytes);
        Module.stringToUTF8(text, textAt, bytes);
      }
      mark("started")();
      build.started();
      recordingOptions();
      Module._sleuth_start(size[0], size[1], textAt);
      if (textAt) Module._free(textAt);
      if (scriptAddress) { state.complete = true; return; }

      // The rest, behind the title: the bar shows only when the player is waiting for it.
      canvas.addEventListener("pointerdown", function () { if (!state.complete) loading.hidden = false; }, { capture: true });
      return fetchAll(rest, function (name, bytes) {
        keep(name, bytes);
        restDone += sizes[name] || 0;
        progress(restDone, restTotal);
      }).then(function () {
        state.complete = true;
        loading.hidden = true;
        Module._sleuth_assets_complete();
        registerWorker();
      });
    });
  }).catch(function (error) {
    fatal("The game's files did not load (" + error.message + "). Check the connection and reload the page.");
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

  // Recordings (docs/web.md): ?record writes the session down as a script that replays it,
  // kept in window.sleuth.recording() and offered by a link to save it; &any-version plays a
  // recording made by another version of the game.
  var recordMode = params.has("record");
  function recordingOptions() {
    if (recordMode) Module._sleuth_record();
    if (params.has("any-version")) Module._sleuth_allow_any_version();
  }
  state.recording = function () { return state.surface ? Module.UTF8ToString(Module._sleuth_recording()) : ""; };
  if (recordMode) {
    var save = document.createElement("a");
    save.id = "save-recording";
    save.textContent = "Save the recording";
    save.href = "#";
    save.style.cssText = "position:fixed;top:8px;right:8px;z-index:10;padding:6px 10px;border-radius:4px;" +
      "background:rgba(0,0,0,0.6);color:#fff;font:14px sans-serif;text-decoration:none";
    save.addEventListener("click", function () {
      var stamp = new Date().toISOString().replace(/[:.]/g, "-").slice(0, 19);
      if (save.href.indexOf("blob:") === 0) URL.revokeObjectURL(save.href);
      save.href = URL.createObjectURL(new Blob([state.recording()], { type: "text/plain" }));
      save.download = "sleuth-recording-" + stamp + ".txt";
    });
    document.body.appendChild(save);
  }

  // A page the worker answers checks with it for a new build (the browser does so too).
  if (worker && worker.controller) worker.register("service-worker.js?sound=" + soundKind).catch(function () {});
})();
