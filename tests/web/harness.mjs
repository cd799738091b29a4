// Headless Chromium on the browser build: serves build-web/site (and this folder's session
// scripts under /scripts/) on 127.0.0.1 and opens pages in a touch-enabled context.
import { execFileSync, spawn } from "node:child_process";
import { existsSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import puppeteer from "puppeteer-core";
import { serve } from "../../shell/web/serve.mjs";

const here = dirname(fileURLToPath(import.meta.url));
export const root = join(here, "..", "..");
export const site = process.env.SLEUTH_WEB_SITE || join(root, "build-web", "site");
// The desktop program the browser's traces and pictures are held against, or null.
export function desktopProgram() {
  for (const candidate of [process.env.SLEUTH_DESKTOP, join(root, "build-test/sleuth"), join(root, "build/sleuth")]) {
    if (candidate && existsSync(candidate)) return candidate;
  }
  return null;
}
export const siteIsBuilt = existsSync(join(site, "sleuth.wasm")) && existsSync(join(site, "assets.json"));

export function onPath(names) {
  for (const name of names) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {}
  }
  return null;
}

export function chromiumPath() {
  const path = onPath(["chromium", "chromium-browser"]);
  if (!path) throw new Error("no chromium on PATH (scripts/test installs Debian's chromium)");
  return path;
}

// `soundNeedsGesture`: the browser's own rule for sound (a context starts only in a player's
// gesture) instead of sound allowed from the start.
// `folder`: another built site to serve instead of build-web/site (bench/web/measure.mjs's baseline).
export async function start({ soundNeedsGesture = false, folder = site } = {}) {
  const server = await serve(folder, { mounts: { "/scripts/": join(here, "scripts") } });
  const launch = {
    executablePath: chromiumPath(),
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-background-networking",
      "--disable-component-update", "--disable-sync", "--no-first-run",
      ...(soundNeedsGesture ? [] : ["--autoplay-policy=no-user-gesture-required"])],
  };
  const browser = await chromium.launch(launch);
  const address = `http://127.0.0.1:${server.address().port}/`;
  return {
    address,
    browser,
    server,  // the http server: its "request" events show what crossed the network
    // A phone-like context: touch, a 4:3 window (so the surface is the desktop's 1024 x 768).
    async context(options = {}) {
      return browser.newContext({ hasTouch: true, viewport: { width: 1024, height: 768 }, deviceScaleFactor: 1, ...options });
    },
    // A browser of its own with a profile on disk in `folder` (a normal profile, not the
    // incognito-like one of context()), with the same touch screen; close it when done.
    async persistentContext(folder, options = {}) {
      return chromium.launchPersistentContext(folder, { ...launch, hasTouch: true, viewport: { width: 1024, height: 768 },
        deviceScaleFactor: 1, ...options });
    },
    async stop() {
      await browser.close();
      await new Promise((resolve) => server.close(resolve));
    },
  };
}

// A virtual X server of its own (Debian's xvfb) on a free display: Firefox draws WebGL only
// with a display. Resolves to { display, stop }.
function virtualDisplay() {
  return new Promise((resolve, reject) => {
    const server = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
      { stdio: ["ignore", "ignore", "ignore", "pipe"] });
    let said = "";
    server.on("error", (error) => reject(new Error(`Xvfb does not start (scripts/test installs Debian's xvfb): ${error.message}`)));
    server.on("exit", (code) => reject(new Error(`Xvfb ended at once (${code})`)));
    server.stdio[3].on("data", (chunk) => {
      said += chunk;
      if (!said.includes("\n")) return;
      // Ended with the tests, also when they end early.
      const stop = () => server.kill();
      process.once("exit", stop);
      resolve({ display: `:${said.trim()}`, stop: () => { process.off("exit", stop); stop(); } });
    });
  });
}

// Debian's firefox-esr through puppeteer-core over WebDriver BiDi, drawing with WebGL on a
// virtual display, serving the site as start() does. Its context() gives a browser context
// whose newPage() is a touch screen of 1024 x 768 CSS pixels at a pixel ratio of 1.
export async function startFirefox({ folder = site } = {}) {
  const executablePath = onPath(["firefox-esr", "firefox"]);
  if (!executablePath) throw new Error("no firefox-esr on PATH (scripts/test installs Debian's firefox-esr)");
  const server = await serve(folder, { mounts: { "/scripts/": join(here, "scripts") } });
  const screen = await virtualDisplay();
  let browser;
  try {
    browser = await puppeteer.launch({
      browser: "firefox", executablePath, headless: false, env: { ...process.env, DISPLAY: screen.display },
      extraPrefsFirefox: { "media.autoplay.default": 0, "media.autoplay.blocking_policy": 0 },
    });
  } catch (error) {
    screen.stop();
    server.close();
    throw error;
  }
  const address = `http://127.0.0.1:${server.address().port}/`;
  return {
    address,
    browser,
    async context() {
      const context = await browser.createBrowserContext();
      return {
        async newPage() {
          const page = await context.newPage();
          await page.setViewport({ width: 1024, height: 768, deviceScaleFactor: 1, hasTouch: true });
          return page;
        },
        close: () => context.close(),
      };
    },
    async stop() {
      await browser.close();
      screen.stop();
      await new Promise((resolve) => server.close(resolve));
    },
  };
}

