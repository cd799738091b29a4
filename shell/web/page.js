// The page around the game, loaded first of the page's scripts (index.html): what it shows
// (the loading bar and its words, the notice, the message), window.sleuth (what tests and
// curious players read), the marks of the start, and a start that fails: it says what
// failed, and an exception from the program before the title answers a tap reloads the page
// once. The other scripts (recording.js, takeover.js, fetch.js, files.js, loader.js) reach
// these parts through window.sleuthPage, which stays unset in a browser that cannot run the
// game (no WebAssembly): the page says so, and nothing else starts.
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

  // Milliseconds from the navigation's start to each step of the start (measure.mjs reads them).
  function mark(name) { return function (value) { state.marks[name] = performance.now(); return value; }; }

  if (typeof WebAssembly !== "object") {
    fatal("This browser cannot run the game: it has no WebAssembly.");
    return;
  }

  window.sleuthPage = {
    params: params, scriptAddress: scriptAddress, canvas: canvas, loading: loading, loadingWords: loadingWords,
    state: state, fatal: fatal, programFailed: programFailed, fileFailed: fileFailed, tell: tell, untell: untell,
    progress: progress, scriptEnded: scriptEnded, mark: mark,
    // The title answers a tap from now on: the start is through (unless a failure was said).
    startThrough: function () { if (!titleUp && message.hidden) startIsUp(); }
  };
})();
