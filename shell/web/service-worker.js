// Keeps the game playable offline after the first visit, one build at a time.
//
// A build's files live in a cache named by the build (a digest of every file's name and
// content, stamped here by shell/web/seal.mjs), so a changed byte anywhere is a new cache. On
// a first visit the page puts every file it fetches into that cache itself (fetch.js) and
// registers this worker only then: installing takes what is missing, which is nothing, and
// no file crosses the network twice. A new build installs beside the running one: its files
// are fetched and each checked against the digest the build's list gives, so a server that
// changed again meanwhile makes the install fail rather than mix two builds; a failed or
// interrupted install leaves the running build as it was. The new build waits while any page
// of the old one is open, and takes over at the next start after that (the page asks for it
// then, when nothing can be lost). Every address of the page, with any query or fragment, is
// answered from the build's cache; what the cache does not hold (a session script) goes to
// the network, and a cache emptied under the worker fills again at the next start.
// The page registers it as service-worker.js?sound=KIND: the kind of sound file (opus or mp3)
// this browser plays, the only one the cache needs.
"use strict";

var BUILD = "@SLEUTH_BUILD@";
var CACHE = "sleuth-" + BUILD;
var SOUND = new URL(self.location.href).searchParams.get("sound");

function address(path) {
  return new URL(path.split("/").map(encodeURIComponent).join("/"), self.registration.scope).href;
}

function hex(buffer) {
  return Array.prototype.map.call(new Uint8Array(buffer), function (byte) { return (byte < 16 ? "0" : "") + byte.toString(16); }).join("");
}

// The headers a kept copy keeps: its type, and the page's policy as the server sent it, so
// that a page the cache answers runs under the same policy as one from the network.
function keptHeaders(response) {
  var headers = {};
  ["Content-Type", "Content-Security-Policy"].forEach(function (name) {
    var value = response.headers.get(name);
    if (value !== null) headers[name] = value;
  });
  return headers;
}

// The build's list and digests (assets.json, build.json): the ones the page put in the cache,
// or the server's, kept only once they are checked. Another build's means the server has
// moved on since this worker was fetched (or changed back meanwhile): the install fails,
// keeping nothing of it, and the browser tries again. A copy of another build already in the
// cache (an older worker kept it before checking) is fetched again.
function buildFile(cache, name) {
  var at = address(name);
  function checked(response) {
    return response.clone().json().then(function (file) {
      if ("build-" + file.build !== BUILD) throw new Error(name + " is of another build");
      return file;
    });
  }
  return cache.match(at).then(function (hit) {
    return hit ? checked(hit).catch(function () { return null; }) : null;
  }).then(function (file) {
    return file || fetch(at, { cache: "no-store" }).then(function (response) {
      if (!response.ok) throw new Error(name + ": " + response.status);
      return checked(response).then(function (file) {
        return cache.put(at, response).then(function () { return file; });
      });
    });
  });
}
function buildList(cache) {
  return Promise.all([buildFile(cache, "assets.json"), buildFile(cache, "build.json")]).then(function (files) {
    files[0].hashes = files[1].hashes;
    return files[0];
  });
}

// `path` into the cache unless it holds it, its bytes checked against the list's digest.
function keep(cache, list, path) {
  var at = address(path);
  return cache.match(at).then(function (hit) {
    if (hit) return;
    return fetch(at, { cache: "no-cache" }).then(function (response) {
      if (!response.ok) throw new Error(path + ": " + response.status);
      var headers = keptHeaders(response);
      return response.arrayBuffer().then(function (bytes) {
        return crypto.subtle.digest("SHA-256", bytes).then(function (digest) {
          if (hex(digest) !== list.hashes[path]) throw new Error(path + " is of another build");
          return cache.put(at, new Response(bytes, { headers: headers }));
        });
      });
    });
  });
}

// Every file of the build into its cache, each checked; what the cache holds already is kept.
function fill() {
  return caches.open(CACHE).then(function (cache) {
    return buildList(cache).then(function (list) {
      var paths = list.page.filter(function (path) { return path !== "./"; });
      paths.push("build.json");
      Object.keys(list.files).forEach(function (name) { paths.push(list.files[name]); });
      Object.keys(list.soundFiles).forEach(function (name) {
        var choice = list.soundFiles[name];
        Object.keys(choice).forEach(function (kind) { if (!SOUND || kind === SOUND) paths.push(choice[kind]); });
      });
      // Four at a time: the list is long and each file is small.
      var next = 0;
      function worker() {
        if (next >= paths.length) return Promise.resolve();
        return keep(cache, list, paths[next++]).then(worker);
      }
      return Promise.all([worker(), worker(), worker(), worker()]);
    });
  });
}

self.addEventListener("install", function (event) {
  event.waitUntil(fill());
});

// The running build's cache emptied under it (the browser or the player cleared it, the
// worker kept): the first request it cannot answer fills it again, behind the page, which the
// network answers meanwhile; a fill cut short goes on at the next such request. Once at a
// time; with the cache whole it only looks.
var refilling = null;
function refill() {
  if (!refilling) {
    refilling = fill().catch(function () {}).then(function () { refilling = null; });
  }
  return refilling;
}

// The page asks at its start: a new build waiting takes over at once when that page is the
// only one open (it reloads itself then); otherwise it waits for the others to close. Every
// page of the game counts, also those this worker does not control (a waiting worker controls
// none: the old build's pages are the active worker's).
self.addEventListener("message", function (event) {
  if (event.data !== "start-waiting-build") return;
  var answer = event.ports[0];
  event.waitUntil(self.clients.matchAll({ type: "window", includeUncontrolled: true }).then(function (pages) {
    var scope = self.registration.scope;
    var alone = pages.filter(function (page) { return page.url.indexOf(scope) === 0; }).length <= 1;
    if (answer) answer.postMessage(alone ? "taking-over" : "waiting");
    if (alone) return self.skipWaiting();
  }));
});

self.addEventListener("activate", function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) { return name.indexOf("sleuth-") === 0 && name !== CACHE; })
      .map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener("fetch", function (event) {
  var request = event.request;
  if (request.method !== "GET") return;
  var url = new URL(request.url);
  var scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || url.pathname.indexOf(scope.pathname) !== 0) return;
  var path = url.pathname.slice(scope.pathname.length);
  var key;
  if (request.mode === "navigate") {
    // The page at any query (a session script's, a shared link's): the build's index.html.
    if (path !== "" && path !== "index.html") return;
    key = address("index.html");
  } else {
    key = url.origin + url.pathname;
  }
  event.respondWith(caches.open(CACHE).then(function (cache) { return cache.match(key); }).then(function (hit) {
    if (!hit) event.waitUntil(refill());
    return hit || fetch(request);
  }));
});
