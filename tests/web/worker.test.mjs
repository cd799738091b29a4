// The service worker over a player's visits, on a copy of the site that the tests rebuild
// (seal.mjs, as pack.mjs does): a first visit fetches each file once, a rebuild with one file
// changed but not its size reaches the returning player whole at the next start, an
// interrupted install leaves the running build, and every address starts offline.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { site, siteIsBuilt, start } from "./harness.mjs";
import { seal } from "../../shell/web/seal.mjs";

const skip = siteIsBuilt ? false : `no browser build in ${site} (scripts/web --build-only makes it)`;
let harness, copy, context, page;
const requests = [];  // [path, bytes sent]

before(async () => {
  if (skip) return;
  copy = mkdtempSync(join(tmpdir(), "sleuth-worker-"));
  cpSync(site, copy, { recursive: true });
  harness = await start({ folder: copy });
  harness.server.on("served", (request, bytes) => {
    requests.push([decodeURIComponent(new URL(request.url, "http://x").pathname).replace(/\/$/, "/index.html"), bytes]);
  });
  context = await harness.context();
  page = await context.newPage();
});
after(async () => {
  if (harness) await harness.stop();
  if (copy) rmSync(copy, { recursive: true, force: true });
});

const list = () => JSON.parse(readFileSync(join(copy, "assets.json"), "utf8"));

// The build the page runs: its list's, and the particle file's bytes as the game read them.
async function running(tab) {
  await tab.waitForFunction(() => window.sleuth && window.sleuth.complete, null, { timeout: 60000 });
  return tab.evaluate(async () => ({
    build: window.sleuth.build,
    particles: new TextDecoder().decode(window.Module.sleuthFiles["Hint_Partical.plist"]),
    caches: (await caches.keys()).filter((name) => name.startsWith("sleuth-")),
  }));
}

// A rebuild: `change` edits the copy, then it is sealed as pack.mjs seals a build.
function rebuild(change) {
  change();
  return seal(copy);
}

// The particle file with one character changed, its size kept.
function changeParticles(to) {
  const file = join(copy, "assets/Hint_Partical.plist");
  const text = readFileSync(file, "utf8");
  const at = text.search(/[0-9]/);
  writeFileSync(file, text.slice(0, at) + to + text.slice(at + 1));
  return readFileSync(file, "utf8");
}

// Waits until the page's registration has a worker in `state` ("waiting", "active"), or the
// installing one has gone (`state` "none": its install failed).
async function registration(tab, state) {
  const end = Date.now() + 60000;
  while (Date.now() < end) {
    const reached = await tab.evaluate(async (want) => {
      const r = await navigator.serviceWorker.getRegistration();
      if (!r) return false;
      if (want === "none") return !r.installing && !r.waiting;
      if (want === "active") return !!r.active && r.active.state === "activated" && !!navigator.serviceWorker.controller;
      return !!r[want];
    }, state);
    if (reached) return;
    await tab.waitForTimeout(250);
  }
  assert.fail(`the page's worker: no ${state} one`);
}

test("a first visit fetches each file once, the worker's install included", { skip }, async () => {
  await page.goto(harness.address);
  const first = await running(page);
  await registration(page, "active");
  assert.equal(first.build, list().build);
  const counts = {}, sizes = {};
  let served = 0;
  for (const [path, bytes] of requests) {
    counts[path] = (counts[path] || 0) + 1;
    sizes[path] = Math.max(sizes[path] || 0, bytes);
    served += bytes;
  }
  // The page's own small files (index.html, loader.js, page.css, its icons) the browser
  // fetches by itself, and the worker again: a few kilobytes. The rest crosses once.
  const distinct = Object.values(sizes).reduce((sum, bytes) => sum + bytes, 0);
  console.log(`served ${served} bytes for ${distinct} distinct (${(served / distinct).toFixed(3)} x)`);
  assert.ok(served <= 1.05 * distinct, `${served} bytes served for ${distinct}`);
  const game = [...Object.values(list().files), "sleuth.js", "sleuth.wasm", "assets.json"].map((f) => "/" + f);
  assert.deepEqual(game.filter((path) => counts[path] !== 1).map((path) => `${path}: ${counts[path] || 0}`), []);
  // Every file the offline game needs was fetched (the manifest and the large icons by the worker).
  const wanted = [...list().page.filter((f) => f !== "./"), ...Object.values(list().files)].map((f) => "/" + f);
  assert.deepEqual(wanted.filter((path) => !counts[path]), []);
});

test("a rebuild with one file changed but not its size reaches the returning player whole at the next start", { skip }, async () => {
  const before = await running(page);
  const text = rebuild(() => changeParticles(before.particles.match(/[0-9]/)[0] === "7" ? "8" : "7")) && readFileSync(join(copy, "assets/Hint_Partical.plist"), "utf8");
  assert.equal(text.length, before.particles.length);
  const build = list().build;
  assert.notEqual(build, before.build);

  // The next visit still runs the installed build, and installs the new one beside it.
  await page.reload();
  const meanwhile = await running(page);
  assert.equal(meanwhile.build, before.build);
  assert.equal(meanwhile.particles, before.particles);
  await registration(page, "waiting");

  // The start after it runs the new build, every file of it, and the old cache is gone.
  await page.reload();
  await page.waitForFunction(() => window.sleuth && window.sleuth.complete && navigator.serviceWorker.controller, null, { timeout: 60000 });
  const after = await running(page);
  assert.deepEqual(after, { build, particles: text, caches: [`sleuth-build-${build}`] });
});

test("an interrupted install leaves the running build, and every address starts offline", { skip }, async () => {
  const before = await running(page);
  // The next build's install fails part way: one of its files is missing on the server.
  rebuild(() => changeParticles("5"));
  rmSync(join(copy, list().files["L3_bg.png"]));
  await page.reload();
  assert.equal((await running(page)).build, before.build);
  await registration(page, "none");
  // (Its files so far stay in a cache of their own, for the next try; nothing runs from it.)
  const same = ({ build, particles }) => ({ build, particles });
  await page.reload();
  assert.deepEqual(same(await running(page)), same(before));

  await context.setOffline(true);
  for (const address of ["?x=1", "?utm_source=share#top", "index.html?v=2"]) {
    await page.goto(harness.address + address);
    assert.deepEqual(same(await running(page)), same(before), address);
  }
  await context.setOffline(false);
});
