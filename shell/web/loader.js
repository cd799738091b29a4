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

  var loadingWords = document.getElementById("loading-words");
  function fatal(text) {
    message.textContent = text;
    message.hidden = false;
    loading.hidden = true;
    if (loadingWords) loadingWords.hidden = true;
    if (scriptAddress) scriptEnded(1, text);
  }

  // A start that fails says what failed. An exception from the program before the title answers
  // a tap (its first frame drawn and the case selection's files in; a fault of the browser's
  // engine, seen once in hundreds of starts, that the same bytes do not repeat) reloads the
  // page once by itself; a second one in a row is reported.
  var startReloadKey = "sleuth.start-reload";
  var titleUp = false;
  var failedAlready = false;
  function programFailed(error) {
    if (failedAlready) return;  // what follows the first exception says nothing new
    failedAlready = true;
    var what = error && error.message ? error.message : String(error);
    if (titleUp || scriptAddress) return fatal("The game stopped with an error: " + what + ". Reload the page to start again.");
    try {
      if (!sessionStorage.getItem(startReloadKey)) {
        sessionStorage.setItem(startReloadKey, "1");
        console.error("sleuth: the start failed (" + what + "); starting again");
        window.location.reload();
        return;
      }
      sessionStorage.removeItem(startReloadKey);
    } catch (storageError) { /* no session storage: said at once */ }
    fatal("The game stopped with an error while it started (" + what + "), again after starting afresh. " +
      "Reloading the page may help; if it does not, this browser cannot run the game.");
  }
  function startIsUp() {
    titleUp = true;
    try { sessionStorage.removeItem(startReloadKey); } catch (error) { /* nothing kept */ }
  }
  window.addEventListener("error", function (event) {
    if (!titleUp && !state.ended) programFailed(event.error || event.message);
  });
  // A file that did not come: the network's fault (or the server's), said with the file.
  function fileFailed(error) {
    fatal("The game's files did not load (" + error.message + "). Check the connection and reload the page.");
  }
  // A page shown again from the back/forward cache whose start was not complete (its fetches
  // died with it) starts afresh.
  window.addEventListener("pageshow", function (event) {
    if (event.persisted && !state.complete) window.location.reload();
  });
  // The page's notice (storage refused, progress kept aside) lies over the bottom of the
  // game, where buttons are: it folds away after a few seconds, and each message goes when
  // what it said is over (a later save that works).
  var noticeFoldMilliseconds = 6000, noticeFold = null;
  function tell(text) {
    if (notice.textContent.indexOf(text) >= 0) return;
    notice.textContent = notice.textContent ? notice.textContent + " " + text : text;
    notice.hidden = false;
    clearTimeout(noticeFold);
    noticeFold = setTimeout(function () { notice.hidden = true; }, noticeFoldMilliseconds);
  }
  function untell(text) {
    var at = notice.textContent.indexOf(text);
    if (at < 0) return;
    notice.textContent = (notice.textContent.slice(0, at) + notice.textContent.slice(at + text.length)).replace(/^ +| +$/g, "").replace(/  +/g, " ");
    if (!notice.textContent) { notice.hidden = true; clearTimeout(noticeFold); }
  }
  function progress(done, total, words) {
    var share = total > 0 ? Math.min(100, (100 * done) / total) : 0;
    loadingBar.style.width = share + "%";
    if (loadingWords && words) loadingWords.textContent = words + ": " + Math.floor(share) + " %";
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

  // A session script or recording (?script=ADDRESS), asked for at once: only from the page's
  // own server (a link from another site must not play the player's store with a script of
  // its own), whole within scriptTimeLimit, as the bytes the file holds (the program refuses a
  // NUL or a byte that is not UTF-8 as the desktop does). A script that cannot be had ends the
  // page's run with status 2 and says why; nothing more starts then.
  var scriptTimeLimit = 30000;
  function scriptRefused(text) {
    scriptEnded(2, text);
    fatal(text);
    return new Promise(function () {});
  }
  function fetchScript(address) {
    var quoted = JSON.stringify(address);
    var url;
    try { url = new URL(address, window.location.href); } catch (error) { return scriptRefused("the script " + quoted + " is not an address"); }
    if (url.origin !== window.location.origin) {
      return scriptRefused("the script " + quoted + " is not on this page's server: only the game's own scripts and recordings run");
    }
    var abort = window.AbortController ? new AbortController() : null;
    var timer;
    var late = new Promise(function (resolve, reject) {
      timer = setTimeout(function () {
        if (abort) abort.abort();
        reject(new Error("did not arrive in " + scriptTimeLimit / 1000 + " s"));
      }, scriptTimeLimit);
    });
    // "same-origin": a redirect to another server fails the fetch too.
    var arrived = fetch(url.href, { mode: "same-origin", credentials: "same-origin", signal: abort ? abort.signal : undefined })
      .then(function (response) {
        if (!response.ok) throw new Error("does not load: " + response.status + (response.statusText ? " " + response.statusText : ""));
        return response.arrayBuffer();
      });
    return Promise.race([arrived, late]).then(function (bytes) {
      clearTimeout(timer);
      return new Uint8Array(bytes);
    }, function (error) {
      clearTimeout(timer);
      var why = /^(did not arrive|does not load)/.test(error.message) ? error.message : "does not load: " + error.message;
      return scriptRefused("the script " + quoted + " " + why);
    });
  }
  var scriptFetched = scriptAddress ? fetchScript(scriptAddress) : Promise.resolve(null);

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
          // The type, and the page's policy as the server sent it (service-worker.js keeps the same).
          var headers = { "Content-Type": response.headers.get("Content-Type") || "" };
          var policy = response.headers.get("Content-Security-Policy");
          if (policy !== null) headers["Content-Security-Policy"] = policy;
          return build.cache.put(address(path), new Response(bytes, { headers: headers }));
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
  var programNotLoaded = function (error) {
    fatal("The game's program did not load (" + (error && error.message ? error.message : "sleuth.js") +
      "). Check the connection and reload the page.");
  };
  fetchOnceChecked("sleuth.js", { credentials: "same-origin" }).then(function (response) {
    if (!response.ok) throw new Error("sleuth.js: " + response.status);
    keepEarly("sleuth.js", response);
    return response.blob();
  }).then(function (text) {
    var program = document.createElement("script");
    program.src = URL.createObjectURL(text);
    program.onerror = function () { programNotLoaded(new Error("sleuth.js does not run")); };
    document.body.appendChild(program);
  }).catch(programNotLoaded);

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
      wasmModule.catch(function (error) {
        programNotLoaded(error);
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
    }).then(function (buffer) { return onBytes(name, new Uint8Array(buffer)); });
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

  // The game's files as they arrive, by the game's own names: the program reads them from
  // here (engine/backends/web/PageFiles.cpp). A picture of the screens near (the title's,
  // the selection's, every case's and the nearest case's) counts as in once the browser has
  // decoded it (below); the others are decoded when a tap leads to them.
  Module.sleuthFiles = Object.create(null);
  function keep(name, bytes, decodeNow) {
    Module.sleuthFiles[name] = bytes;
    return decodeNow ? decodePicture(name, bytes) : Promise.resolve();
  }

  // Pictures are decoded by the browser, off the main thread where it can (createImageBitmap
  // from the bytes; an image element's decode where there is no createImageBitmap), straight
  // alpha and no colour conversion, into Module.sleuthPictures; the program uploads its
  // texture from there (engine/backends/web/WebPicture.cpp) and the bitmap is let go: a
  // picture whose texture the game lets go is decoded again, ahead of its next use. First
  // the header is held to the program's limits: a picture over them is never decoded (the
  // game draws a placeholder and says why).
  Module.sleuthPictures = Object.create(null);
  var largestTexture = 4096;
  function pictureKind(bytes) {
    if (bytes.length >= 8 && bytes[0] === 0x89 && bytes[1] === 0x50 && bytes[2] === 0x4e && bytes[3] === 0x47) return "image/png";
    if (bytes.length >= 12 && String.fromCharCode.apply(null, bytes.subarray(0, 4)) === "RIFF" &&
        String.fromCharCode.apply(null, bytes.subarray(8, 12)) === "WEBP") return "image/webp";
    return null;
  }
  function headerFits(bytes) {
    var count = Math.min(bytes.length, 30), at = Module._malloc(count);
    Module.HEAPU8.set(bytes.subarray(0, count), at);
    var fits = Module._sleuth_picture_header_fits(at, count, largestTexture);
    Module._free(at);
    return fits === 1;
  }
  var decoding = Object.create(null);
  var onTexture = Object.create(null);  // pictures the program has made a texture of
  var overLimits = Object.create(null);  // pictures never decoded
  // Whether `name` is ready to be drawn: not a picture, decoded, or a texture already.
  function drawable(name) {
    var bytes = Module.sleuthFiles[name];
    return !!bytes && (!pictureKind(bytes) || !!Module.sleuthPictures[name] || !!onTexture[name] || !!overLimits[name]);
  }
  function decodePicture(name, bytes) {
    var kind = pictureKind(bytes);
    if (!kind || drawable(name)) return Promise.resolve();
    if (!decoding[name]) {
      decoding[name] = runtimeReady.then(function () {
        if (!headerFits(bytes)) { overLimits[name] = true; return; }
        var blob = new Blob([bytes], { type: kind });
        var decoded = window.createImageBitmap
          ? createImageBitmap(blob, { premultiplyAlpha: "none", colorSpaceConversion: "none" })
          : new Promise(function (resolve, reject) {
            var image = new Image();
            image.onload = function () { resolve(image); };
            image.onerror = function () { reject(new Error("the browser cannot decode it")); };
            image.src = URL.createObjectURL(blob);
          });
        return decoded.then(function (bitmap) {
          Module.sleuthPictures[name] = { bitmap: bitmap };
        }, function (error) {
          Module.sleuthPictures[name] = { error: error && error.message ? error.message : "the browser cannot decode it" };
        });
      }).then(function () { delete decoding[name]; });
    }
    return decoding[name];
  }
  // Once its texture is made a bitmap is let go (a script's frames run far faster than
  // decoding: it keeps every one). A picture of the title, the selection or every case whose
  // texture the game lets go is decoded again at once, ahead of its next use (the back key
  // leads there without a wait); any other when a tap leads to it.
  Module.sleuthPictureUploaded = function (name) {
    onTexture[name] = true;
    if (scriptAddress) return;
    var picture = Module.sleuthPictures[name];
    delete Module.sleuthPictures[name];
    if (picture && picture.bitmap && picture.bitmap.close) picture.bitmap.close();
  };
  var keptDecoded = { title: true, selection: true, cases: true };
  Module.sleuthPictureReleased = function (name) {
    delete onTexture[name];
    if (Module.sleuthFiles[name] && keptDecoded[groupOfFile[name] || "title"]) decodePicture(name, Module.sleuthFiles[name]);
  };

  // Files by need: the title's first; once the game runs, the case selection's, what every
  // case shows, then each case's own (those the player can open first, nearest first), then
  // whatever is left, so that the offline copy is whole. A tap that would lead to a screen
  // whose files are not in yet waits for them (shell/web/main.cpp holds it) while the bar
  // says what it waits for and how far it is.
  var groups = {};  // name -> { files, words, left, bytes, done }
  var groupOfFile = {};
  var waitingFor = null;  // the groups a held tap waits for
  function groupIn(name) { return !groups[name] || (groups[name].left === 0 && groups[name].files.every(drawable)); }
  // Decodes what of `name`'s files has arrived and is not drawable yet; then a held tap may go.
  function decodeGroup(name) {
    groups[name].files.forEach(function (file) {
      if (Module.sleuthFiles[file] && !drawable(file)) decodePicture(file, Module.sleuthFiles[file]).then(release);
    });
  }
  function showWait() {
    var total = 0, done = 0;
    waitingFor.forEach(function (name) { total += groups[name].bytes; done += groups[name].done; });
    progress(done, total, "Loading " + waitingFor.map(function (name) { return groups[name].words; }).join(" and "));
  }
  function release() {
    if (!waitingFor || !waitingFor.every(groupIn)) return;
    waitingFor = null;
    loading.hidden = true;
    if (loadingWords) loadingWords.hidden = true;
    Module._sleuth_assets_complete();
    // The title answers a tap from now on: the start is through.
    if (!titleUp && message.hidden) startIsUp();
  }
  function waitFor(names) {
    names = names.filter(function (name) { return !groupIn(name); });
    if (!names.length) return;
    if (!waitingFor) Module._sleuth_files_pending();
    waitingFor = (waitingFor || []).concat(names.filter(function (name) { return (waitingFor || []).indexOf(name) < 0; }));
    names.forEach(decodeGroup);
    loading.hidden = false;
    if (loadingWords) loadingWords.hidden = false;
    showWait();
  }
  // What a tap on the running screen can lead to: the title to the case selection, the
  // selection to the case it shows, a case to its own screens.
  function neededFrom(tree) {
    var scene = tree.nodes && tree.nodes.length ? tree.nodes[0].name : "";
    if (scene === "HelloWorld") return ["selection"];
    if (scene === "LevelScene") return ["cases", "case " + ((tree.state && tree.state.currentCase) || 1)];
    var number = /^LevelScene([0-9]+)$/.exec(scene);
    return number ? ["cases", "case " + number[1]] : [];
  }

  fileList.then(function (list) {
    var sizes = {};
    Object.keys(list.files).forEach(function (name) { sizes[name] = list.sizes[list.files[name]] || 0; });
    var sum = function (names) { return names.reduce(function (total, n) { return total + (sizes[n] || 0); }, 0); };
    var first = scriptAddress ? list.title.concat(list.rest) : list.title;
    var firstTotal = sum(first), firstDone = 0;
    state.titleBytes = firstTotal;
    state.totalBytes = firstTotal + (scriptAddress ? 0 : sum(list.rest));

    var firstFiles = fetchAll(first, function (name, bytes) {
      return keep(name, bytes, true).then(function () {
        firstDone += sizes[name] || 0;
        progress(firstDone, firstTotal);
      });
    }).then(mark("files"));
    var context = makeContext();
    if (!context) {
      fatal("This browser cannot draw the game: WebGL is turned off or missing.");
      return;
    }
    largestTexture = context.getParameter(context.MAX_TEXTURE_SIZE) || largestTexture;
    if (!scriptAddress) makeSoundContext();

    return Promise.all([runtimeReady, firstFiles.catch(function (error) { throw { file: error }; }), scriptFetched, workerChecked]).then(function (results) {
      loading.hidden = true;
      progress(0, 1);
      var size = surfaceSize();
      state.surface = size;
      var script = results[2], scriptAt = 0;
      if (script !== null) {
        scriptAt = Module._malloc(script.length + 1);
        if (!scriptAt) return scriptRefused("the script " + JSON.stringify(scriptAddress) + " is too large to read");
        Module.HEAPU8.set(script, scriptAt);
        Module.HEAPU8[scriptAt + script.length] = 0;
      }
      mark("started")();
      build.started();
      recordingOptions();
      try {
        Module._sleuth_start(size[0], size[1], scriptAt, script ? script.length : 0);
      } catch (error) {
        return programFailed(error);
      }
      if (scriptAt) Module._free(scriptAt);
      if (scriptAddress) { state.complete = true; return; }
      return fetchByNeed(list, sizes);
    });
  }, function (error) { throw { file: error }; }).catch(function (error) {
    if (error && error.file) fileFailed(error.file);
    else programFailed(error);
  });

  // The rest, behind the title, by screen (see above).
  function fetchByNeed(list, sizes) {
    var screens = list.screens || { selection: [], cases: list.rest, case: {} };
    var open = Module._sleuth_open_cases();
    var numbers = Object.keys(screens.case).map(Number).sort(function (a, b) { return a - b; });
    var openFirst = numbers.filter(function (k) { return open & (1 << (k - 1)); })
      .concat(numbers.filter(function (k) { return !(open & (1 << (k - 1))); }));
    var order = [["selection", screens.selection, "the case selection"], ["cases", screens.cases, "the case's screens"]]
      .concat(openFirst.map(function (k) { return ["case " + k, screens.case[k], "case " + k]; }));
    var listed = {};
    order.forEach(function (group) { group[1].forEach(function (name) { listed[name] = true; }); });
    order.push(["rest", list.rest.filter(function (name) { return !listed[name]; }), "the rest of the game"]);
    var names = [];
    // Decoded as they arrive: the title's, the selection's, every case's and the nearest
    // case's pictures.
    var decodedOnArrival = { selection: true, cases: true };
    if (openFirst.length) decodedOnArrival["case " + openFirst[0]] = true;
    order.forEach(function (group) {
      groups[group[0]] = { words: group[2], files: group[1], left: group[1].length, bytes: 0, done: 0 };
      group[1].forEach(function (name) {
        groupOfFile[name] = group[0];
        groups[group[0]].bytes += sizes[name] || 0;
        names.push(name);
      });
    });
    // Until the selection's files are in, the title's tap waits (the program holds every
    // touch until the first sleuth_assets_complete).
    waitingFor = ["selection"];
    canvas.addEventListener("pointerdown", function () {
      if (waitingFor) {
        loading.hidden = false;
        if (loadingWords) loadingWords.hidden = false;
        return showWait();
      }
      waitFor(neededFrom(state.dump()));
    }, { capture: true });
    release();
    return fetchAll(names, function (name, bytes) {
      var decodeNow = decodedOnArrival[groupOfFile[name]] || (waitingFor && waitingFor.indexOf(groupOfFile[name]) >= 0);
      return keep(name, bytes, decodeNow).then(function () {
        var group = groups[groupOfFile[name]];
        --group.left;
        group.done += sizes[name] || 0;
        if (waitingFor) showWait();
        release();
      });
    }).then(function () {
      state.complete = true;
      release();
      registerWorker();
    }, fileFailed);
  }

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