// Opens the page with `?script=NAME` and waits for the script's end; the trace's lines parsed.
// Works with a playwright page and with a puppeteer one (Firefox).
export async function runScript(page, address, name, timeout = 120000) {
  const problems = [];
  page.on("pageerror", (error) => problems.push(String(error)));
  await page.goto(`${address}?script=scripts/${name}`);
  await waitFor(page, () => window.sleuth && window.sleuth.ended, `the end of the script ${name}`, timeout);
  const state = await page.evaluate(() => ({ status: window.sleuth.status, error: window.sleuth.error, trace: window.sleuth.trace }));
  return { ...state, problems, lines: state.trace.map((line) => JSON.parse(line)), title: await page.title() };
}

// The script's screenshot `file` as PNG bytes.
export async function screenshot(page, file) {
  const address = await page.evaluate((name) => window.sleuth.screenshots[name], file);
  if (!address) throw new Error(`no screenshot ${file}`);
  return Buffer.from(address.slice(address.indexOf(",") + 1), "base64");
}

export const sleep = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

// Polls `condition` in the page until it holds (what a playwright page's waitForFunction
// does, also for a puppeteer page, whose waitForFunction takes its arguments otherwise).
export async function waitFor(page, condition, what, timeout = 30000) {
  const end = Date.now() + timeout;
  for (;;) {
    if (await page.evaluate(condition)) return;
    if (Date.now() > end) throw new Error(`${what}: not reached in ${timeout} ms`);
    await sleep(100);
  }
}

// The running scene's tree and state (a dump), waiting for the page's program first.
export async function dump(page) {
  await waitFor(page, () => window.sleuth && window.sleuth.firstFrameAt !== null, "the first frame");
  return page.evaluate(() => window.sleuth.dump());
}

// Polls the page's dump until `ready` holds for it; the last dump.
export async function until(page, ready, what, timeout = 30000) {
  const end = Date.now() + timeout;
  let tree;
  while (Date.now() < end) {
    tree = await dump(page);
    if (ready(tree)) return tree;
    await sleep(250);
  }
  throw new Error(`${what}: not reached; the scene is ${sceneName(tree)}`);
}

export const nodeNamed = (tree, name) => tree.nodes.find((n) => n.name === name);

// The dump once `name` in `scene` has kept its centre over two looks a quarter second apart.
export async function settled(page, scene, name) {
  let before = null;
  return until(page, (t) => {
    const n = nodeNamed(t, name);
    if (sceneName(t) !== scene || !n) return false;
    const now = `${(n.box[0] + n.box[2]) / 2} ${(n.box[1] + n.box[3]) / 2}`;
    const same = now === before;
    before = now;
    return same;
  }, `${name} at rest in ${scene}`);
}

// Taps `name` of the scene `scene` once it is at rest, with a real touch, until `done` holds
// for the dump: a screen drops touches while it fades in, and a busy machine may make the
// fade outlast the rest. The dump where `done` holds.
export async function tapNode(page, scene, name, done, what) {
  for (let attempt = 1; ; ++attempt) {
    const tree = await settled(page, scene, name);
    const at = await centreOf(page, nodeNamed(tree, name));
    await page.touchscreen.tap(at.x, at.y);
    try {
      return await until(page, done, what, 5000);
    } catch (error) {
      if (attempt === 3) throw error;
    }
  }
}

// A node's centre in the page's CSS pixels, from its box (surface pixels, y up) and the
// letterbox of the surface in the canvas.
export async function centreOf(page, node) {
  const [left, bottom, right, top] = node.box;
  return page.evaluate(({ x, y }) => {
    const canvas = document.getElementById("canvas");
    const [surfaceWidth, surfaceHeight] = window.sleuth.surface;
    const width = canvas.clientWidth, height = canvas.clientHeight;
    const scale = Math.min(width / surfaceWidth, height / surfaceHeight);
    return { x: (width - surfaceWidth * scale) / 2 + x * scale, y: (height - surfaceHeight * scale) / 2 + (surfaceHeight - y) * scale };
  }, { x: (left + right) / 2, y: (bottom + top) / 2 });
}

