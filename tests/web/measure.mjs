// Measures the browser build (run by hand: node measure.mjs): what a phone downloads before
// the title shows and in all (gzip as served), the time from navigation to the first title
// frame against the desktop program's start (SLEUTH_DESKTOP, or build/sleuth), and one frame's
// cost over a case (update, draw-list build, submit). Not a test: machines differ, so the
// numbers are for comparing runs on one machine. SLEUTH_WEB_BASELINE=SITE also times another
// build (e.g. a copy of build-web/site from before a change) in the same rounds.
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";
import { execFileSync, spawn, spawnSync } from "node:child_process";
import { root, site, start, dump } from "./harness.mjs";

const here = dirname(fileURLToPath(import.meta.url));

// The download sizes of a built site (gzip as served; PNG and MP3 as they are).
function sizes(folder) {
  const list = JSON.parse(readFileSync(join(folder, "assets.json"), "utf8"));
  const served = (file) => {
    const body = readFileSync(join(folder, file));
    return /\.(png|mp3)$/.test(file) ? body.length : gzipSync(body, { level: 6 }).length;
  };
  const page = ["index.html", "loader.js", "page.css", "sleuth.js", "sleuth.wasm", "assets.json"];
  const sum = (files) => files.reduce((total, f) => total + served(f), 0);
  return {
    beforeTitle: sum([...page, ...list.title.map((n) => `assets/${n}`)]),
    all: sum([...new Set([...page, ...list.page.filter((f) => f !== "./"), "service-worker.js"]),
      ...readdirSync(join(folder, "assets")).map((n) => `assets/${n}`)]),
    wasm: served("sleuth.wasm"),
    js: served("sleuth.js"),
  };
}
const mb = (bytes) => (bytes / 1e6).toFixed(2) + " MB";
const kb = (bytes) => (bytes / 1e3).toFixed(0) + " kB";
const tellSizes = (what, folder) => {
  const size = sizes(folder);
  console.log(`${what}: before the title ${mb(size.beforeTitle)}, in all ${mb(size.all)}; of these sleuth.wasm ${kb(size.wasm)}, ` +
    `sleuth.js ${kb(size.js)} (gzip as served; PNG and MP3 as they are)`);
};
tellSizes("download", site);
if (process.env.SLEUTH_WEB_BASELINE) tellSizes("baseline's download", process.env.SLEUTH_WEB_BASELINE);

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
const baselineFolder = process.env.SLEUTH_WEB_BASELINE;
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
await harness.stop();
