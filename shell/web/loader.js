// Loads the game into the page: checks that the browser can run it, fetches the title's files,
// starts the program, then fetches the rest behind the title. With ?script=FILE it fetches
// every file first and runs the session script (see docs/web.md for what the page shows then).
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
    startedAt: performance.now(), firstFrameAt: null, marks: {}, surface: null, titleBytes: 0, totalBytes: 0, complete: false
  };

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

  // Everything the title needs is asked for at once: the file list, the program and its
  // compiled code (compiled while it streams in), before anything else runs.
  var fileList = fetch("assets.json").then(function (response) {
    if (!response.ok) throw new Error("assets.json: " + response.status);
    return response.json();
  });
  var wasmResponse = fetch("sleuth.wasm", { credentials: "same-origin" });
  var wasmModule = wasmResponse.then(function (response) {
    if (!response.ok) throw new Error("sleuth.wasm: " + response.status);
    // A server that does not say application/wasm rules out streaming; compile the bytes.
    if (WebAssembly.compileStreaming && /^application\/wasm/.test(response.headers.get("Content-Type") || "")) {
      return WebAssembly.compileStreaming(response);
    }
    return response.arrayBuffer().then(function (bytes) { return WebAssembly.compile(bytes); });
  });
  var program = document.createElement("script");
  program.src = "sleuth.js";
  program.onerror = function () { fatal("The game's program did not load. Check the connection and reload the page."); };
  document.body.appendChild(program);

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
  state.frameCosts = function () { return JSON.parse(Module.UTF8ToString(Module._sleuth_frame_costs())); };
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

  function fetchBytes(name, onBytes) {
    return fetch("assets/" + encodeURIComponent(name)).then(function (response) {
      if (!response.ok) throw new Error("assets/" + name + ": " + response.status);
      return response.arrayBuffer();
    }).then(function (buffer) { onBytes(name, new Uint8Array(buffer)); });
  }

  // Fetches `names`, at most six at once, handing each file over as it arrives.
  function fetchAll(names, onBytes) {
    var next = 0;
    function worker() {
      if (next >= names.length) return Promise.resolve();
      var name = names[next++];
      return fetchBytes(name, onBytes).then(worker);
    }
    var workers = [];
    for (var i = 0; i < 6; ++i) workers.push(worker());
    return Promise.all(workers);
  }

  // The drawing context is made on the game's canvas with the attributes the program asks
  // for (shell/web/main.cpp), once the title's files are on their way: making it takes the
  // page a while, and the program then finds it made.
  var contextAttributes = { alpha: false, depth: false, stencil: false, antialias: false, premultipliedAlpha: false,
    preserveDrawingBuffer: false };
  function makeContext() {
    return canvas.getContext("webgl", contextAttributes) || canvas.getContext("experimental-webgl", contextAttributes);
  }

  var runtimeIsReady = false;
  var arrived = {};  // files fetched before the program's file system exists
  function keep(name, bytes) {
    if (runtimeIsReady) Module.FS.writeFile("/assets/" + name, bytes);
    else arrived[name] = bytes;
  }

  fileList.then(function (list) {
    var sizes = list.sizes || {};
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

    return Promise.all([runtimeReady, firstFiles, script]).then(function (results) {
      runtimeIsReady = true;
      Module.FS.mkdirTree("/assets");
      Object.keys(arrived).forEach(function (name) { Module.FS.writeFile("/assets/" + name, arrived[name]); });
      arrived = {};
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
      });
    });
  }).catch(function (error) {
    fatal("The game's files did not load (" + error.message + "). Check the connection and reload the page.");
  });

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

  if ("serviceWorker" in navigator && !scriptAddress && window.location.protocol !== "file:") {
    navigator.serviceWorker.register("service-worker.js").catch(function () {});
  }
})();
