// Keeps the game playable offline after the first visit: every file of the build is cached
// under the build's version, answered from the cache first, and a new version replaces the
// old cache once it is complete.
"use strict";

var VERSION = "@SLEUTH_BUILD_VERSION@";
var CACHE = "sleuth-" + VERSION;

self.addEventListener("install", function (event) {
  event.waitUntil(
    fetch("assets.json", { cache: "no-store" }).then(function (response) { return response.json(); }).then(function (list) {
      var files = list.page.slice();
      list.title.concat(list.rest, list.sounds || []).forEach(function (name) {
        files.push("assets/" + encodeURIComponent(name));
      });
      return caches.open(CACHE).then(function (cache) { return cache.addAll(files); });
    }).then(function () { return self.skipWaiting(); })
  );
});

self.addEventListener("activate", function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) { return name.indexOf("sleuth-") === 0 && name !== CACHE; })
      .map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener("fetch", function (event) {
  if (event.request.method !== "GET") return;
  var url = new URL(event.request.url);
  // Session scripts and other pages' files are never cached.
  if (url.origin !== self.location.origin || url.search) return;
  event.respondWith(caches.match(event.request, { ignoreSearch: false }).then(function (hit) {
    return hit || fetch(event.request);
  }));
});
