// The server that scripts/web starts: what it sends for each kind of file, and what it refuses.
import { test } from "node:test";
import assert from "node:assert/strict";
import { request } from "node:http";
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { serve } from "../../shell/web/serve.mjs";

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
