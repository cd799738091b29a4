// Measures the browser build (run by hand: node bench/web/measure.mjs, after
// `cd tests/web && npm ci`, whose tools it uses). Not a test: machines differ, so every figure
// is printed beside the same run's reference: SLEUTH_WEB_BASELINE=SITE (e.g. a copy of
// build-web/site from before a change) is measured in the same rounds, and the desktop program
// (SLEUTH_DESKTOP, or build/sleuth) where it has a counterpart. Prints:
// - a first visit: bytes served to the page and its service worker together until the worker
//   is installed, against the distinct bytes of the files served;
// - the title on a slow phone link (1.6 Mbit/s, 150 ms round trips, the processor slowed 4x,
//   no service worker): the bytes before it and the time to its first frame, split into the
//   bytes at the link's rate, the round trips, compiling and starting;
// - at rest (after a whole second without a draw) on the case selection and on a paused case: frames drawn a
//   second and the main thread's busy time a second (Chromium's TaskDuration and
//   ScriptDuration);
// - texture bytes after case 1 and the peak over all ten cases;
// - the download sizes, the start against the desktop's, and one frame's cost over a case.
// A figure the page does not report (window.sleuth.frameCosts().draws, textureBytes()) is n/a.
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";
import { execFileSync, spawn, spawnSync } from "node:child_process";
import { root, site, start, dump, atRest as untilAtRest, openCaseSelection, openEveryCase, settled, tapCentre, until, walkCases }
  from "../../tests/web/harness.mjs";
import { servedCompressed } from "../../shell/web/serve.mjs";

const here = dirname(fileURLToPath(import.meta.url));

// The download sizes of a built site, as serve.mjs serves it (gzip by its list).
function sizes(folder) {
  const list = JSON.parse(readFileSync(join(folder, "assets.json"), "utf8"));
  const served = (file) => {
    const body = readFileSync(join(folder, file));
    return servedCompressed(file) ? gzipSync(body, { level: 6 }).length : body.length;
  };
  // The page's scripts as the build lists them (older builds had loader.js alone).
  const page = ["index.html", ...(list.scripts || ["loader.js"]), "page.css", "sleuth.js", "sleuth.wasm", "assets.json"];
  const sum = (files) => files.reduce((total, f) => total + served(f), 0);
  // Older builds list the game's names and serve them as they are; newer ones map them, and
  // serve one kind of sound to a browser (Opus to Chromium).
  const file = (name) => (list.files ? list.files[name] : `assets/${name}`);
  const sounds = list.soundFiles ? Object.values(list.soundFiles).map((kinds) => kinds.opus) : list.sounds.map((n) => `assets/${n}`);
  return {
    beforeTitle: sum([...page, ...list.title.map(file)]),
    all: sum([...new Set([...page, ...list.page.filter((f) => f !== "./"), "service-worker.js",
      ...[...list.title, ...list.rest].map(file), ...sounds])]),
    wasm: served("sleuth.wasm"),
    wasmRaw: readFileSync(join(folder, "sleuth.wasm")).length,
    js: served("sleuth.js"),
  };
}
const mb = (bytes) => (bytes / 1e6).toFixed(2) + " MB";
const kb = (bytes) => (bytes / 1e3).toFixed(0) + " kB";
const tellSizes = (what, folder) => {
  const size = sizes(folder);
  console.log(`${what}: before the title ${kb(size.beforeTitle)}, in all ${mb(size.all)}; of these sleuth.wasm ${kb(size.wasm)} ` +
    `(${kb(size.wasmRaw)} uncompressed), sleuth.js ${kb(size.js)}`);
  return size;
};
const baselineFolder = process.env.SLEUTH_WEB_BASELINE;
const ours = tellSizes("download", site);
if (baselineFolder) {
  const theirs = tellSizes("baseline's download", baselineFolder);
  console.log(`  ratios: before the title ${(ours.beforeTitle / theirs.beforeTitle).toFixed(2)} x, in all ${(ours.all / theirs.all).toFixed(2)} x, ` +
    `sleuth.wasm ${(ours.wasm / theirs.wasm).toFixed(2)} x`);
}

// The desktop program as players run it: a release build (scripts/play builds build/sleuth).
const desktop = process.env.SLEUTH_DESKTOP || (existsSync(join(root, "build/sleuth")) ? join(root, "build/sleuth") : null);
const scratch = mkdtempSync(join(tmpdir(), "sleuth-measure-"));