// The frames the page has drawn (window.sleuth.frameCosts().draws).
export const drawsSoFar = (page) => page.evaluate(() => window.sleuth.frameCosts().draws);

// Waits for a whole second in which the page drew nothing (what settles first: a screen's
// entrance, a button's pulse, a popup's); the draws so far then. Throws when the page still
// draws after 20 s.
export async function atRest(page, what) {
  const end = Date.now() + 20000;
  let last = await drawsSoFar(page);
  for (;;) {
    await sleep(1000);
    const now = await drawsSoFar(page);
    if (now === last) return now;
    if (Date.now() > end) throw new Error(`${what}: the page still draws (${now - last} frames in the last second)`);
    last = now;
  }
}

// Taps the node `name` of the running scene at its centre, with a real touch.
export async function tapCentre(page, name) {
  const at = await centreOf(page, nodeNamed(await dump(page), name));
  await page.touchscreen.tap(at.x, at.y);
}

// From the page's start (at `address`) to the case selection with real touches.
export async function openCaseSelection(page, address) {
  await page.goto(address);
  await page.waitForFunction(() => window.sleuth.complete, null, { timeout: 120000 });
  await until(page, (t) => sceneName(t) === "HelloWorld" && nodeNamed(t, "playButton"), "the title");
  await sleep(1500);  // the play button's entrance
  await tapCentre(page, "playButton");
  await until(page, (t) => sceneName(t) === "LevelScene", "the case selection");
}

// Every case open in the store of `context`, as after a player solved them all.
export async function openEveryCase(context) {
  await context.addInitScript(() => {
    if (!localStorage.getItem("sleuth.store")) {
      const lines = [];
      for (let k = 2; k <= 10; ++k) lines.push(`Level_Completed${k}=1`);
      localStorage.setItem("sleuth.store", lines.join("\n") + "\n");
    }
  });
}

// From the case selection, plays cases 1 to `count` one after another as a player does: the
// selection's next button to bring case k to the slot, its picture, the case's entrance with
// its clock running, Escape back to the selection; `afterCase(k)` back on the selection after
// each.
export async function walkCases(page, count, afterCase) {
  for (let k = 1; k <= count; ++k) {
    await sleep(1000);  // the selection's entrance
    for (let step = 1; step < k; ++step) {
      await tapCentre(page, "nextButton");
      await until(page, (t) => t.state.currentCase === step + 1, `case ${step + 1} in the slot`);
    }
    await tapCentre(page, `casePictures${k}`);
    await until(page, (t) => sceneName(t) === `LevelScene${k}`, `case ${k}`);
    await sleep(1600);  // the case's entrance, its clock running
    await page.keyboard.press("Escape");
    await until(page, (t) => sceneName(t) === "LevelScene", `the case selection after case ${k}`);
    await afterCase(k);
  }
}

export function sceneName(tree) {
  return tree.nodes.length ? tree.nodes[0].name : "";
}

// How far a page's screenshot (PNG bytes) is from the desktop's, compared in `page`: the
// mean channel difference over 8 x 8 blocks and the share of blocks far off, or `size` when
// the two differ in size.
export async function pictureDifference(page, ours, theirs) {
  return page.evaluate(async ([a, b]) => {
    const pixels = async (data) => {
      const image = new Image();
      image.src = "data:image/png;base64," + data;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0);
      return { width: image.width, height: image.height, data: context.getImageData(0, 0, image.width, image.height).data };
    };
    const x = await pixels(a), y = await pixels(b);
    if (x.width !== y.width || x.height !== y.height) return { size: [x.width, x.height, y.width, y.height] };
    // 8 x 8 blocks: the two rasterisers place edges up to a pixel apart (the desktop's
    // software renderer rounds texel positions its own way), which block means absorb; a
    // missing or misplaced sprite, a wrong picture or wrong text changes whole blocks.
    const block = 8, columns = Math.floor(x.width / block), rows = Math.floor(x.height / block);
    let sum = 0, far = 0;
    for (let row = 0; row < rows; ++row) {
      for (let column = 0; column < columns; ++column) {
        let most = 0;
        for (let c = 0; c < 3; ++c) {
          let p = 0, q = 0;
          for (let dy = 0; dy < block; ++dy) {
            for (let dx = 0; dx < block; ++dx) {
              const at = ((row * block + dy) * x.width + column * block + dx) * 4 + c;
              p += x.data[at];
              q += y.data[at];
            }
          }
          const d = Math.abs(p - q) / (block * block);
          sum += d;
          most = Math.max(most, d);
        }
        if (most > 32) ++far;
      }
    }
    return { mean: sum / (rows * columns * 3), farShare: far / (rows * columns) };
  }, [ours.toString("base64"), theirs.toString("base64")]);
}
