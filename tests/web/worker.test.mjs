// The service worker over a player's visits, on a copy of the site that the tests rebuild
// (seal.mjs, as pack.mjs does): a first visit fetches each file once, a rebuild with one file
// changed but not its size reaches the returning player whole at the next start, an
// interrupted install leaves the running build, and every address starts offline; a list of
// another build served during an install is not kept, a new build waits while another tab of
// the old one is open, and a cache emptied under the worker fills again.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { cpSync, existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { site, siteIsBuilt, start } from "./harness.mjs";
import { seal, servedFiles } from "../../shell/web/seal.mjs";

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
    sound: window.sleuth.soundKind,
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
  assert.deepEqual(after, { build, sound: before.sound, particles: text, caches: [`sleuth-build-${build}`] });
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

// Resolves once the server has sent `path` (from "/") after this call.
function servedNext(path) {
  return new Promise((resolve) => {
    const seen = (request) => {
      if (new URL(request.url, "http://x").pathname !== path) return;
      harness.server.off("served", seen);
      resolve();
    };
    harness.server.on("served", seen);
  });
}

// The page's own build with one file changed (the particles, `to` in place of a digit), and
// every file the list names on the server.
function nextBuild(to) {
  for (const file of Object.values(list().files)) {
    if (!existsSync(join(copy, file))) cpSync(join(site, file), join(copy, file));
  }
  const before = readFileSync(join(copy, "assets/Hint_Partical.plist"), "utf8");
  return rebuild(() => changeParticles(before.match(/[0-9]/)[0] === to ? String((Number(to) + 1) % 10) : to));
}

test("a list of another build served once during an install is not kept: the next try installs the build", { skip }, async () => {
  const before = await running(page);
  const otherList = readFileSync(join(copy, "assets.json"));  // a build that is not the next one
  const build = nextBuild("4");
  const newList = readFileSync(join(copy, "assets.json"));
  writeFileSync(join(copy, "assets.json"), otherList);
  const asked = servedNext("/assets.json");
  await page.reload();
  await asked;  // the install's
  await registration(page, "none");
  assert.equal((await running(page)).build, before.build);

  writeFileSync(join(copy, "assets.json"), newList);
  await page.reload();
  await registration(page, "waiting");
  await page.reload();
  await page.waitForFunction(() => window.sleuth && window.sleuth.complete && navigator.serviceWorker.controller, null, { timeout: 60000 });
  assert.equal((await running(page)).build, build);
});

test("a new build waits while another tab of the old one is open, whose files stay the old build's", { skip }, async () => {
  const before = await running(page);
  const other = await context.newPage();
  await other.goto(harness.address);
  assert.equal((await running(other)).build, before.build);
  const build = nextBuild("6");

  await page.reload();
  await running(page);
  await registration(page, "waiting");
  // The next start with the other tab still open runs the old build, and so does that tab.
  await page.reload();
  assert.equal((await running(page)).build, before.build);
  const particles = (tab) => tab.evaluate(async () => (await fetch("assets/Hint_Partical.plist")).text());
  assert.equal(await particles(other), before.particles, "the old tab's file");
  assert.deepEqual((await running(other)).caches.includes(`sleuth-build-${before.build}`), true);

  // Once it has gone, the next start takes the new build.
  await other.close();
  await page.reload();
  await page.waitForFunction(() => window.sleuth && window.sleuth.complete && navigator.serviceWorker.controller, null, { timeout: 60000 });
  assert.equal((await running(page)).build, build);
});

test("a cache emptied under the worker fills again at the next online start, and the game starts offline again", { skip }, async () => {
  const before = await running(page);
  await page.evaluate(async () => Promise.all((await caches.keys()).map((name) => caches.delete(name))));
  await page.reload();
  assert.equal((await running(page)).build, before.build);
  // Every file of the build for this browser's kind of sound, back in its cache.
  const wanted = servedFiles(list()).filter((file) => !/\.(opus|mp3)$/.test(file) ||
    Object.values(list().soundFiles).some((kinds) => kinds[before.sound] === file));
  const missing = () => page.evaluate(async ([name, files]) => {
    const cache = await caches.open(name);
    const held = await Promise.all(files.map((file) => cache.match(file)));
    return files.filter((file, at) => !held[at]);
  }, [`sleuth-build-${before.build}`, wanted]);
  for (const end = Date.now() + 120000; ;) {
    const left = await missing();
    if (left.length === 0) break;
    if (Date.now() > end) assert.fail(`not in the cache again: ${left.slice(0, 5).join(", ")} (${left.length} files)`);
    await page.waitForTimeout(250);
  }

  await context.setOffline(true);
  await page.reload();
  const offline = await running(page);
  await context.setOffline(false);
  assert.deepEqual({ build: offline.build, particles: offline.particles }, { build: before.build, particles: before.particles });
});