// The desktop's first title frame is timed from outside the program: in a window on a virtual
// X server (Xvfb, drawing with Mesa's software GL as the page's Chromium draws with
// SwiftShader), with first-present.c preloaded, which notes the clock when the first frame has
// been presented and ends the program there. It starts with an empty store of its own, as a
// first visit to the page does with an empty localStorage.
async function openWindowedDesktop() {
  if (!desktop) return null;
  const why = (text) => { console.log(`no windowed desktop reference: ${text}`); return null; };
  try {
    execFileSync("cc", ["-O2", "-shared", "-fPIC", "-o", join(scratch, "first-present.so"), join(here, "first-present.c"), "-ldl"],
      { stdio: ["ignore", "ignore", "inherit"] });
  } catch { return why("no C compiler (cc) for first-present.c"); }
  let server;
  try { server = spawn("Xvfb", ["-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"], { stdio: ["ignore", "pipe", "ignore"] }); }
  catch { return why("no Xvfb (Debian's xvfb)"); }
  const display = await new Promise((resolve) => {
    let text = "";
    server.on("error", () => resolve(null));
    server.on("exit", () => resolve(null));
    server.stdout.on("data", (data) => { text += data; if (text.includes("\n")) resolve(text.trim()); });
  });
  if (!display) return why("Xvfb did not start (Debian's xvfb)");
  const env = { ...process.env, DISPLAY: `:${display}`, LD_PRELOAD: join(scratch, "first-present.so") };
  return {
    // Milliseconds from the program's start to its first frame presented in the window.
    run() {
      const begin = process.hrtime.bigint();  // the monotonic clock, as the preloaded note's
      const result = spawnSync(desktop, ["--store", join(scratch, "store.txt")], { env, encoding: "utf8", timeout: 20000 });
      const note = /first-present (\d+)/.exec(result.stderr || "");
      if (!note) throw new Error(`the desktop program showed no frame: ${result.stderr || result.error}`);
      return Number(BigInt(note[1]) - begin) / 1e6;
    },
    stop() { server.kill(); },
  };
}

// The page's first title frame, from the navigation's start (the page's own clock), and the
// moments it was ready to run and had the title's files, for where the time goes.
async function pageStart(harness) {
  const context = await harness.context();
  const tab = await context.newPage();
  await tab.goto(harness.address);
  await tab.waitForFunction(() => window.sleuth.firstFrameAt !== null);
  const marks = await tab.evaluate(() => ({ ...window.sleuth.marks, frame: window.sleuth.firstFrameAt }));
  await context.close();
  return marks;
}

// Medians of nine or more runs (SLEUTH_RUNS), every kind taken in turn in each round, so that
// all of them see the same machine.
const runs = Math.max(9, Number(process.env.SLEUTH_RUNS) || 9);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const harness = await start();
// A second build to compare with in the same run (SLEUTH_WEB_BASELINE: its site folder).
const baseline = baselineFolder ? await start({ folder: baselineFolder }) : null;
const windowed = await openWindowedDesktop();
const times = { page: [], baseline: [], windowed: [], headless: [] };
const marks = [];
for (let i = 0; i < runs; ++i) {
  const page = await pageStart(harness);
  marks.push(page);
  times.page.push(page.frame);
  if (baseline) times.baseline.push((await pageStart(baseline)).frame);
  if (windowed) times.windowed.push(windowed.run());
  if (desktop) {
    // The old reference: start to exit after one frame headless, which draws nothing.
    const begin = process.hrtime.bigint();
    execFileSync(desktop, ["--headless", "--script", "-"], { input: "frames 1\n", stdio: ["pipe", "ignore", "ignore"] });
    times.headless.push(Number(process.hrtime.bigint() - begin) / 1e6);
  }
}
windowed?.stop();
rmSync(scratch, { recursive: true, force: true });
const list0 = (values) => values.map((t) => t.toFixed(0)).join(", ");
const line = (what, values) => console.log(`${what}: median ${median(values).toFixed(0)} ms (runs: ${list0(values)})`);
line("page, navigation to the first title frame drawn", times.page);
const part = (key) => median(marks.map((m) => m[key])).toFixed(0);
if (marks[0].ready !== undefined) {
  console.log(`  of which (medians, from navigation): program ready ${part("ready")} ms, title's files in ${part("files")} ms, ` +
    `game started ${part("started")} ms`);
}
if (baseline) line(`baseline page (${baselineFolder})`, times.baseline);
if (windowed) line(`desktop (${desktop}) in a window, start to its first frame presented`, times.windowed);
if (desktop) line(`desktop headless, start to exit after one frame (draws nothing)`, times.headless);
const ratio = (of, to, what) => console.log(`  ${what}: ${(median(of) / median(to)).toFixed(2)} x`);
console.log("ratios of medians:");
if (windowed) ratio(times.page, times.windowed, "page / desktop in a window");
if (desktop) ratio(times.page, times.headless, "page / desktop headless");
if (baseline) ratio(times.page, times.baseline, "page / baseline page");
if (baseline && windowed) ratio(times.baseline, times.windowed, "baseline page / desktop in a window");

