// Session scripts and recordings (docs/web.md), for the page's start (loader.js calls
// these): a script asked for with ?script=ADDRESS, fetched from the page's own server only;
// ?record and &any-version passed to the program; the recording offered by a link to save it.
"use strict";

(function () {
  var page = window.sleuthPage;
  if (!page) return;
  var params = page.params, scriptAddress = page.scriptAddress, state = page.state, fatal = page.fatal,
    scriptEnded = page.scriptEnded;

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
  page.scriptRefused = scriptRefused;
  // The script's bytes (a Uint8Array; null without a script), asked for first of all.
  page.askForScript = function () {
    page.scriptFetched = scriptAddress ? fetchScript(scriptAddress) : Promise.resolve(null);
  };

  // Recordings (docs/web.md): ?record writes the session down as a script that replays it,
  // kept in window.sleuth.recording() and offered by a link to save it; &any-version plays a
  // recording made by another version of the game.
  var recordMode = params.has("record");
  function recordingOptions() {
    if (recordMode) Module._sleuth_record();
    if (params.has("any-version")) Module._sleuth_allow_any_version();
  }
  page.recordingOptions = recordingOptions;
  page.offerRecording = function () {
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
  };
})();
