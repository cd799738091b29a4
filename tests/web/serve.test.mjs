// The server that scripts/web starts: what it sends for each kind of file, what it refuses, its
// redirects, compression, policy header and time limits.
import { mock, test } from "node:test";
import assert from "node:assert/strict";
import { request } from "node:http";
import { connect } from "node:net";
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from "node:fs";
import fsPromises from "node:fs/promises";
import { syncBuiltinESMExports } from "node:module";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { gunzipSync } from "node:zlib";
import { contentSecurityPolicy, serve } from "../../shell/web/serve.mjs";

// A raw request, so that the path reaches the server exactly as written.
function ask(port, method, path, headers = {}) {
  return new Promise((resolve, reject) => {
    const asking = request({ host: "127.0.0.1", port, method, path, headers }, (response) => {
      const chunks = [];
      response.on("data", (chunk) => chunks.push(chunk));
      response.on("end", () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    });
    asking.on("error", reject);
    asking.end();
  });
}

test("the server sends each kind of file with its type, from a folder named with or without its slash, and nothing outside it", async () => {
  const top = mkdtempSync(join(tmpdir(), "sleuth-serve-"));
  const site = join(top, "site");
  mkdirSync(join(site, "assets"), { recursive: true });
  writeFileSync(join(top, "secret.txt"), "outside");
  const kinds = {
    "index.html": "text/html; charset=utf-8", "loader.js": "text/javascript; charset=utf-8", "page.css": "text/css; charset=utf-8",
    "assets.json": "application/json", "manifest.webmanifest": "application/manifest+json", "sleuth.wasm": "application/wasm",
    "icon.svg": "image/svg+xml", "icon-192.png": "image/png", "assets/a.webp": "image/webp", "assets/a.ogg": "audio/ogg",
    "assets/a.opus": "audio/ogg", "assets/a.mp3": "audio/mpeg", "assets/a.wav": "audio/wav", "assets/font.ttf": "font/ttf",
    "assets/notes.txt": "text/plain; charset=utf-8", "assets/a.plist": "application/xml", "assets/UPPER.PNG": "image/png",
    "assets/no-ending": "application/octet-stream",
  };
  for (const name of Object.keys(kinds)) writeFileSync(join(site, name), `the file ${name}`);
  symlinkSync(join(top, "secret.txt"), join(site, "out.txt"));
  symlinkSync(top, join(site, "up"));
  symlinkSync(join(site, "assets", "notes.txt"), join(site, "in.txt"));
  try {
    for (const folder of [site, site + "/"]) {
      const server = await serve(folder);
      const port = server.address().port;
      try {
        for (const [name, type] of Object.entries(kinds)) {
          const got = await ask(port, "GET", "/" + name);
          assert.equal(got.status, 200, `${folder} ${name}`);
          assert.equal(got.headers["content-type"], type, name);
        }
        assert.equal((await ask(port, "GET", "/")).body.toString(), "the file index.html");
        assert.equal((await ask(port, "GET", "/?utm_source=share")).status, 200);
        const zipped = await ask(port, "GET", "/loader.js", { "Accept-Encoding": "gzip" });
        assert.equal(zipped.headers["content-encoding"], "gzip");
        const head = await ask(port, "HEAD", "/icon.svg");
        assert.equal(head.status, 200);
        assert.equal(head.body.length, 0);
        assert.equal(Number(head.headers["content-length"]), "the file icon.svg".length);
        assert.equal((await ask(port, "GET", "/in.txt")).status, 200, "a link inside the folder is followed");
        assert.equal((await ask(port, "GET", "/assets")).status, 301);

        const refused = [
          ["GET", "/missing.png", 404], ["GET", "/out.txt", 404], ["GET", "/up/secret.txt", 404],
          ["GET", "/../secret.txt", 404], ["GET", "/%2e%2e/secret.txt", 404], ["GET", "/assets/..%2f..%2fsecret.txt", 404],
          ["GET", "/%E0%A4%A", 400], ["GET", "/bad%zzescape", 400], ["GET", "/index.html%00.png", 400],
          ["POST", "/index.html", 405], ["DELETE", "/index.html", 405], ["PUT", "/new.txt", 405], ["OPTIONS", "/", 405],
        ];
        for (const [method, path, status] of refused) {
          const got = await ask(port, method, path);
          assert.equal(got.status, status, `${method} ${path}`);
          assert.doesNotMatch(got.body.toString(), /outside/, `${method} ${path}`);
          if (status === 405) assert.equal(got.headers.allow, "GET, HEAD");
        }
      } finally {
        await new Promise((resolve) => server.close(resolve));
      }
    }
  } finally {
    rmSync(top, { recursive: true, force: true });
  }
});

// A server on a folder of its own for one test: `files` (name -> content) written into it.
async function servedFolder(files, options = {}) {
  const top = mkdtempSync(join(tmpdir(), "sleuth-serve-"));
  for (const [name, content] of Object.entries(files)) {
    mkdirSync(dirname(join(top, name)), { recursive: true });
    writeFileSync(join(top, name), content);
  }
  const server = await serve(top, options);
  const closed = new Map();  // the client's port -> the server's side of its connection closed
  server.on("connection", (socket) => {
    closed.set(socket.remotePort, new Promise((resolve) => socket.on("close", resolve)));
  });
  return {
    top, server, port: server.address().port,
    async closedOnServer(port) {
      while (!closed.has(port)) await new Promise((resolve) => setImmediate(resolve));
      return closed.get(port);
    },
    async close() {
      await new Promise((resolve) => server.close(resolve));
      rmSync(top, { recursive: true, force: true });
    },
  };
}

test("a folder named without its slash is answered on this server, whatever the path holds", async () => {
  const site = await servedFolder({ "index.html": "top", "assets/index.html": "assets", "scripts/a/index.html": "a" });
  const base = `http://127.0.0.1:${site.port}`;
  try {
    const cases = [
      ["/assets", "/assets/"], ["/assets?x=1", "/assets/?x=1"], ["/.//host/..%2fassets", "/assets/"],
      ["//host/..%2fassets", "/assets/"], ["/.//host/..%2fassets?to=//host", "/assets/?to=//host"],
      ["/%2f%2fhost%2f..%2fassets", "/assets/"], ["/scripts/a", "/scripts/a/"], ["/scripts//host/..%2fa", "/scripts/a/"],
    ];
    for (const [path, location] of cases) {
      const got = await ask(site.port, "GET", path);
      assert.equal(got.status, 301, path);
      assert.equal(got.headers.location, location, path);
      assert.equal(new URL(got.headers.location, base + path).host, `127.0.0.1:${site.port}`, path);
    }
  } finally {
    await site.close();
  }
});

test("gzip only for a client that takes it, by the weights of its Accept-Encoding", async () => {
  const text = "the page's script ".repeat(200);
  const site = await servedFolder({ "loader.js": text, "a.webp": "RIFF" });
  try {
    const cases = [
      [undefined, false], ["", false], ["gzip", true], ["gzip, deflate, br", true], ["GZIP;Q=0.5", true], ["x-gzip", true],
      ["gzip;q=0", false], ["gzip; q=0.000", false], ["deflate, gzip;q=0", false], ["br;q=1, gzip ; q=0", false],
      ["*", true], ["*;q=0", false], ["gzip;q=0, *", false], ["br, *;q=0.1", true], ["identity", false],
      ["gzip;q=2", false], ["gzip;q=high", false], ["gzipped", false],
    ];
    for (const [accept, zipped] of cases) {
      const got = await ask(site.port, "GET", "/loader.js", accept === undefined ? {} : { "Accept-Encoding": accept });
      assert.equal(got.headers["content-encoding"], zipped ? "gzip" : undefined, `Accept-Encoding: ${accept}`);
      assert.equal(got.headers.vary, "Accept-Encoding", `Accept-Encoding: ${accept}`);
      assert.equal((zipped ? gunzipSync(got.body) : got.body).toString(), text, `Accept-Encoding: ${accept}`);
    }
    const picture = await ask(site.port, "GET", "/a.webp", { "Accept-Encoding": "gzip" });
    assert.equal(picture.headers["content-encoding"], undefined, "a picture is compressed already");
  } finally {
    await site.close();
  }
});

test("a file asked for by many at once is read and compressed once, and again once it changes", async () => {
  const large = Buffer.alloc(8 * 1024 * 1024, "sound ");
  const site = await servedFolder({ "big.wav": large });
  const reads = mock.method(fsPromises, "readFile");
  syncBuiltinESMExports();
  try {
    const readsOf = (name) => reads.mock.calls.filter((call) => String(call.arguments[0]).endsWith(name)).length;
    const many = await Promise.all(Array.from({ length: 20 }, (_, i) =>
      ask(site.port, "GET", "/big.wav", i % 2 ? { "Accept-Encoding": "gzip" } : {})));
    for (const got of many) {
      assert.ok((got.headers["content-encoding"] ? gunzipSync(got.body) : got.body).equals(large));
    }
    assert.equal(readsOf("big.wav"), 1, "one read for twenty requests");
    const changed = Buffer.from("a shorter sound");
    writeFileSync(join(site.top, "big.wav"), changed);
    assert.ok((await ask(site.port, "GET", "/big.wav")).body.equals(changed));
    assert.equal(readsOf("big.wav"), 2);
  } finally {
    reads.mock.restore();
    syncBuiltinESMExports();
    await site.close();
  }
});

test("every answer carries the page's Content-Security-Policy, frame-ancestors included", async () => {
  const site = await servedFolder({ "index.html": "page", "assets/a.png": "png" });
  try {
    for (const [method, path, status] of [["GET", "/", 200], ["HEAD", "/index.html", 200], ["GET", "/assets", 301],
      ["GET", "/missing", 404], ["GET", "/bad%zz", 400], ["POST", "/", 405]]) {
      const got = await ask(site.port, method, path);
      assert.equal(got.status, status, `${method} ${path}`);
      assert.equal(got.headers["content-security-policy"], contentSecurityPolicy, `${method} ${path}`);
    }
    assert.match(contentSecurityPolicy, /(^|; )frame-ancestors 'none'(;|$)/);
  } finally {
    await site.close();
  }
});

// A raw connection to `site` that sends `say` (or nothing), then takes the answer as `read`
// says: "all", "never" or "slowly" (a piece now and then); resolves once the server has closed
// it (a client that stops reading would not see it close).
async function connection(site, say, read) {
  const socket = connect(site.port, "127.0.0.1");
  socket.on("error", () => {});
  socket.on("data", () => {
    if (read === "all") return;
    socket.pause();
    if (read === "slowly") setTimeout(() => socket.resume(), 100);
  });
  await new Promise((resolve) => socket.on("connect", resolve));
  if (say) socket.write(say);
  try {
    await site.closedOnServer(socket.localPort);
  } finally {
    socket.destroy();
  }
}

test("a connection that idles, a request slow to come and an answer slow to be taken are closed", { timeout: 60000 }, async () => {
  const site = await servedFolder({ "index.html": "page", "big.bin": Buffer.alloc(64 * 1024 * 1024, "x") },
    { limits: { idle: 300, request: 600, response: 1500 } });
  try {
    const get = (path) => `GET ${path} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n`;
    const cases = [
      ["nothing said", null, "all"], ["half a request line", "GET /index", "all"],
      ["headers that never end", "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-More: ", "all"],
      ["a keep-alive connection after its answer", get("/index.html"), "all"],
      ["a large answer never taken", get("/big.bin"), "never"], ["a large answer taken slowly", get("/big.bin"), "slowly"],
    ];
    await Promise.all(cases.map(([, say, read]) => connection(site, say, read)));
  } finally {
    await site.close();
  }
});