// A first visit, until the service worker is installed: the bytes the server sent (to the
// page and the worker together) against the distinct bytes of the files it sent.
async function firstVisit(harness) {
  let served = 0;
  const sizes = {};
  const count = (request, bytes) => {
    const path = new URL(request.url, "http://x").pathname.replace(/\/$/, "/index.html");
    served += bytes;
    sizes[path] = Math.max(sizes[path] || 0, bytes);
  };
  harness.server.on("served", count);
  const context = await harness.context();
  const tab = await context.newPage();
  await tab.goto(harness.address);
  await tab.waitForFunction(() => window.sleuth.complete, null, { timeout: 120000 });
  const end = Date.now() + 120000;
  while (!(await tab.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return !!registration && !!registration.active && registration.active.state === "activated";
  }))) {
    if (Date.now() > end) throw new Error("the service worker did not install");
    await tab.waitForTimeout(250);
  }
  await context.close();
  harness.server.removeListener("served", count);
  return { served, distinct: Object.values(sizes).reduce((sum, bytes) => sum + bytes, 0) };
}

// The title on a slow phone link, with no service worker: the time to its first frame and
// where it goes (the page's own clock and resource timings).
const link = { latency: 150, bitsPerSecond: 1.6e6 };
// The tab on the slow phone link, its cache off and its processor slowed 4x.
async function slowLink(context, tab) {
  const cdp = await context.newCDPSession(tab);
  await cdp.send("Network.enable");
  await cdp.send("Network.setCacheDisabled", { cacheDisabled: true });
  await cdp.send("Network.emulateNetworkConditions", { offline: false, latency: link.latency,
    downloadThroughput: link.bitsPerSecond / 8, uploadThroughput: 0.75e6 / 8 });
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  return cdp;
}
async function slowTitle(harness) {
  const context = await harness.context({ serviceWorkers: "block" });
  const tab = await context.newPage();
  await slowLink(context, tab);
  await tab.goto(harness.address);
  await tab.waitForFunction(() => window.sleuth.firstFrameAt !== null, null, { timeout: 120000 });
  const got = await tab.evaluate(() => {
    const frame = window.sleuth.firstFrameAt;
    const entries = [...performance.getEntriesByType("navigation"), ...performance.getEntriesByType("resource")]
      .filter((entry) => entry.responseEnd <= frame);
    const wasm = entries.find((entry) => /sleuth\.wasm$/.test(entry.name));
    return { frame, bytes: entries.reduce((sum, entry) => sum + (entry.transferSize || entry.encodedBodySize || 0), 0),
      requests: entries.length, marks: window.sleuth.marks, wasmIn: wasm ? wasm.responseEnd : null };
  });
  await context.close();
  const atRate = (got.bytes * 8 / link.bitsPerSecond) * 1000;
  // Compiling: what is left of it once the program has arrived (it compiles while it streams).
  const compile = got.marks.compiled !== undefined && got.wasmIn !== null ? Math.max(0, got.marks.compiled - got.wasmIn) : null;
  const startToFrame = got.marks.started !== undefined ? got.frame - got.marks.started : null;
  const waiting = got.frame - atRate - (compile || 0) - (startToFrame || 0);
  return { ...got, atRate, compile, startToFrame, waiting };
}

