// The browsers the page is played in: headless Chromium (a touch-enabled context), Firefox
// and WebKit on a virtual display; each serves build-web/site (and this folder's session
// scripts under /scripts/) on 127.0.0.1. With the helpers every browser test shares: waiting
// on the page's dump, tapping a node once its screen takes touches, and the desktop program's
// traces and pictures to compare with.
import { execFileSync, spawn } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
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
// The number of cases, from the built site's list: one case plate (`Level_N.png`) a case.
export const caseCount = siteIsBuilt
  ? Object.keys(JSON.parse(readFileSync(join(site, "assets.json"), "utf8")).files).filter((name) => /^Level_\d+\.png$/.test(name)).length
  : 0;
// The store of a player who solved every case.
export const everyCaseOpen = () => Array.from({ length: Math.max(0, caseCount - 1) }, (_, i) => `Level_Completed${i + 2}=1\n`).join("");
// The skip of a browser test file without a browser build.
export const noSite = siteIsBuilt ? false : `no browser build in ${site} (scripts/web --build-only makes it)`;

// The desktop program, or a failure: a comparison with the desktop that cannot run fails.
export function needDesktop() {
  const program = desktopProgram();
  if (!program) throw new Error("no desktop program to compare with (build-test/sleuth, build/sleuth or $SLEUTH_DESKTOP)");
  return program;
}

// The desktop's sound device adds notes of its own (an effect dropped when its channels are
// busy); every other line of a trace is the game's.
export const gameLines = (lines) => lines.filter((line) => !/"ev": "log", "text": "sound \\"/.test(line));

// The desktop's headless run of the session script `text`; its trace's lines.
export function desktopTrace(text, extra = []) {
  const folder = mkdtempSync(join(tmpdir(), "sleuth-desktop-"));
  try {
    const file = join(folder, "script.txt");
    writeFileSync(file, text);
    const out = execFileSync(needDesktop(), ["--headless", ...extra, "--script", file, "--trace", "-"], {
      encoding: "utf8", env: { ...process.env, SDL_AUDIODRIVER: "dummy", SDL_VIDEODRIVER: "dummy" },
      stdio: ["ignore", "pipe", "ignore"], maxBuffer: 64 * 1024 * 1024,
    });
    return out.split("\n").filter((line) => line !== "");
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// The desktop's screenshots of this folder's script `name`: { file: PNG bytes }.
export function desktopScreenshots(name) {
  const folder = mkdtempSync(join(tmpdir(), "sleuth-desktop-"));
  try {
    const files = [];
    const script = readFileSync(join(here, "scripts", name), "utf8")
      .replace(/screenshot (\S+)/g, (line, file) => { files.push(file); return `screenshot ${join(folder, file)}`; });
    execFileSync(needDesktop(), ["--headless", "--script", "-"], { input: script, stdio: ["pipe", "ignore", "ignore"] });
    return Object.fromEntries(files.map((file) => [file, readFileSync(join(folder, file))]));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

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

// The site served as every browser gets it, with a switch that makes it unreachable (each
// request's connection dropped, as with no network) for the offline start.
// The recordings of tests/replays are served under /replays/ beside the session scripts.
async function serveSite(folder) {
  const server = await serve(folder, { mounts: { "/scripts/": join(here, "scripts"), "/replays/": join(root, "tests", "replays") } });
  const handlers = server.listeners("request");
  server.removeAllListeners("request");
  server.on("request", (request, response) => {
    if (server.unreachable) return request.socket.destroy();
    for (const handler of handlers) handler.call(server, request, response);
  });
  server.unreachable = false;
  return server;
}

// How long a page's wait may last before the test fails as hung.
const waitLimit = 120000;

// Headless Chromium on the site, opening pages in a touch-enabled context.
// `soundNeedsGesture`: the browser's own rule for sound (a context starts only in a player's
// gesture) instead of sound allowed from the start.
// `folder`: another built site to serve instead of build-web/site (bench/web/measure.mjs's baseline).
export async function start({ soundNeedsGesture = false, folder = site } = {}) {
  const server = await serveSite(folder);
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
    // Its waits are bounded by `waitLimit`: a limit for a hang, which a loaded machine never
    // reaches (not a measure of speed).
    async context(options = {}) {
      const context = await browser.newContext({ hasTouch: true, viewport: { width: 1024, height: 768 }, deviceScaleFactor: 1, ...options });
      context.setDefaultTimeout(waitLimit);
      return context;
    },
    // A browser of its own with a profile on disk in `folder` (a normal profile, not the
    // incognito-like one of context()), with the same touch screen; close it when done.
    async persistentContext(folder, options = {}) {
      const context = await chromium.launchPersistentContext(folder, { ...launch, hasTouch: true, viewport: { width: 1024, height: 768 },
        deviceScaleFactor: 1, ...options });
      context.setDefaultTimeout(waitLimit);
      return context;
    },
    async stop() {
      await browser.close();
      await new Promise((resolve) => server.close(resolve));
    },
  };
}

// What the harness started and the tests' end (also an early one) stops.
const running = new Set();
process.once("exit", () => { for (const stop of running) stop(); });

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
      running.add(stop);
      resolve({ display: `:${said.trim()}`, stop: () => { running.delete(stop); stop(); } });
    });
  });
}

