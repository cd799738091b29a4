// The game's files in the page (loader.js calls these): kept by the game's own names for the
// program to read, pictures decoded by the browser ahead of their use, and files by need:
// the screens' files in the order the player can reach them, a tap held while its screen's
// files are still on their way, and the bar saying what it waits for.
"use strict";

(function () {
  var page = window.sleuthPage;
  if (!page) return;
  var scriptAddress = page.scriptAddress, state = page.state, canvas = page.canvas, loading = page.loading,
    loadingWords = page.loadingWords, progress = page.progress, fetchAll = page.fetchAll;

  // The game's files as they arrive, by the game's own names: the program reads them from
  // here (engine/backends/web/PageFiles.cpp). A picture of the screens near (the title's,
  // the selection's, every case's and the nearest case's) counts as in once the browser has
  // decoded it (below); the others are decoded when a tap leads to them.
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
  page.largestTexture = 4096;  // the context's largest texture side, once the start knows it
  function pictureKind(bytes) {
    if (bytes.length >= 8 && bytes[0] === 0x89 && bytes[1] === 0x50 && bytes[2] === 0x4e && bytes[3] === 0x47) return "image/png";
    if (bytes.length >= 12 && String.fromCharCode.apply(null, bytes.subarray(0, 4)) === "RIFF" &&
        String.fromCharCode.apply(null, bytes.subarray(8, 12)) === "WEBP") return "image/webp";
    return null;
  }
  function headerFits(bytes) {
    var count = Math.min(bytes.length, 30), at = Module._malloc(count);
    Module.HEAPU8.set(bytes.subarray(0, count), at);
    var fits = Module._sleuth_picture_header_fits(at, count, page.largestTexture);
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
      decoding[name] = page.runtimeReady.then(function () {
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
  function pictureUploaded(name) {
    onTexture[name] = true;
    if (scriptAddress) return;
    var picture = Module.sleuthPictures[name];
    delete Module.sleuthPictures[name];
    if (picture && picture.bitmap && picture.bitmap.close) picture.bitmap.close();
  }
  var keptDecoded = { title: true, selection: true, cases: true };
  function pictureReleased(name) {
    delete onTexture[name];
    if (Module.sleuthFiles[name] && keptDecoded[groupOfFile[name] || "title"]) decodePicture(name, Module.sleuthFiles[name]);
  }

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
    page.startThrough();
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
      page.registerWorker();
    }, page.fileFailed);
  }
  page.keep = keep;
  page.fetchByNeed = fetchByNeed;
  // Module's side of the files: what the program reads and the pictures' hooks.
  page.keepFiles = function () {
    Module.sleuthFiles = Object.create(null);
    Module.sleuthPictures = Object.create(null);
    Module.sleuthPictureUploaded = pictureUploaded;
    Module.sleuthPictureReleased = pictureReleased;
  };
})();