// Frames drawn and the main thread's busy time a second, over 2 s once the page has drawn
// nothing for a whole second (a screen's entrance, a popup's, a button's pulse are over), on
// the case selection and on a paused case 1: the walk of tests/web/frames.test.mjs.
async function atRest(harness) {
  const context = await harness.context();
  const tab = await context.newPage();
  const cdp = await context.newCDPSession(tab);
  await cdp.send("Performance.enable");
  const metrics = async () => Object.fromEntries((await cdp.send("Performance.getMetrics")).metrics.map((m) => [m.name, m.value]));
  const sample = async (what) => {
    await untilAtRest(tab, what);
    const [costs0, m0] = [await tab.evaluate(() => window.sleuth.frameCosts()), await metrics()];
    await tab.waitForTimeout(2000);
    const [costs1, m1] = [await tab.evaluate(() => window.sleuth.frameCosts()), await metrics()];
    const seconds = m1.Timestamp - m0.Timestamp;
    return {
      frames: (costs1.frames - costs0.frames) / seconds,
      draws: costs1.draws === undefined ? null : (costs1.draws - costs0.draws) / seconds,
      task: ((m1.TaskDuration - m0.TaskDuration) / seconds) * 1000,
      script: ((m1.ScriptDuration - m0.ScriptDuration) / seconds) * 1000,
    };
  };
  await openCaseSelection(tab, harness.address);
  const selection = await sample("the case selection");
  await tapCentre(tab, "casePictures1");
  await until(tab, (t) => t.nodes[0]?.name === "LevelScene1", "case 1");
  await tab.waitForTimeout(1600);
  await tapCentre(tab, "settingsItem");
  await tab.waitForTimeout(1000);  // the column unfolds
  await tapCentre(tab, "pauseItem");
  await until(tab, (t) => t.state.paused === true, "the pause popup");
  const paused = await sample("the paused case");
  await context.close();
  return { selection, paused };
}

// Live texture bytes after case 1, and the peak over all ten (every case open in the store,
// walked as tests/web/frames.test.mjs walks them); null where the page does not report them.
async function textures(harness) {
  const context = await harness.context();
  await openEveryCase(context);
  const tab = await context.newPage();
  await openCaseSelection(tab, harness.address);
  if (!(await tab.evaluate(() => typeof window.sleuth.textureBytes === "function"))) {
    await context.close();
    return null;
  }
  let first = null;
  await walkCases(tab, 10, async (k) => { if (k === 1) first = await tab.evaluate(() => window.sleuth.textureBytes()); });
  const last = await tab.evaluate(() => window.sleuth.textureBytes());
  await context.close();
  return { first, last };
}

const builds = [["this build", harness], ...(baseline ? [["baseline", baseline]] : [])];
const fixed = (value, digits = 0) => (value === null || value === undefined || Number.isNaN(value) ? "n/a" : value.toFixed(digits));
const side = (what, values, format) => console.log(`${what}: ${values.map(([name, v]) => `${name} ${format(v)}`).join("; ")}`);
const over = (a, b) => (a === null || b === null || !b ? "n/a" : `${(a / b).toFixed(2)} x`);

const visits = [];
for (const [name, h] of builds) visits.push([name, await firstVisit(h)]);
side("first visit until the worker is installed, served / distinct", visits,
  (v) => `${mb(v.served)} / ${mb(v.distinct)} (${(v.served / v.distinct).toFixed(3)} x)`);
if (baseline) console.log(`  ratio of bytes served: ${over(visits[0][1].served, visits[1][1].served)}`);

const slow = [];
for (const [name, h] of builds) {
  const rounds = [];
  for (let i = 0; i < 3; ++i) rounds.push(await slowTitle(h));
  slow.push([name, rounds.sort((a, b) => a.frame - b.frame)[1]]);  // the median of three
}
side(`title on the slow link (${link.bitsPerSecond / 1e6} Mbit/s, ${link.latency} ms, processor / 4; median of 3)`, slow,
  (v) => `${fixed(v.frame / 1000, 2)} s, ${kb(v.bytes)} in ${v.requests} files: bytes at the link's rate ${fixed(v.atRate)} ms, ` +
    `compiling after the program arrived ${fixed(v.compile)} ms, start to first frame ${fixed(v.startToFrame)} ms, ` +
    `round trips and waiting ${fixed(v.waiting)} ms (~${fixed(v.waiting / link.latency, 1)} round trips)`);
if (baseline) console.log(`  ratios: time ${over(slow[0][1].frame, slow[1][1].frame)}, bytes ${over(slow[0][1].bytes, slow[1][1].bytes)}`);