// Debian's firefox-esr through puppeteer-core over WebDriver BiDi, drawing with WebGL on a
// virtual display, serving the site as start() does. Its context() gives a browser context
// whose newPage() is a touch screen of 1024 x 768 CSS pixels at a pixel ratio of 1.
export async function startFirefox({ folder = site } = {}) {
  const executablePath = onPath(["firefox-esr", "firefox"]);
  if (!executablePath) throw new Error("no firefox-esr on PATH (scripts/test installs Debian's firefox-esr)");
  const server = await serveSite(folder);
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

// Debian's webkit2gtk-driver: WebKitWebDriver with the MiniBrowser it ships, on a virtual
// display, over classic WebDriver (HTTP). One browser session per driver process, so each
// context() is a driver and a session of its own (a fresh profile); its one page speaks the
// part of a playwright page the tests use. WebKitGTK here has no touch events: a tap is the
// mouse's click. Nor can its driver read the console: the page keeps its own errors
// (window.sleuth.errors). Every session start is held to `sessionLimit` milliseconds.
const miniBrowser = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";
const sessionLimit = 60000;

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = createServer();
    probe.on("error", reject);
    probe.listen(0, "127.0.0.1", () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// One WebDriver session: the driver's process, and commands to it.
async function webDriverSession(display, environment) {
  const driver = onPath(["WebKitWebDriver"]);
  if (!driver) throw new Error("no WebKitWebDriver on PATH (scripts/test installs Debian's webkit2gtk-driver)");
  if (!existsSync(miniBrowser)) throw new Error(`no ${miniBrowser} (Debian's webkit2gtk-driver brings it)`);
  const port = await freePort();
  const process_ = spawn(driver, [`--port=${port}`], { env: { ...process.env, ...environment, DISPLAY: display }, stdio: "ignore" });
  const ended = new Promise((resolve) => process_.once("exit", resolve));
  const stop = () => process_.kill();
  running.add(stop);
  const base = `http://127.0.0.1:${port}`;
  const call = async (method, path, body, limit = 300000) => {
    const response = await fetch(base + path, {
      method, headers: { "content-type": "application/json" }, body: body === undefined ? undefined : JSON.stringify(body),
      signal: AbortSignal.timeout(limit),
    });
    const answer = await response.json();
    if (!response.ok) throw new Error(`WebDriver ${method} ${path}: ${answer.value && (answer.value.message || answer.value.error)}`);
    return answer.value;
  };
  const close = async () => {
    running.delete(stop);
    stop();
    await ended;
  };
  try {
    const deadline = Date.now() + sessionLimit;
    for (;;) {
      try {
        await call("GET", "/status", undefined, 1000);
        break;
      } catch (error) {
        if (Date.now() > deadline) throw new Error(`WebKitWebDriver does not answer in ${sessionLimit} ms: ${error.message}`);
        await sleep(50);
      }
    }
    const started = await call("POST", "/session", {
      capabilities: { alwaysMatch: { "webkitgtk:browserOptions": { binary: miniBrowser, args: ["--automation"] } } },
    }, Math.max(1000, deadline - Date.now())).catch((error) => {
      throw new Error(`a WebKit session did not start in ${sessionLimit} ms: ${error.message}`);
    });
    const session = `/session/${started.sessionId}`;
    return {
      call: (method, path = "", body = undefined) => call(method, session + path, body),
      close: async () => {
        await call("DELETE", session, undefined, 10000).catch(() => {});
        await close();
      },
    };
  } catch (error) {
    await close();
    throw error;
  }
}

// What a test does with a page, over one WebDriver session.
function webKitPage(session) {
  const pointer = (x, y, extra = []) => session.call("POST", "/actions", { actions: [{
    type: "pointer", id: "mouse", parameters: { pointerType: "mouse" },
    actions: [{ type: "pointerMove", x: Math.round(x), y: Math.round(y), origin: "viewport" }, ...extra],
  }] });
  const keys = { Escape: "\uE00C", Enter: "\uE007" };
  return {
    browserName: "webkit",
    goto: (address) => session.call("POST", "/url", { url: address }),
    reload: () => session.call("POST", "/refresh", {}),
    goBack: () => session.call("POST", "/back", {}),
    url: () => session.call("GET", "/url"),
    title: () => session.call("GET", "/title"),
    // `condition` is a function of one argument (as playwright's evaluate takes it), run in the
    // page; its promise is waited for.
    async evaluate(condition, argument) {
      const answer = await session.call("POST", "/execute/async", {
        script: `const done = arguments[arguments.length - 1];
          Promise.resolve().then(() => (${condition})(arguments[0])).then(
            (value) => done({ value: value === undefined ? null : value }), (error) => done({ error: String(error && error.stack || error) }));`,
        args: [argument === undefined ? null : argument],
      });
      if (answer.error) throw new Error(`in the page: ${answer.error}`);
      return answer.value;
    },
    mouse: { click: (x, y) => pointer(x, y, [{ type: "pointerDown", button: 0 }, { type: "pause", duration: 20 }, { type: "pointerUp", button: 0 }]) },
    keyboard: {
      press: (key) => session.call("POST", "/actions", { actions: [{
        type: "key", id: "keys", actions: [{ type: "keyDown", value: keys[key] || key }, { type: "keyUp", value: keys[key] || key }],
      }] }),
    },
    screenshot: async () => Buffer.from(await session.call("GET", "/screenshot"), "base64"),
    // Kept by the page itself; read with pageErrors().
    on() {},
  };
}

// WebKit (WebKitGTK's MiniBrowser) serving the site as start() does. `scale` is GDK_SCALE
// (2 gives a pixel ratio of 2). Its context() is a browser session of its own (a fresh
// profile) whose one newPage() shows 1024 x 768 CSS pixels.
export async function startWebKit({ folder = site, scale = 1 } = {}) {
  const server = await serveSite(folder);
  const address = `http://127.0.0.1:${server.address().port}/`;
  const open = new Set();
  return {
    address,
    server,
    // A display of its own for each session: WebKit stops the frames of a window that another
    // covers.
    async context() {
      const screen = await virtualDisplay();
      let session;
      try {
        session = await webDriverSession(screen.display, { GDK_SCALE: String(scale) });
      } catch (error) {
        screen.stop();
        throw error;
      }
      const close = async () => {
        open.delete(close);
        await session.close();
        screen.stop();
      };
      open.add(close);
      let page = null;
      return {
        async newPage() {
          if (page) throw new Error("one page a WebKit session");
          // The window's frame and toolbar come on top of the page's 1024 x 768.
          const outer = await session.call("GET", "/window/rect");
          page = webKitPage(session);
          const inner = await page.evaluate(() => [innerWidth, innerHeight]);
          await session.call("POST", "/window/rect", { width: outer.width - inner[0] + 1024, height: outer.height - inner[1] + 768 });
          return page;
        },
        close,
      };
    },
    async stop() {
      await Promise.all([...open].map((close) => close()));
      await new Promise((resolve) => server.close(resolve));
    },
  };
}

// Starts the page `loads` times in each of `sessions` browser sessions of `browser` (a started
// harness, the browser's own settings), `together` sessions at a time, each start to the
// title and a tap on Play that opens the case selection; the starts that did not, with what
// went wrong. webkit-starts.mjs runs many more by hand.
export async function startsToPlay(browser, { sessions, loads, together = 1, limit = 60000, onStart = () => {} }) {
  const failed = [];
  let next = 1;
  const oneSession = async (s) => {
    const context = await browser.context();
    try {
      const page = await context.newPage();
      for (let l = 1; l <= loads; ++l) {
        try {
          // A fresh document each time, as a player's new visit: a query the page ignores.
          await page.goto(`${browser.address}?start=${s}-${l}`);
          // A start that failed says so on the page (and draws no first frame).
          await waitFor(page, () => window.sleuth && (window.sleuth.firstFrameAt !== null || !document.getElementById("message").hidden),
            "the first frame", limit);
          if (await page.evaluate(() => !document.getElementById("message").hidden)) throw new Error("the start failed");
          await tapNode(page, "HelloWorld", "playButton", (t) => sceneName(t) === "LevelScene", "the case selection");
          const errors = await pageErrors(page);
          if (errors.length) throw new Error(errors.join(" | "));
          onStart(null);
        } catch (error) {
          const shown = await page.evaluate(() => document.getElementById("message").textContent).catch(() => "");
          failed.push(`session ${s}, load ${l}: ${error.message}${shown ? ` (the page says: ${shown})` : ""}`);
          onStart(failed.at(-1));
        }
      }
    } finally {
      await context.close();
    }
  };
  await Promise.all(Array.from({ length: Math.min(together, sessions) }, async () => {
    while (next <= sessions) await oneSession(next++);
  }));
  return failed;
}

// The page's own record of its uncaught errors (window.sleuth.errors), with those its browser
// reported to the test (`seen`, from a "pageerror" listener where the browser has one).
export async function pageErrors(page, seen = []) {
  const kept = await page.evaluate(() => (window.sleuth && window.sleuth.errors) || []);
  return [...new Set([...seen, ...kept])];
}

// Opens the page with `?script=NAME` and waits for the script's end; the trace's lines parsed.
// Works with a playwright page, a puppeteer one (Firefox) and a WebKit one.
export async function runScript(page, address, name, timeout = 120000) {
  return runScriptAt(page, `${address}?script=scripts/${name}`, timeout);
}

// As runScript, at the page's address `url` (another script, other options).
export async function runScriptAt(page, url, timeout = 120000) {
  const problems = [];
  page.on("pageerror", (error) => problems.push(String(error)));
  await page.goto(url);
  await waitFor(page, () => window.sleuth && window.sleuth.ended, `the end of the script at ${url}`, timeout);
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
// does, also for a puppeteer page, whose waitForFunction takes its arguments otherwise, and
// for a WebKit one). `argument` is passed to it.
export async function waitFor(page, condition, what, timeout = 60000, argument = undefined) {
  const end = Date.now() + timeout;
  for (;;) {
    let value;
    try {
      value = await page.evaluate(condition, argument);
    } catch (error) {
      // A page between two documents (a navigation under way) answers nothing yet.
      if (!/context was destroyed|navigat|Cannot find context|detached/i.test(error.message)) throw error;
    }
    if (value) return value;
    if (Date.now() > end) throw new Error(`${what}: not reached in ${timeout} ms`);
    await sleep(100);
  }
}

// The running scene's tree and state (a dump), waiting for the page's program first.
export async function dump(page) {
  await waitFor(page, () => window.sleuth && window.sleuth.firstFrameAt !== null, "the first frame");
  return page.evaluate(() => window.sleuth.dump());
}

// The dump, with `accepts`: whether a touch now reaches the screen (no screen change under
// way; a page without window.sleuth.acceptsInput is taken to accept).
async function look(page) {
  await waitFor(page, () => window.sleuth && window.sleuth.firstFrameAt !== null, "the first frame");
  return page.evaluate(() => ({ ...window.sleuth.dump(), accepts: window.sleuth.acceptsInput ? window.sleuth.acceptsInput() : true }));
}

// Polls the page's dump until `ready` holds for it; the last dump.
export async function until(page, ready, what, timeout = 60000) {
  const end = Date.now() + timeout;
  let tree;
  while (Date.now() < end) {
    tree = await look(page);
    if (ready(tree)) return tree;
    await sleep(100);
  }
  throw new Error(`${what}: not reached; the scene is ${sceneName(tree)}`);
}

export const nodeNamed = (tree, name) => tree.nodes.find((n) => n.name === name);
const centre = (n) => `${(n.box[0] + n.box[2]) / 2} ${(n.box[1] + n.box[3]) / 2}`;

// A test of looks at the page (dumps) that holds once `name` in `scene` is ready for a touch:
// the screen takes touches and the node's centre keeps still: over two looks with the node
// running no action, or over a quarter second of the game's clock (the title's play button
// pulses forever in place).
function readyForTouch(scene, name) {
  let before = null;
  return (t) => {
    const n = nodeNamed(t, name);
    if (sceneName(t) !== scene || !n || !t.accepts) return (before = null, false);
    const at = centre(n);
    if (!before || at !== before.at) {
      before = { at, t: t.t };
      return false;
    }
    return n.actions === 0 || t.t - before.t >= 0.25;
  };
}

// The dump once `name` in `scene` is ready for a touch.
export async function settled(page, scene, name, timeout = 60000) {
  return until(page, readyForTouch(scene, name), `${name} at rest in ${scene}`, timeout);
}

// A tap at CSS client position `at`: a real touch, or the mouse's click where the browser has
// no touch events (WebKitGTK).
export async function tapAt(page, at) {
  if (page.browserName === "webkit") await page.mouse.click(at.x, at.y);
  else await page.touchscreen.tap(at.x, at.y);
}

// Taps `name` of the scene `scene` once it is ready, with a real touch, until `done` holds
// for the dump: a busy machine may still drop a touch, and a tap held for the files goes
// through late (a tap again only while `done` does not hold). The dump where `done` holds.
export async function tapNode(page, scene, name, done, what) {
  for (let attempt = 1; ; ++attempt) {
    const ready = readyForTouch(scene, name);
    const tree = await until(page, (t) => done(t) || ready(t), `${name} at rest in ${scene}`);
    if (done(tree)) return tree;
    await tapAt(page, await centreOf(page, nodeNamed(tree, name)));
    try {
      return await until(page, done, what, 5000);
    } catch (error) {
      // A tap held for the game's files goes through once they are in.
      if (!(await page.evaluate(() => window.sleuth.complete))) {
        await waitFor(page, () => window.sleuth.complete || !document.getElementById("message").hidden, "every file in", 120000);
        const after = await until(page, done, what, 5000).catch(() => null);
        if (after) return after;
      }
      if (attempt === 3) throw error;
    }
  }
}

// A node's centre in the page's CSS client pixels, from its box (the dump's window pixels,
// y up): the page's own window.sleuth.designToClient(x, y) where it has one, else the letterbox of the surface
// in the canvas (the surface centred at the largest scale that fits).
export async function centreOf(page, node) {
  const [left, bottom, right, top] = node.box;
  return page.evaluate(({ x, y }) => {
    if (window.sleuth.designToClient) return window.sleuth.designToClient(x, y);
    const canvas = document.getElementById("canvas");
    const [surfaceWidth, surfaceHeight] = window.sleuth.surface;
    const width = canvas.clientWidth, height = canvas.clientHeight;
    const scale = Math.min(width / surfaceWidth, height / surfaceHeight);
    const box = canvas.getBoundingClientRect();
    return {
      x: box.left + (width - surfaceWidth * scale) / 2 + x * scale,
      y: box.top + (height - surfaceHeight * scale) / 2 + (surfaceHeight - y) * scale,
    };
  }, { x: (left + right) / 2, y: (bottom + top) / 2 });
}

// Waits for `count` of the browser's animation frames (the page's own frames run on them):
// what a check that something does not happen waits for, a number of frames, not a time.
export const browserFrames = (page, count) => page.evaluate((count) => new Promise((resolve) => {
  const next = () => (--count <= 0 ? resolve(true) : requestAnimationFrame(next));
  requestAnimationFrame(next);
}), count);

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
  await tapAt(page, await centreOf(page, nodeNamed(await dump(page), name)));
}

// From the page's start (at `address`) to the case selection with real touches, ready for
// the next touch.
export async function openCaseSelection(page, address) {
  await page.goto(address);
  await waitFor(page, () => window.sleuth && window.sleuth.complete, "every file in", 120000);
  await tapNode(page, "HelloWorld", "playButton", (t) => sceneName(t) === "LevelScene", "the case selection");
  await settled(page, "LevelScene", "casePictures1");
}

// Every case open in the store of `context`, as after a player solved them all.
export async function openEveryCase(context) {
  await context.addInitScript((text) => {
    if (!localStorage.getItem("sleuth.store")) localStorage.setItem("sleuth.store", text);
  }, everyCaseOpen());
}

// From the case selection, plays cases 1 to `count` one after another as a player does: the
// selection's next button to bring case k to the slot, its picture, the case's entrance with
// its clock running, Escape back to the selection; `afterCase(k)` back on the selection after
// each.
export async function walkCases(page, count, afterCase) {
  for (let k = 1; k <= count; ++k) {
    for (let step = 1; step < k; ++step) {
      await tapNode(page, "LevelScene", "nextButton", (t) => t.state.currentCase === step + 1, `case ${step + 1} in the slot`);
    }
    await tapNode(page, "LevelScene", `casePictures${k}`, (t) => sceneName(t) === `LevelScene${k}`, `case ${k}`);
    // The case faded in (it takes the back key), its clock running.
    await until(page, (t) => sceneName(t) === `LevelScene${k}` && t.accepts, `case ${k} faded in`);
    await page.keyboard.press("Escape");
    await until(page, (t) => sceneName(t) === "LevelScene", `the case selection after case ${k}`);
    await settled(page, "LevelScene", "nextButton");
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
