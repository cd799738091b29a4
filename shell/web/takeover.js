// The service worker's side of the start (loader.js calls these): a new build that the
// worker installed while this one ran takes over at the start, where nothing can be lost, and
// a page the worker answers asks it to check for a newer build. page.worker is the browser's
// worker container (null where the page keeps no offline copy: a script's run, file:, no
// service workers); fetch.js registers the worker on a first visit.
"use strict";

(function () {
  var page = window.sleuthPage;
  if (!page) return;
  var scriptAddress = page.scriptAddress;
  var worker = "serviceWorker" in navigator && !scriptAddress && window.location.protocol !== "file:" ? navigator.serviceWorker : null;
  page.worker = worker;

  page.checkForNewBuild = function () {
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
    page.workerChecked = workerChecked;
  };

  page.askForNewBuild = function (soundKind) {
    // A page the worker answers checks with it for a new build (the browser does so too).
    if (worker && worker.controller) worker.register("service-worker.js?sound=" + soundKind).catch(function () {});
  };
})();