const rest = [];
for (const [name, h] of builds) rest.push([name, await atRest(h).catch((error) => ({ error: error.message }))]);
for (const where of ["selection", "paused"]) {
  side(`at rest on ${where === "selection" ? "the case selection" : "a paused case"}, a second`, rest,
    (v) => (v.error ? `n/a (${v.error})` : `${fixed(v[where].frames, 1)} frames, ${fixed(v[where].draws, 1)} draws, ` +
      `main thread ${fixed(v[where].task, 1)} ms (script ${fixed(v[where].script, 1)} ms)`));
}
if (baseline && !rest[0][1].error && !rest[1][1].error) {
  console.log(`  ratios of main-thread time: case selection ${over(rest[0][1].selection.task, rest[1][1].selection.task)}, ` +
    `paused case ${over(rest[0][1].paused.task, rest[1][1].paused.task)}`);
}

// A walk through the cases that goes wrong is said, and the bench goes on.
const texture = [];
for (const [name, h] of builds) texture.push([name, await textures(h).catch((error) => ({ error: error.message }))]);
side("texture bytes: live back on the selection after case 1, peak over case 1 / peak over ten cases", texture,
  (v) => (!v ? "n/a" : v.error ? `n/a (${v.error})` :
    `${mb(v.first.live)}, ${mb(v.first.peak)} / ${mb(v.last.peak)} (${(v.last.peak / v.first.peak).toFixed(2)} x)`));
if (baseline && texture.every(([, v]) => v && !v.error)) {
  console.log(`  ratio of the peaks over ten cases: ${over(texture[0][1].last.peak, texture[1][1].last.peak)}`);
}

// Over a case played in real time: the case runs its clock, thumbnails and effects.
const play = await harness.context();
const game = await play.newPage();
await game.goto(harness.address);
await game.waitForFunction(() => window.sleuth.complete);
// The title's play button and case 1's picture, at their places in a 1024 x 768 window.
await game.waitForTimeout(2500);
await game.touchscreen.tap(691, 547);
await game.waitForTimeout(2500);
await game.touchscreen.tap(511, 403);
await game.waitForTimeout(2500);
const scene = (await dump(game)).nodes[0].name;
const start0 = await game.evaluate(() => window.sleuth.frameCosts());
await game.waitForTimeout(3000);
const end0 = await game.evaluate(() => window.sleuth.frameCosts());
const frames = end0.frames - start0.frames;
const per = (key) => ((end0[key] - start0[key]) / frames).toFixed(3);
console.log(`one frame in ${scene} (${frames} frames): update ${per("update")} ms, build ${per("build")} ms, submit ${per("submit")} ms`);
await play.close();

