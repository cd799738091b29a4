// Fetching and caching the game's files (loader.js and files.js call these): what the title
// needs asked for at once (the file list, the program and its compiled code, the title's
// files, stamped in by pack.mjs), every file kept in the build's cache on a first visit, each
// checked against the build's digests, at most six fetches at once, the kind of sound this
// browser plays, and the worker registered once every file is in.
"use strict";

(function () {
  var page = window.sleuthPage;
  if (!page) return;
  var scriptAddress = page.scriptAddress, state = page.state, fatal = page.fatal, worker = page.worker;

  // The build's cache (see service-worker.js). A page the worker answers has its build in
  // the worker's cache already; any other page puts every file it fetches there, each checked
  // against the digest in the build's list (a file of another build stays out), and registers
  // the worker once they are all in.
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

  // The title's files: their names and served files, stamped by pack.mjs.
  var titleFiles = /*@SLEUTH_TITLE@*/null;
  var titleFetches = {};

  page.fetchEarly = function () {
    // Everything the title needs is asked for at once: the file list, the program and its
    // compiled code (compiled while it streams in), before anything else runs. The program's
    // two files are copied for the build's cache as they arrive, and kept once the list says
    // which build they belong to.
    // On a returning visit they wait for the check above (a few milliseconds): while a new build
    // takes over, no request of the old one may still be on its way through the old worker,
    // which would hold the new one back.
    function fetchOnceChecked(path, options) {
      return page.workerChecked.then(function () { return fetch(path, options); });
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
    // The title's files are asked for at once too, rather than a round trip later behind the list.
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
    page.fileList = fileList;
    page.wasmModule = wasmModule;
    page.programNotLoaded = programNotLoaded;
  };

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
  // The sounds on Module, once it is made: the page's sound asks for its files here.
  page.serveSounds = function () {
    Module.sleuthSoundFile = function (name) {
      var choice = build.list && build.list.soundFiles && build.list.soundFiles[name];
      return fetchFile(choice ? choice[soundKind] : "assets/" + name);
    };
    state.soundKind = soundKind;
  };
  page.build = build;
  page.soundKind = soundKind;
  page.fetchAll = fetchAll;
  page.registerWorker = registerWorker;
})();