// The first minute on the slow link (first visit, the processor slowed 4x): Play tapped as soon
// as the title shows it at its place, case 1 as soon as the selection shows it. The wait from each tap to
// its screen's change (the running scene is another), and the longest gap between the
// browser's animation frames from the tap until the new screen has been up for 1.5 s; then
// WebGL calls per drawn frame and one frame's cost over case 1 at CPU x4.
async function firstMinute(harness) {
  const context = await harness.context({ serviceWorkers: "block" });
  const tab = await context.newPage();
  await tab.addInitScript(() => {
    window.benchGaps = { last: 0, longest: 0 };
    const tick = (now) => {
      if (window.benchGaps.last) window.benchGaps.longest = Math.max(window.benchGaps.longest, now - window.benchGaps.last);
      window.benchGaps.last = now;
      requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
    window.benchCalls = 0;
    for (const name of Object.getOwnPropertyNames(WebGLRenderingContext.prototype)) {
      const method = Object.getOwnPropertyDescriptor(WebGLRenderingContext.prototype, name);
      if (typeof method.value !== "function" || name === "constructor") continue;
      WebGLRenderingContext.prototype[name] = function (...args) { ++window.benchCalls; return method.value.apply(this, args); };
    }
  });
  const cdp = await slowLink(context, tab);
  await tab.goto(harness.address);
  // The running scene, polled every 50 ms: by its name where the page says it (cheap), else
  // from a dump.
  const scene = async () => (await tab.evaluate(() => (window.sleuth.sceneName ? window.sleuth.sceneName() : null))) ??
    ((await dump(tab)).nodes[0]?.name || "");
  const change = async (button, from, to) => {
    // As soon as the button is at its place (the title's Play flies in; the selection drops
    // taps while it fades in).
    await until(tab, (t) => t.nodes[0]?.name === from && t.nodes.some((n) => n.name === button), `${button}`, 120000);
    await settled(tab, from, button);
    if (from !== "HelloWorld") await tab.waitForTimeout(500);
    await tapCentre(tab, button);
    const tapped = Date.now();
    await tab.evaluate(() => { window.benchGaps.longest = 0; });
    while ((await scene()) === from) {
      if (Date.now() - tapped > 120000) throw new Error(`${to} never came`);
      await tab.waitForTimeout(50);
    }
    const wait = Date.now() - tapped;
    while ((await scene()) !== to) await tab.waitForTimeout(50);
    await tab.waitForTimeout(1500);
    return { wait, gap: await tab.evaluate(() => window.benchGaps.longest) };
  };
  const play = await change("playButton", "HelloWorld", "LevelScene");
  const open = await change("casePictures1", "LevelScene", "LevelScene1");
  await cdp.send("Network.emulateNetworkConditions", { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  await tab.waitForFunction(() => window.sleuth.complete, null, { timeout: 120000 });
  // Once every file is in (still at CPU x4): back to the selection, home to the title, and the
  // way to case 1 again; the longest frame gap of each change.
  const warm = [];
  const gapOf = async (what, act, to) => {
    await tab.evaluate(() => { window.benchGaps.longest = 0; });
    await act();
    const end = Date.now() + 60000;
    while ((await scene()) !== to && Date.now() < end) await tab.waitForTimeout(50);
    await tab.waitForTimeout(1500);
    warm.push([what, await tab.evaluate(() => window.benchGaps.longest)]);
  };
  await tab.waitForTimeout(2000);
  await gapOf("case 1 to the selection (back)", () => tab.keyboard.press("Escape"), "LevelScene");
  await settled(tab, "LevelScene", "homeButton");
  await tab.waitForTimeout(500);
  await gapOf("the selection to the title", () => tapCentre(tab, "homeButton"), "HelloWorld");
  await settled(tab, "HelloWorld", "playButton");
  await gapOf("the title to the selection", () => tapCentre(tab, "playButton"), "LevelScene");
  await settled(tab, "LevelScene", "casePictures1");
  await tab.waitForTimeout(500);
  await gapOf("the selection to case 1", () => tapCentre(tab, "casePictures1"), "LevelScene1");
  await tab.waitForTimeout(3000);
  const [calls0, costs0] = await tab.evaluate(() => [window.benchCalls, window.sleuth.frameCosts()]);
  await tab.waitForTimeout(5000);
  const [calls1, costs1] = await tab.evaluate(() => [window.benchCalls, window.sleuth.frameCosts()]);
  await context.close();
  const draws = costs1.draws - costs0.draws, frames = costs1.frames - costs0.frames;
  const perFrame = ["update", "build", "submit"].reduce((sum, key) => sum + (costs1[key] - costs0[key]), 0) / frames;
  return { play, open, warm, calls: draws > 0 ? (calls1 - calls0) / draws : null, perFrame };
}
const minute = [];
for (const [name, h] of builds) minute.push([name, await firstMinute(h)]);
console.log("the first minute (slow link, CPU x4, first visit, each tap as soon as its button shows):");
side("  Play to the selection's change", minute, (v) => `${v.play.wait} ms (longest frame gap ${v.play.gap.toFixed(0)} ms)`);
side("  case 1 to its change", minute, (v) => `${v.open.wait} ms (longest frame gap ${v.open.gap.toFixed(0)} ms)`);
console.log("  once every file is in, the longest frame gap of each screen change:");
for (let i = 0; i < minute[0][1].warm.length; ++i) side(`    ${minute[0][1].warm[i][0]}`, minute, (v) => `${v.warm[i][1].toFixed(0)} ms`);
side("  WebGL calls a drawn frame in case 1", minute, (v) => fixed(v.calls, 1));
side("  one frame's cost in case 1 (update + build + submit)", minute, (v) => `${v.perFrame.toFixed(3)} ms`);
if (baseline) console.log(`  ratios: Play ${over(minute[0][1].play.wait, minute[1][1].play.wait)}, case 1 ${over(minute[0][1].open.wait, minute[1][1].open.wait)}, ` +
  `frame cost ${over(minute[0][1].perFrame, minute[1][1].perFrame)}`);

await harness.stop();
if (baseline) await baseline.stop();
process.exit(0);  // nothing else of the run holds it open
